#pragma once
#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class Camera;
class Template;
}  // namespace engine

/// Drops the frame rate for ten seconds, shortly after a level starts.
class LagSimulation : public engine::Component {
public:
    static void Describe(engine::Type<LagSimulation>& type);

    void OnEnabled() override;
    void OnDisabled() override;

    void StartSimulation() { Run(Simulate()); }

private:
    static engine::Routine Simulate();
};

/// For trying out effects: a tapped object tagged "Item" vanishes for a moment in the next of them.
class ClickItem : public engine::Component {
public:
    static void Describe(engine::Type<ClickItem>& type);

    void Frame() override;

private:
    engine::Routine Collect(engine::Ref<engine::SceneObject> item);

    engine::Ref<engine::Camera> camera;
    std::vector<engine::Ref<engine::Template>> CollectedEffect;
    std::vector<engine::Ref<engine::AudioClip>> ItemSounds;
    int EffectCount = 0;  ///< The next effect.
};

/// Draws its forward axis, and the cross product of that with another direction.
class CrossTest : public engine::Component {
public:
    enum class CrossType { None, Forward, Backward, Right, Left, Up, Down };

    static void Describe(engine::Type<CrossTest>& type);

    void DrawGizmos() override;

    engine::Vec3 CrossProduct() const;

private:
    engine::Vec3 ChosenDirection() const;

    CrossType _crossType = CrossType::None;
    float _blend = 0;  ///< Whole turns of the right and left directions about the forward axis.
};

/// Marks an object for `DisablerTest`.
class ToDisable : public engine::Component {};

/// Keeps the marked objects hidden; the H key hides the older enemies too.
class DisablerTest : public engine::Component {
public:
    void Start() override;
    void Frame() override;

private:
    void HideMarked() const;

    std::vector<engine::Ref<ToDisable>> tod;
};
