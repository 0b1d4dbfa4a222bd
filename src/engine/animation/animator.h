#pragma once
#include <memory>
#include <span>
#include <string_view>

#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"

namespace engine {

/// Moves the objects below it as its controller says, on game time. While it is disabled it leaves
/// them alone, and enabling it takes back whatever else, such as a ragdoll, did to their pose.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);

    Animator();
    ~Animator() override;

    void OnEnabled() override;
    void OnDisabled() override;

    Ref<AnimatorController> Controller() const { return _controller; }
    /// Starts afresh in the controller's first states, without pending triggers.
    void SetController(Ref<AnimatorController> controller, std::span<const ClipOverride> overrides = {});
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// Any parameter may be set, whether or not the controller reads it.
    void SetFloat(AnimatorName parameter, float value);
    void SetInteger(AnimatorName parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(AnimatorName parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    /// Stays set until a transition uses it.
    void SetTrigger(AnimatorName parameter);
    void ResetTrigger(AnimatorName parameter) { SetFloat(parameter, 0); }
    float GetFloat(AnimatorName parameter) const;
    int GetInteger(AnimatorName parameter) const { return RoundToInt(GetFloat(parameter)); }
    bool GetBool(AnimatorName parameter) const { return GetFloat(parameter) != 0; }

    /// Jumps into a state, `progress` of the way through it. An unknown state or layer is a warning.
    void Play(std::string_view state, int layer = 0, float progress = 0);
    /// Fades into a state over `fraction` of its length. A looping state that is already playing
    /// plays on; any other starts again.
    void CrossFade(std::string_view state, float fraction, int layer = 0);

    /// The state being played or faded into; empty without one.
    std::string_view CurrentStateName(int layer = 0) const;
    /// The file name of that state's clip; of the strongest one in a blend.
    std::string_view CurrentClipName(int layer = 0) const;
    /// The object named "Hips" below it.
    Ref<SceneObject> Hips() const { return Object().Find("**/Hips"); }

private:
    friend class AnimationSystem;
    struct Playback;

    Playback& Prepared() const;
    std::optional<size_t> FindState(std::string_view state, int layer) const;
    void Advance(bool timePasses);
    void PlayNamed(const std::string& state) { Play(state); }
    void TriggerNamed(const std::string& parameter) { SetTrigger(parameter); }

    Ref<AnimatorController> _controller;
    float _speed = 1;
    bool _realTime = false;  ///< Ignores the time scale, as the interface should.
    std::unique_ptr<Playback> _playback;
};

}  // namespace engine
