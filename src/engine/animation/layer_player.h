#pragma once
#include <functional>

#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_parameters.h"
#include "engine/animation/rig.h"

namespace engine {

/// Runs one layer of a controller on one rig.
class LayerPlayer {
public:
    using Binder = std::function<BoundClip(Ref<AnimationClip>)>;
    using Events = std::vector<const AnimationClip::Event*>;

    /// `layer` and `parameters` must outlive it.
    LayerPlayer(const AnimatorController::Layer& layer, size_t firstState, AnimatorParameters& parameters,
                const Binder& bind);
    /// Once every clip of every layer has been bound.
    void FitTo(Rig& rig);

    void Reset() { Jump(_firstState, 0); }
    void Jump(size_t state, float progress);
    void CrossFade(size_t state, float fraction);

    /// Takes a transition that is due, moves on, and adds the clip events passed to `events`.
    void Advance(float seconds, Events& events);
    void LayOver(const Rig& rig, RigPose& pose);

    const AnimatorController::Layer& Layer() const { return *_layer; }
    const AnimatorController::State& CurrentState() const { return _layer->states[_current.state]; }
    /// The strongest of a blend; empty in a state without one.
    Ref<AnimationClip> CurrentClip() const;

private:
    struct WeightedClip {
        BoundClip bound;
        float weight = 1;
    };

    struct Playhead {
        size_t state = 0;
        float progress = 0;  ///< In lengths of the state.
    };

    void TakeDueTransition();
    bool IsDue(const AnimatorController::Transition& transition) const;
    void Fade(size_t state, float seconds);
    bool IsFading() const { return _fadeLeft > 0; }
    void Move(Playhead& playhead, float seconds);
    void Weigh(size_t state);
    float Length(size_t state) const;
    void CollectEvents(Events& events);
    void Sample(const Rig& rig, Playhead playhead, float weight);

    const AnimatorController::Layer* _layer;
    size_t _firstState;
    AnimatorParameters* _parameters;
    std::vector<std::vector<WeightedClip>> _clips;  ///< Of each state.
    std::vector<bool> _mask;

    Playhead _current;
    float _eventsUpTo = 0;  ///< The progress up to which events have been sent.
    /// What the fade leaves: a state that plays on, or else, when a fade was cut short, `_frozen`.
    std::optional<Playhead> _previous;
    float _fadeSeconds = 0;
    float _fadeLeft = 0;
    RigPose _pose, _frozen;
    bool _fadeShown = false;  ///< `_pose` is from the present fade.
};

}  // namespace engine
