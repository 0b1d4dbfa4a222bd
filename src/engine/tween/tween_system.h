#pragma once
#include <deque>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/system.h"
#include "engine/tween/tween.h"

namespace engine {

/// The value that a tween changes, and the way it takes.
struct TweenMotion {
    /// `progress` passes 1 in an overshooting ease and in incremental loops.
    using Way = detail::Channels (*)(const TweenMotion& motion, float progress);

    std::function<detail::Channels()> get;
    std::function<void(detail::Channels)> set;
    Way way = nullptr;  ///< Null for a tween that only waits.
    detail::Channels goal;
    detail::Channels first;  ///< The value when the tween first started.
    detail::Channels from;   ///< The same, until an incremental sequence moves on.
};

/// What a `Tween` names.
struct TweenState {
    struct Member {
        Tween tween;
        double start = 0;
    };

    /// Of all its passes, without the delay.
    double PlayTime() const;

    uint64_t serial = 0;  ///< 0 once it has ended.
    Handle owner, target;
    TweenMotion motion;
    double duration = 0;  ///< Of one pass.
    double delay = 0;
    Ease ease = kDefaultEase;
    Curve curve;  ///< Replaces the ease while `usesCurve`.
    bool usesCurve = false;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    TimeBase base = TimeBase::Game;
    bool kept = false;
    Tween::Callback onStart, onUpdate, onComplete;

    std::vector<Member> members;
    double lastAppendedAt = 0;
    Tween sequence;  ///< The one that it is a member of.

    int64_t startFrame = 0;  ///< It doesn't move in the frame in which it is made or restarted.
    double elapsed = 0;      ///< With the delay.
    int64_t pass = 0;
    double shown = 0;  ///< How far into the pass the value is.
    bool hasFirstValue = false;
    bool continues = false;  ///< Its next start takes the value as it is then.
    bool started = false;
    bool complete = false;
    bool paused = false;
};

/// Keeps and advances every tween, in order of creation. Slots are reused, so that a running game
/// makes tweens without allocating.
class TweenSystem : public System {
public:
    Tween Create(const Tracked& owner, float seconds, TweenMotion motion = {});
    /// Null when it has ended.
    TweenState* Find(Tween tween);
    void Restart(TweenState& state);
    /// The tweens that had not ended at the end of the last frame, and those made since, members included.
    size_t Count() const { return _tweens.size(); }

    void AdvanceTimers() override;

private:
    void Advance(TweenState& state);
    void Seek(TweenState& state, double time);
    void Start(TweenState& state);
    void EnterPass(TweenState& state, int64_t pass);
    void Show(TweenState& state, double timeInPass);
    void Rewind(TweenState& state);
    void CarryOn(TweenState& state);
    void Call(const TweenState& state, Tween::Callback& callback);
    /// A callback has ended, paused or restarted the tween being advanced.
    bool IsInterrupted();
    void Recycle();

    std::deque<TweenState> _slots;  ///< Stay in place while callbacks make more.
    std::vector<uint32_t> _freeSlots;
    std::vector<Tween> _tweens;
    Tween _advancing;
};

}  // namespace engine
