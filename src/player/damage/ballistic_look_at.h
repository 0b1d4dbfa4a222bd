#pragma once
#include "engine/scene/component.h"

/// Works out how hard to throw something, at a fixed angle, so that it lands on the camera.
class BallisticLookAt : public engine::Component {
public:
    static void Describe(engine::Type<BallisticLookAt>& type);

    void Start() override;
    /// Tilts its object to the angle and updates `V`.
    void TakeAim();

    float V = 0;  ///< The launch speed, in metres a second.

private:
    engine::Ref<engine::SceneObject> _target;
    float _angleInDegrees = 45;
};
