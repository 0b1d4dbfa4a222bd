#pragma once
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace Vantor::Vector3Utils {

/// Each NaN component becomes 0.
inline engine::Vec3 GetNaNSafeVector3(engine::Vec3 v) {
    const auto safe = [](float value) { return std::isnan(value) ? 0.0f : value; };
    return {safe(v.x), safe(v.y), safe(v.z)};
}

/// These turn a direction; they neither move nor scale it.
inline engine::Vec3 LocalToWorld(engine::Vec3 v, const engine::SceneObject& transform) {
    return transform.TransformDirection(v);
}
inline engine::Vec3 WorldToLocal(engine::Vec3 v, const engine::SceneObject& transform) {
    return transform.InverseTransformDirection(v);
}

/// Lowers each component by up to twice its size times that axis's jitter.
inline engine::Vec3 JitterVector(engine::Vec3 v, float xJit, float yJit, float zJit) {
    const auto jitter = [](float value, float most) {
        return value - 2 * std::abs(value * engine::Random().Range(0.0f, most));
    };
    return {jitter(v.x, xJit), jitter(v.y, yJit), jitter(v.z, zJit)};
}

}  // namespace Vantor::Vector3Utils
