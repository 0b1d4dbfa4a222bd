#pragma once
#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "level/ai/target.h"

/// Hands an enemy's root to every active part below it that asks for one.
class TransformSetup : public engine::Component {
public:
    static void Describe(engine::Type<TransformSetup>& type);

    void Wake() override { SetTransform(); }
    void SetTransform();

private:
    engine::Ref<engine::SceneObject> _root;
};

/// A local transform kept as data.
class TransformData : public engine::Asset {
public:
    static void Describe(engine::Type<TransformData>& type);

    engine::Vec3 Position;
    engine::Vec3 Rotation;
    engine::Vec3 Scale = engine::Vec3::One();
};

/// Keeps its object pointing at a target: the scene's or, for an enemy, the one it is given.
class LookAt : public engine::Component, public KeepsTarget {
public:
    static void Describe(engine::Type<LookAt>& type);

    void Frame() override;

private:
    engine::Ref<engine::SceneObject> _target;
    float _rotationSpeed = 0;
    bool isEnemy = false;
};

/// Keeps its object turned the way the camera is.
class LookCameraTransform : public engine::Component {
public:
    void Start() override;
    void Frame() override;

private:
    engine::Ref<engine::SceneObject> _cameraTransform;
};

/// A distance equal to the radius is neither inside nor outside.
namespace VectorExtensions {

inline bool InRadius(const engine::SceneObject& a, const engine::SceneObject& b, float radius) {
    return (a.Position() - b.Position()).SquaredLength() < radius * radius;
}
inline bool OutRadius(engine::Vec3 position, engine::Vec3 targetPosition, float radius) {
    return (position - targetPosition).SquaredLength() > radius * radius;
}
inline bool OutRadius(engine::Vec2 position, engine::Vec2 targetPosition, float radius) {
    return OutRadius(engine::Vec3(position), engine::Vec3(targetPosition), radius);
}
inline bool OutRadius(const engine::SceneObject& a, const engine::SceneObject& b, float radius) {
    return OutRadius(a.Position(), b.Position(), radius);
}

}  // namespace VectorExtensions
