#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

/// The animator states that every character has, each under its member's name.
enum class BaseAnimation { Idle, Walk, Run, Shoot, HitReaction, Throw, Die, SitDown, StandUp, Flip, AimIdle };

/// An animator state chosen in content: a common one, or any other by name.
struct AnimationChoice {
    enum class AnimationPeekType { Preset, Custom };

    static void Describe(engine::Type<AnimationChoice>& type);

    std::string_view Name() const;

    bool enabled = true;
    AnimationPeekType peekType = AnimationPeekType::Preset;
    BaseAnimation animation = BaseAnimation::Idle;
    std::string animationName;
    float transition = 0.25f;
    int layer = 0;
};

/// Cross-fades a character's animator. Every duration is a fraction of the next state's length.
class AnimationController : public engine::Component {
public:
    static void Describe(engine::Type<AnimationController>& type);

    void Start() override;

    void Play(std::string_view title) { Play(title, _defaultTransitionDuration, _defaultLayer); }
    void Play(BaseAnimation animation) { Play(animation, _defaultTransitionDuration); }
    void Play(BaseAnimation animation, float duration);
    void Play(std::string_view title, float duration, int layer);
    void PlaySecondLayer(const std::string& title) { Play(title, _defaultTransitionDurationSecondLayer, 1); }
    void PlayThirdLayer(const std::string& title) { Play(title, _defaultTransitionDuration, 2); }
    /// The next of its hit reactions.
    void PlayHit();
    /// The step that goes with a turn of so many degrees to the right; none for a slight one.
    void PlayTurn(float angle);

    void ChangeAnimator(engine::Ref<engine::Animator> animator) { _animator = animator; }
    void SetFloat(std::string_view name, float value);

private:
    void PlayNamed(const std::string& title) { Play(title); }

    engine::Ref<engine::Animator> _animator;
    float _defaultTransitionDuration = 0;
    float _defaultTransitionDurationSecondLayer = 0;
    int _defaultLayer = 0;
    std::vector<std::string> _hitAnimations;
    size_t _currentHitAnimation = 0;
};

/// A label for a set of animations; it holds nothing itself.
class AnimationsPreset : public engine::Asset {};
