/*
 * Plays one layer's states, each a set of weighted clips with its progress counted in lengths of
 * the state. Advance takes at most one transition, moves the playheads and gathers clip events;
 * LayOver then samples the state being left and the one being entered into the layer's own pose,
 * and overlays that on the rig's. FitTo sizes the mask and poses by the rig's channels, so it must
 * run after binding and before LayOver.
 */
#include "engine/animation/layer_player.h"

namespace engine {
namespace {

constexpr float kEmptyStateSeconds = 1;
constexpr float kJustBeforeStart = -1e-6f;  // So that an event at time 0 lies ahead.

/// 1 at its own point, falling to 0 on the way to any other. On a line this blends the two
/// neighbours; in a plane it needs no triangles.
float Influence(std::span<const AnimatorController::BlendPoint> points, size_t index, Vec2 place) {
    // With points at 0, 1 and 3 and the place at 2, the scores are 0, 0.5 and 0.5.
    float influence = 1;
    for (const AnimatorController::BlendPoint& other : points) {
        const Vec2 way = other.at - points[index].at;
        // Skips the point itself and any duplicate of it, which would divide by zero.
        if (way == Vec2()) continue;
        influence = std::min(influence, 1 - Dot(place - points[index].at, way) / way.SquaredLength());
    }
    return std::max(influence, 0.0f);
}

}  // namespace

LayerPlayer::LayerPlayer(const AnimatorController::Layer& layer, size_t firstState, AnimatorParameters& parameters,
                         const Binder& bind)
    : _layer(&layer), _firstState(firstState), _parameters(&parameters) {
    for (const AnimatorController::State& state : layer.states) {
        std::vector<WeightedClip>& clips = _clips.emplace_back();
        if (state.clip) clips.push_back({bind(state.clip)});
        for (const AnimatorController::BlendPoint& point : state.blend) clips.push_back({bind(point.clip)});
    }
    // Comes after the binding, because Jump weighs the clips of the first state.
    Reset();
}

void LayerPlayer::FitTo(Rig& rig) {
    _mask = rig.Mask(_layer->mask);
    _pose.resize(rig.ChannelCount());
    _frozen.resize(rig.ChannelCount());
}

void LayerPlayer::Jump(size_t state, float progress) {
    _current = {state, progress};
    _eventsUpTo = progress + kJustBeforeStart;
    _fadeLeft = 0;
    Weigh(state);
}

void LayerPlayer::CrossFade(size_t state, float fraction) {
    // Asking for the looping state that already plays changes nothing, so repeated calls don't
    // restart it; a clip that doesn't loop starts again.
    if (state == _current.state && CurrentClip() && CurrentClip()->Loops()) return;
    // The length depends on the weights, so they are brought up to date first. A fraction of 0.25
    // into a state of 2 seconds fades for 0.5.
    Weigh(state);
    Fade(state, fraction * Length(state));
}

void LayerPlayer::Advance(float seconds, Events& events) {
    // Before the move, so that a state entered now already advances, and sends its events, in this
    // call.
    TakeDueTransition();
    Move(_current, seconds);
    if (IsFading() && _previous) Move(*_previous, seconds);
    _fadeLeft -= std::min(std::abs(seconds), _fadeLeft);
    CollectEvents(events);
}

void LayerPlayer::LayOver(const Rig& rig, RigPose& pose) {
    // A state without clips has nothing to lay over once its fade is done.
    if (!IsFading() && _clips[_current.state].empty()) return;
    std::ranges::fill(_pose, ChannelSample());
    const float leaving = IsFading() ? SmoothStep(0, 1, _fadeLeft / _fadeSeconds) : 0;
    // `_previous` may outlast its fade; its weight is then 0, and Rig::Sample returns at once.
    if (_previous) {
        Sample(rig, *_previous, leaving);
    } else if (leaving > 0) {
        for (size_t i = 0; i < _pose.size(); ++i) _pose[i].Accumulate(_frozen[i], leaving);
    }
    Sample(rig, _current, 1 - leaving);
    _fadeShown = true;
    rig.Overlay(_pose, _mask, _layer->additive, pose);
}

Ref<AnimationClip> LayerPlayer::CurrentClip() const {
    const std::vector<WeightedClip>& clips = _clips[_current.state];
    return clips.empty() ? nullptr : std::ranges::max_element(clips, {}, &WeightedClip::weight)->bound.clip;
}

void LayerPlayer::TakeDueTransition() {
    for (const AnimatorController::Transition& transition : _layer->transitions) {
        if (!IsDue(transition)) continue;
        // Triggers are used up only by the transition that is taken, and the first due one in the
        // layer's order wins.
        for (const auto& condition : transition.when) _parameters->UseTrigger(condition.parameter);
        return Fade(*_layer->Find(transition.to), transition.duration);
    }
    const AnimatorController::State& state = CurrentState();
    // Reached only when no listed transition was due.
    if (!state.next.empty() && _current.progress >= 1) Fade(*_layer->Find(state.next), state.fade);
}

bool LayerPlayer::IsDue(const AnimatorController::Transition& transition) const {
    if (transition.exitTime > 0 && _current.progress < transition.exitTime) return false;
    bool triggered = false;
    for (const AnimatorController::Condition& condition : transition.when) {
        if (!condition.Holds(_parameters->Get(condition.parameter))) return false;
        triggered = triggered || _parameters->IsTriggered(condition.parameter);
    }
    const std::string& current = CurrentState().name;
    // A lasting condition would otherwise start its state again in every frame.
    if (transition.from.empty()) return triggered || transition.to != current;
    return std::ranges::count(transition.from, current) > 0;
}

void LayerPlayer::Fade(size_t state, float seconds) {
    // An idle layer leaves its present state, which plays on. A fade cut short after being shown
    // is frozen as last mixed, since two playheads can't hold three states. One cut short before
    // being shown keeps what it was leaving, because its target was never seen.
    if (IsFading() && _fadeShown) {
        _frozen = _pose;
        _previous.reset();
    } else if (!IsFading()) {
        _previous = _current;
    }
    _fadeShown = false;
    _current = {state, 0};
    _eventsUpTo = kJustBeforeStart;
    _fadeLeft = _fadeSeconds = std::max(seconds, 0.0f);
}

void LayerPlayer::Move(Playhead& playhead, float seconds) {
    const AnimatorController::State& state = _layer->states[playhead.state];
    // The weights come first because they set the length: clips of 1 and 2 seconds, weighed
    // equally, make 1.5, so 0.3 seconds add 0.2 to the progress.
    Weigh(playhead.state);
    playhead.progress += seconds * state.speed * _parameters->Get(state.speedParameter, 1) / Length(playhead.state);
}

void LayerPlayer::Weigh(size_t index) {
    const AnimatorController::State& state = _layer->states[index];
    if (state.blend.empty()) return;
    // With one parameter, both coordinates of a point are its one number.
    const Vec2 place(_parameters->Get(state.blendBy.front()), _parameters->Get(state.blendBy.back()));
    std::vector<WeightedClip>& clips = _clips[index];
    float total = 0;
    for (size_t i = 0; i < clips.size(); ++i) total += clips[i].weight = Influence(state.blend, i, place);
    // The total can't be 0: the point nearest to the place is at most halfway to any other, so it
    // scores at least 0.5.
    for (WeightedClip& clip : clips) clip.weight /= total;
}

float LayerPlayer::Length(size_t state) const {
    float length = 0;
    for (const WeightedClip& clip : _clips[state]) length += clip.bound.clip->Length() * clip.weight;
    return length > 0 ? length : kEmptyStateSeconds;
}

void LayerPlayer::CollectEvents(Events& events) {
    // The window moves on even when there is no clip, so progress made without one isn't searched
    // later.
    const float from = std::exchange(_eventsUpTo, _current.progress);
    const Ref<AnimationClip> clip = CurrentClip();
    if (!clip) return;
    for (const AnimationClip::Event& event : clip->Events()) {
        float next = event.time / clip->Length();
        // Moves the event to its first pass after `from`: with `from` at 2.3, an event at 0.5
        // comes next at 2.5. One exactly at `from` has been sent and goes a full loop on. An event
        // is sent at most once per call, however many loops go by.
        if (clip->Loops() && from >= next) next += std::floor(from - next) + 1;
        if (from < next && next <= _current.progress) events.push_back(&event);
    }
}

void LayerPlayer::Sample(const Rig& rig, Playhead playhead, float weight) {
    for (WeightedClip& clip : _clips[playhead.state])
        rig.Sample(clip.bound, playhead.progress, clip.weight * weight, _pose);
}

}  // namespace engine
