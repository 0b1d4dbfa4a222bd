/*
 * Turns a camera's settings and its object's pose into matrices, frustum planes and conversions
 * between screen and world. HalfViewAt is the shared base of the point conversions and of the
 * orthographic projection. Enabled cameras register themselves in the RenderWorld, where Main and
 * Showing look for them.
 */
#include "engine/render/camera.h"

#include "engine/input/input.h"
#include "engine/render/projection.h"
#include "engine/render/render_world.h"
#include "engine/scene/scenes.h"

namespace engine {

void Camera::Describe(Type<Camera>& type) {
    type.Field<&Camera::_fieldOfView>("fieldOfView")
        .Range(1, 179)
        .Field<&Camera::_nearClip>("nearClip")
        .Field<&Camera::_farClip>("farClip")
        .Field<&Camera::_orthographic>("orthographic")
        .Field<&Camera::_orthographicSize>("orthographicSize")
        .Field<&Camera::_cullingMask>("cullingMask")
        .Field<&Camera::_depth>("depth")
        .Field<&Camera::_background>("background")
        .Field<&Camera::_backgroundColor>("backgroundColor")
        .Field<&Camera::_overlay>("overlay")
        .Field<&Camera::_stack>("stack");
}

namespace {

bool IsMain(const Camera& camera) { return camera.Object().Tag() == Camera::kMainTag; }

/// The first enabled main camera in and below an active object. It builds no list: during the
/// third-person ride there is none, and this runs every frame.
Camera* EnabledMainIn(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        auto* camera = dynamic_cast<Camera*>(component.get());
        if (camera && camera->IsEnabled() && IsMain(*camera)) return camera;
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (Camera* found = child.IsActive() ? EnabledMainIn(child) : nullptr) return found;
    }
    return nullptr;
}

}  // namespace

Ref<Camera> Camera::Main() {
    for (Camera* camera : Use<RenderWorld>().cameras) {
        if (IsMain(*camera)) return camera;
    }
    // Components ask while they wake, which is before any camera has been enabled.
    for (const SceneObject* root : Scenes::Roots()) {
        if (Camera* found = root->IsActive() ? EnabledMainIn(*root) : nullptr) return found;
    }
    return nullptr;
}

Ref<Camera> Camera::Showing() {
    Camera* deepest = nullptr;
    for (Camera* camera : Use<RenderWorld>().cameras) {
        // Of equal depths the last enabled wins, which is also the one that FramePainter draws
        // last.
        if (!camera->_overlay && (!deepest || camera->_depth >= deepest->_depth)) deepest = camera;
    }
    return deepest;
}

float Camera::Aspect() { return Screen::kWidth / Screen::kHeight; }

float Camera::HorizontalToVerticalFieldOfView(float horizontal, float aspect) {
    // The aspect scales the tangent of the half angle, not the angle: 90 degrees across at an
    // aspect of 2 gives 53.1 upright, not 45.
    return 2 * std::atan(std::tan(horizontal * kRadiansPerDegree / 2) / aspect) * kDegreesPerRadian;
}

// The list holds bare pointers in the order of enabling, so OnDisabled must take this one out
// before the camera is gone.
void Camera::OnEnabled() { Use<RenderWorld>().cameras.push_back(this); }
void Camera::OnDisabled() { std::erase(Use<RenderWorld>().cameras, this); }

Vec2 Camera::HalfViewAt(float distance) const {
    // An orthographic view is equally large at any distance. In perspective, 60 degrees at 10
    // metres gives a half height of 5.77.
    const float half = _orthographic ? _orthographicSize : distance * std::tan(_fieldOfView * kRadiansPerDegree / 2);
    return {half * Aspect(), half};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 local = Object().InverseTransformDirection(point - Object().Position());
    // A point level with the eye would divide by zero. Behind a perspective camera the half view
    // is negative, which mirrors x and y, so callers need to look at the sign of z.
    const Vec2 half = HalfViewAt(local.z == 0 ? kShortestVector : local.z);
    return Vec3(Vec2(local.x / half.x + 1, local.y / half.y + 1) * Screen::kSize / 2, local.z);
}

// The inverse of WorldToScreenPoint. In perspective, a z of 0 gives the camera's own position
// whatever x and y are.
Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Vec2 fromCentre(2 * point.x / Screen::kWidth - 1, 2 * point.y / Screen::kHeight - 1);
    return Object().Position() + Object().TransformDirection(Vec3(fromCentre * HalfViewAt(point.z), point.z));
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    constexpr float kFarEnoughForPrecision = 100;
    const Vec3 origin = ScreenToWorldPoint(Vec3(point, _nearClip));
    // Both points include the camera's position, so subtracting two close together would lose most
    // digits of the direction far from the world's origin.
    return {origin, ScreenToWorldPoint(Vec3(point, _nearClip + kFarEnoughForPrecision)) - origin};
}

Camera::Frustum Camera::FrustumPlanes() const { return FrustumOf(ProjectionMatrix() * ViewMatrix()); }

Mat4 Camera::ViewMatrix() const {
    const Quat back = Object().Rotation().Inverse();
    // The inverse of the object's pose, built directly: back * (p - position) is back * p + back *
    // -position. The object's scale plays no part.
    return Mat4::Compose(back * -Object().Position(), back);
}

Mat4 Camera::ProjectionMatrix() const {
    return _orthographic ? Orthographic(HalfViewAt(0), _nearClip, _farClip)
                         : Perspective(_fieldOfView, Aspect(), _nearClip, _farClip);
}

}  // namespace engine
