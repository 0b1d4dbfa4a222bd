#pragma once
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Vantor {
class Entity;
}

/// A test aid: a tap deals one point of damage to the hit zone under it.
class ShootToAITest : public engine::Component {
public:
    static void Describe(engine::Type<ShootToAITest>& type);

    void Start() override;
    void Frame() override;

private:
    engine::LayerMask _layer;
    engine::Ref<Vantor::Entity> _entity;
};
