/*
 * Casts a ray along the look direction every frame and turns the offset to a zone's pivot into an
 * error in degrees.
 */
#include "player/control/auto_aim_helper.h"

#include "engine/physics/physics.h"

using engine::Vec3;

namespace {
constexpr float kProbeLength = 200;
}

void AutoAimHelper::Describe(engine::Type<AutoAimHelper>& type) {
    type.Field<&AutoAimHelper::_raycastLayers>("_raycastLayers")
        .Field<&AutoAimHelper::_aimZoneLayerMaks>("_aimZoneLayerMaks")
        .Field<&AutoAimHelper::_lookTransform>("_lookTransform")
        .Required();
}

void AutoAimHelper::Frame() {
    _inputError = {};
    const AimZone zone = FindZone();
    if (!zone.hasTriggered) return;

    const Vec3 toZone = (zone.aimPosition - _lookTransform->Position()).Normalized();
    const Vec3 aim = _lookTransform->Forward();
    // Undoes the yaw alone, so x means right whichever way the player faces.
    const engine::Quat intoYawFrame = engine::Quat::AngleAxis(_lookTransform->EulerAngles().y, -Vec3::Up());
    _inputError = intoYawFrame * (toZone - aim).Normalized() * Angle(toZone, aim);
}

AutoAimHelper::AimZone AutoAimHelper::FindZone() const {
    const engine::Ray aim(_lookTransform->Position(), _lookTransform->Forward());
    const auto hit = engine::Physics::Raycast(aim, kProbeLength, _raycastLayers);
    // The nearest hit decides: an object on another raycast layer in front of a zone hides it.
    if (!hit || !_aimZoneLayerMaks.Contains(hit->Object().Layer())) return {};
    return {true, hit->Object().Position()};
}
