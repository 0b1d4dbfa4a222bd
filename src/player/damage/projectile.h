#pragma once
#include "engine/scene/component.h"

namespace Vantor {

class Entity;

/// Something thrown or shot on an entity's behalf.
class Projectile : public engine::Component {
public:
    virtual void Launch(engine::Ref<Entity> launcher) = 0;
};

}  // namespace Vantor
