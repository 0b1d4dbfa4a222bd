#pragma once
#include "engine/scene/component.h"

/// Glues its object to a moving target.
class HelicopterMove : public engine::Component {
public:
    static void Describe(engine::Type<HelicopterMove>& type) {
        type.Field<&HelicopterMove::Target>("Target").Required();
    }

    void Frame() override { Object().SetWorldPose(Target->WorldPose()); }

private:
    engine::Ref<engine::SceneObject> Target;
};

/// Markers without behaviour.
class FirstPoint : public engine::Component {};
class HitEvent : public engine::Component {};
