#pragma once
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

/// Something that travels, in metres a second.
class IVelocity {
public:
    virtual ~IVelocity() = default;
    virtual float Velocity() const = 0;
    virtual float MaxVelocity() const = 0;
};

/// Feeds a traveller's share of its top speed to the animator's "Velocity".
class MovementAnimation : public engine::Component {
public:
    static void Describe(engine::Type<MovementAnimation>& type);

    void OnEdited() override;
    void Wake() override;
    void Frame() override;

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::SceneObject> _iVelocityObject;
    engine::Ref<IVelocity> _velocity;
    float _smoothVelocity = 0;
};
