#pragma once
#include "engine/scene/component.h"

/// Keeps its object at a fixed offset from another.
class BindedTransform : public engine::Component {
public:
    static void Describe(engine::Type<BindedTransform>& type);

    void Frame() override;

private:
    engine::Ref<engine::SceneObject> _reference;
    engine::Vec3 _offset;
};

/// Follows another object's position, exactly or trailing behind it.
class CopyPosition : public engine::Component {
public:
    static void Describe(engine::Type<CopyPosition>& type);

    void ChangeTarget(engine::Ref<engine::SceneObject> target) { _targetTransform = target; }
    void Frame() override;

private:
    engine::Ref<engine::SceneObject> _targetTransform;
    bool _smooth = false;
    float _speed = 0;
};

/// A number that runs from 0 to 1 over and over: back and forth, or starting again from 0.
class BlendValue {
public:
    BlendValue(bool enabledInverse, float speed) : _enabledInverse(enabledInverse), _speed(speed) {}

    float Value = 0;

    void Update();

private:
    bool _enabledInverse;
    bool _inversed = false;
    float _speed;
};

/// Bobs its object above wherever it is put, whether once or anew in every frame.
class BlendedBounce : public engine::Component {
public:
    static float EasedValue(float t);

    engine::Vec3 positionOffset;

    void AfterFrame() override;

private:
    BlendValue _blend{true, 2};
    std::optional<engine::Vec3> _leftAt;  ///< The local position after the last bob.
};
