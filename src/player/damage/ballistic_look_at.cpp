#include "player/damage/ballistic_look_at.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

void BallisticLookAt::Describe(engine::Type<BallisticLookAt>& type) {
    type.Field<&BallisticLookAt::_target>("_target")
        .Field<&BallisticLookAt::_angleInDegrees>("_angleInDegrees")
        .Field<&BallisticLookAt::V>("V")
        .Operation<&BallisticLookAt::TakeAim>("TakeAim");
}

void BallisticLookAt::Start() {
    engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) camera = engine::FindInScene<engine::Camera>();
    if (camera) _target = camera->Object();
}

void BallisticLookAt::TakeAim() {
    Object().SetLocalEulerAngles({-_angleInDegrees, 0, 0});

    const engine::Vec3 offset = _target->Position() - Object().Position();
    const float distance = offset.WithY(0).Length();
    const float angle = _angleInDegrees * engine::kRadiansPerDegree;
    // How far the throw must fall below a straight line.
    const float drop = offset.y - distance * std::tan(angle);
    const float divisor = 2 * std::cos(angle) * std::cos(angle) * drop;
    V = divisor == 0 ? 0 : std::sqrt(std::abs(distance * distance * engine::Physics::Gravity().y / divisor));
}
