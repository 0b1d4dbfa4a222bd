/*
 * Moves the playheads of running tweens once a frame and writes the values that follow.
 * `AdvanceTimers` walks the tweens outside sequences: `Advance` adds the frame's time, `Seek`
 * turns it into a pass and a time within it, and `Show` writes the value and seeks the members in
 * turn. Callbacks may change tweens meanwhile, so `_advancing` names the outermost one and
 * `IsInterrupted` is asked again after steps that may have run them. Slots are given back only in
 * `Recycle`, after the walk, so references to states hold until then.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"

namespace engine {
namespace {

/// Frame times that should add up to a duration fall short of it by rounding.
constexpr double kTimeTolerance = 1e-5;
/// A loop far shorter than a frame is a mistake, which would be walked through pass by pass all but for
/// ever: beyond this many passes in one step, those in between are skipped, callbacks and all.
constexpr int64_t kMostPassesAStep = 10'000;
constexpr double kLastPass = 0x1p62;  // Well within an int64_t.

uint64_t lastSerial = 0;

void ShowProgress(const TweenMotion& motion, float progress) {
    if (motion.way) motion.set(motion.way(motion, progress));
}

void ResetPlayhead(TweenState& state) {
    state.elapsed = state.shown = 0;
    state.pass = 0;
    state.started = state.complete = false;
}

/// Keeps the room of its lists for the slot's next user.
void Clear(TweenState& state) {
    // Everything but the curve and the emptied member list goes back to its default. Old keys may
    // remain in the curve, but aren't read while `usesCurve` is false.
    TweenState cleared;
    cleared.curve = std::move(state.curve);
    cleared.members = std::move(state.members);
    cleared.members.clear();
    state = std::move(cleared);
}

}  // namespace

double TweenState::PlayTime() const {
    return loops == kEndlessLoops ? std::numeric_limits<double>::infinity() : duration * loops;
}

Tween TweenSystem::Create(const Tracked& owner, float seconds, TweenMotion motion) {
    if (_freeSlots.empty()) {
        _freeSlots.push_back(static_cast<uint32_t>(_slots.size()));
        _slots.emplace_back();
    }
    Tween& tween = _tweens.emplace_back();
    tween._slot = _freeSlots.back();
    tween._serial = ++lastSerial;
    _freeSlots.pop_back();

    TweenState& state = _slots[tween._slot];
    state.serial = tween._serial;
    state.owner = state.target = owner.Identity();
    state.motion = std::move(motion);
    state.duration = seconds > 0 ? seconds : 0;
    state.startFrame = Time::FrameCount();
    return tween;
}

TweenState* TweenSystem::Find(Tween tween) {
    if (tween._serial == 0 || tween._slot >= _slots.size()) return nullptr;
    TweenState& state = _slots[tween._slot];
    const bool exists = state.serial == tween._serial && state.owner.IsAlive() && state.target.Exists();
    // A member exists only as long as its sequence, so ending a sequence ends its members, nested
    // ones included.
    return exists && (state.sequence == Tween() || Find(state.sequence)) ? &state : nullptr;
}

void TweenSystem::Restart(TweenState& state) {
    Rewind(state);
    state.paused = false;
    state.startFrame = Time::FrameCount();
}

void TweenSystem::AdvanceTimers() {
    // Goes by index and copies the handle, because callbacks may add tweens and so move the list's
    // memory. The new ones are reached in this same walk, but `IsInterrupted` holds them back
    // until the next frame.
    for (size_t i = 0; i < _tweens.size(); ++i) {
        _advancing = _tweens[i];
        if (IsInterrupted()) continue;
        TweenState& state = _slots[_advancing._slot];
        if (!state.complete && state.sequence == Tween()) Advance(state);
    }
    Recycle();
}

void TweenSystem::Advance(TweenState& state) {
    const float delta = Time::Delta(state.base);
    if (delta <= 0 && state.base == TimeBase::RealUnlessPaused) return;
    state.elapsed += delta;
    try {
        Seek(state, state.elapsed);
        if (state.complete && !state.kept) state.serial = 0;
    } catch (...) {
        // A value that can't be reached now can't be reached in the next frame either.
        LogCurrentException(state.owner);
        state.serial = 0;
    }
}

void TweenSystem::Seek(TweenState& state, double time) {
    time -= state.delay;
    const bool reachesStart = time >= -kTimeTolerance;
    const bool reachesEnd = time >= state.PlayTime() - kTimeTolerance;
    // Before the start or after the end there is nothing to do, unless the playhead comes from the
    // other side, as when a yoyo sequence runs back over a member.
    if (reachesStart ? reachesEnd && state.complete : !state.started) return;
    if (!state.started) Start(state);

    const double played = reachesEnd ? state.PlayTime() : std::max(time, 0.0);
    // With passes of 1 s, 2.5 s played is pass 2, counted from 0. At the end of three passes the
    // division would give 3, one too many, so the last pass is set apart.
    int64_t pass = state.duration > 0 ? static_cast<int64_t>(std::min(played / state.duration, kLastPass)) : 0;
    if (reachesEnd) pass = state.loops - 1;
    if (std::abs(pass - state.pass) > kMostPassesAStep) state.pass = pass + (pass > state.pass ? -1 : 1);
    // Enters the passes one by one, so that members play each to its end and their callbacks run.
    while (state.pass != pass && !IsInterrupted()) {
        EnterPass(state, state.pass + (pass > state.pass ? 1 : -1));
    }
    if (IsInterrupted()) return;
    const double inPass = std::clamp(played - static_cast<double>(pass) * state.duration, 0.0, state.duration);
    Show(state, reachesEnd ? state.duration : inPass);
    Call(state, state.onUpdate);
    if (IsInterrupted()) return;

    // Set before `onComplete`, so that a restart in that callback, which clears both, isn't
    // overwritten and `Advance` doesn't end the tween.
    state.started = reachesStart;
    state.complete = reachesEnd;
    if (reachesEnd) Call(state, state.onComplete);
}

void TweenSystem::Start(TweenState& state) {
    state.started = true;
    // Runs before the value is read, so the callback can still set where the tween starts.
    Call(state, state.onStart);
    if (!state.motion.way || !Find(_advancing)) return;
    // `first` is read once and kept for restarts; a member that was carried on reads only a new
    // `from`.
    if (!state.hasFirstValue || state.continues) state.motion.from = state.motion.get();
    if (!state.hasFirstValue) state.motion.first = state.motion.from;
    state.hasFirstValue = true;
    state.continues = false;
}

void TweenSystem::EnterPass(TweenState& state, int64_t pass) {
    const bool forwards = pass > state.pass;
    // Finishes the pass being left, at its end, or at its beginning when going back.
    Show(state, forwards ? state.duration : 0);
    if (IsInterrupted()) return;
    state.pass = pass;
    if (!forwards || state.loopType == LoopType::Yoyo) return;
    state.shown = 0;
    // Last to first, so that where two members change one value, the earlier one's start value
    // remains.
    for (auto member = state.members.rbegin(); member != state.members.rend(); ++member) {
        TweenState* inner = Find(member->tween);
        if (inner) state.loopType == LoopType::Restart ? Rewind(*inner) : CarryOn(*inner);
    }
}

void TweenSystem::Show(TweenState& state, double timeInPass) {
    const bool returning = state.loopType == LoopType::Yoyo && state.pass % 2 == 1;
    const float share = state.duration > 0 ? static_cast<float>(timeInPass / state.duration) : 1;
    // A returning pass reads the ease backwards: at a quarter of its time, `t` is 0.75.
    const float t = returning ? 1 - share : share;
    const float progress = state.usesCurve ? state.curve.Evaluate(t) : Eased(state.ease, t);
    const bool adds = state.loopType == LoopType::Incremental;
    ShowProgress(state.motion, progress + (adds ? static_cast<float>(state.pass) : 0));

    // Of two members that change one value, the one nearer to the playhead must write last.
    const double time = returning ? state.duration - timeInPass : timeInPass;
    const bool backwards = time < std::exchange(state.shown, time);
    const size_t count = state.members.size();
    for (size_t i = 0; i < count && !IsInterrupted(); ++i) {
        // Copied, and counted beforehand, as a callback may add members and move the list.
        const TweenState::Member member = state.members[backwards ? count - 1 - i : i];
        if (TweenState* inner = Find(member.tween)) Seek(*inner, time - member.start);
    }
}

void TweenSystem::Rewind(TweenState& state) {
    for (auto member = state.members.rbegin(); member != state.members.rend(); ++member) {
        if (TweenState* inner = Find(member->tween)) Rewind(*inner);
    }
    state.motion.from = state.motion.first;
    state.continues = false;
    // Until the first start, `first` holds no value to go back to.
    if (state.hasFirstValue) ShowProgress(state.motion, 0);
    ResetPlayhead(state);
}

void TweenSystem::CarryOn(TweenState& state) {
    for (const TweenState::Member& member : state.members) {
        if (TweenState* inner = Find(member.tween)) CarryOn(*inner);
    }
    state.continues = true;
    ResetPlayhead(state);
}

void TweenSystem::Call(const TweenState& state, Tween::Callback& callback) {
    if (!callback || IsInterrupted() || !state.owner.IsAlive()) return;
    // Held apart, because it may set a new callback in its own place.
    Tween::Callback running = std::exchange(callback, nullptr);
    Guarded(state.owner, running);
    // Put back unless the callback has set another.
    if (!callback) callback = std::move(running);
}

bool TweenSystem::IsInterrupted() {
    const TweenState* state = Find(_advancing);
    return !state || state->paused || state->startFrame == Time::FrameCount();
}

void TweenSystem::Recycle() {
    std::erase_if(_tweens, [this](Tween tween) {
        // Members of an ended sequence go too, whichever comes first in the list, as `Find` also
        // asks for the sequence.
        if (Find(tween)) return false;
        Clear(_slots[tween._slot]);
        _freeSlots.push_back(tween._slot);
        return true;
    });
}

}  // namespace engine
