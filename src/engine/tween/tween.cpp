/*
 * Turns calls on a tween handle into changes of the state that `TweenSystem` keeps for it. The
 * chained calls go through `Changed`, which looks the state up anew and returns the same handle.
 * Apart from `Restart`, which sets the value back at once, they only store what the system reads
 * when it next advances. A sequence is a tween without a motion of its own: adding members records
 * their start times and lengthens it.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_system.h"

namespace engine {
namespace {

TweenState* StateOf(Tween tween) { return tween == Tween() ? nullptr : Use<TweenSystem>().Find(tween); }

/// Applies `change` unless the tween has ended.
template <class Change>
Tween Changed(Tween tween, Change change) {
    if (TweenState* state = StateOf(tween)) change(*state);
    return tween;
}

/// Lands on the goal exactly, which adding a difference to the start would not.
detail::Channels Straight(const TweenMotion& motion, float progress) {
    // From 0 to 10, a progress of 2.5 gives 0 * -1.5 + 10 * 2.5 = 25, which is how incremental
    // loops pass the goal. The last term is zero until a sequence carries the tween on: a `from`
    // of 10 then shifts the path to run from 10 to 20.
    return motion.first * (1 - progress) + motion.goal * progress + (motion.from - motion.first);
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    return Changed(*this, [&](TweenState& state) {
        state.ease = ease;
        state.usesCurve = false;
    });
}

Tween Tween::SetEase(const Curve& curve) const {
    return Changed(*this, [&](TweenState& state) {
        state.curve = curve;
        state.usesCurve = !curve.Keys().empty();
    });
}

Tween Tween::SetDelay(float seconds) const {
    return Changed(*this, [&](TweenState& state) { state.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Changed(*this, [&](TweenState& state) {
        state.loops = count < 0 ? kEndlessLoops : std::max(count, 1);
        state.loopType = type;
    });
}

Tween Tween::SetTimeBase(TimeBase base) const {
    return Changed(*this, [&](TweenState& state) { state.base = base; });
}

Tween Tween::KeepWhenComplete() const {
    return Changed(*this, [](TweenState& state) { state.kept = true; });
}

Tween Tween::EndWith(const Tracked& target) const {
    // Replaces the target, which is the owner until then, so only the last call counts. The owner
    // is checked apart from it.
    return Changed(*this, [&](TweenState& state) { state.target = target.Identity(); });
}

Tween Tween::OnStart(Callback callback) const {
    return Changed(*this, [&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return Changed(*this, [&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return Changed(*this, [&](TweenState& state) { state.onComplete = std::move(callback); });
}

void Tween::Pause() const {
    if (TweenState* state = StateOf(*this)) state->paused = true;
}

void Tween::Resume() const {
    if (TweenState* state = StateOf(*this)) state->paused = false;
}

void Tween::Restart() const {
    if (TweenState* state = StateOf(*this)) Use<TweenSystem>().Restart(*state);
}

void Tween::Kill() const {
    // Handles no longer find the state, but its slot stays as it is until `Recycle`, so code that
    // is still working on it can return.
    if (TweenState* state = StateOf(*this)) state->serial = 0;
}

bool Tween::Exists() const { return StateOf(*this) != nullptr; }

bool Tween::IsPlaying() const {
    const TweenState* state = StateOf(*this);
    return state && !state->paused && !state->complete;
}

Sequence::Sequence(const Tracked& owner) : Tween(Use<TweenSystem>().Create(owner, 0)) {}

Sequence Sequence::Append(Tween member) const {
    if (TweenState* state = StateOf(*this)) state->lastAppendedAt = state->duration;
    return Join(member);
}

Sequence Sequence::Join(Tween member) const {
    TweenState* state = StateOf(*this);
    TweenState* inner = StateOf(member);
    // A second sequence would move the same playhead, so a tween that already has one is ignored.
    if (!state || !inner || inner == state || inner->sequence != Tween()) return *this;
    // An endless member would keep all that follows it from ever playing.
    if (inner->loops == kEndlessLoops) inner->loops = 1;
    inner->sequence = *this;
    state->members.push_back({member, state->lastAppendedAt});
    // Delay and play time count as they are now; setting them later doesn't lengthen the sequence.
    // Appending 2 s and then 3 s gives starts of 0 and 2 and a duration of 5. Joining 1 s with a
    // delay of 0.5 starts at 2, ends at 3.5 and leaves 5.
    state->duration = std::max(state->duration, state->lastAppendedAt + inner->delay + inner->PlayTime());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (TweenState* state = StateOf(*this)) {
        state->lastAppendedAt = state->duration;
        state->duration += std::max(seconds, 0.0f);
    }
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    const TweenState* state = StateOf(*this);
    // A member of no length leaves the duration alone and completes when the playhead gets there.
    return state ? Append(DelayedCall(*state->owner.Target(), 0, std::move(callback))) : *this;
}

Tween DelayedCall(const Tracked& owner, float seconds, Tween::Callback callback, TimeBase base) {
    return Use<TweenSystem>().Create(owner, seconds).SetTimeBase(base).OnComplete(std::move(callback));
}

Tween detail::TweenChannels(const Tracked& owner, std::function<Channels()> get, std::function<void(Channels)> set,
                            Channels to, float seconds) {
    return Use<TweenSystem>().Create(owner, seconds, {std::move(get), std::move(set), Straight, to});
}

}  // namespace engine
