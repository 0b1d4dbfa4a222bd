#pragma once
#include "engine/scene/component.h"

class AIEntity;

/// Between `Enable` and `Disable`, tells the combo display how far away each kill was.
class RifleDistanceDisplay : public engine::Component {
public:
    static void Describe(engine::Type<RifleDistanceDisplay>& type);

    void Enable();
    void Disable();

private:
    void OnKilled(engine::Ref<AIEntity> entity);
    void WarnOnce(std::string_view problem);

    engine::Ref<engine::SceneObject> _rayFire;
    bool _listening = false;
    bool _warned = false;
};
