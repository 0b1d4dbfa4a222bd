#pragma once
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/core/rotation.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"

namespace engine {

class Curve;

enum class LoopType {
    Restart,
    Yoyo,         ///< Every second pass runs backwards.
    Incremental,  ///< Each pass adds the same change to where the last one ended.
};

constexpr int kEndlessLoops = -1;

/// Names a change spread over time. It is a copyable handle: dropping it changes nothing, and
/// every operation is harmless on the default one and on one that has ended.
///
/// A tween starts by itself on the next frame, on game time, and reads its start value once its
/// delay is over. It ends, without completing, with its owner; whether that is active plays no part.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;

    Tween SetEase(Ease ease) const;
    /// A curve from (0, 0) to (1, 1). One without keys leaves the ease as it is.
    Tween SetEase(const Curve& curve) const;
    /// Waited once, before the first pass.
    Tween SetDelay(float seconds) const;
    /// `count` passes in all: 0 counts as 1, and a negative count as `kEndlessLoops`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetTimeBase(TimeBase base) const;
    /// Stays after completing, so that it can be restarted.
    Tween KeepWhenComplete() const;
    /// Also ends when `target` is destroyed.
    Tween EndWith(const Tracked& target) const;

    /// When the delay is over. Each of these three replaces the callback set before.
    Tween OnStart(Callback callback) const;
    /// After each change of the value.
    Tween OnUpdate(Callback callback) const;
    /// After the last pass.
    Tween OnComplete(Callback callback) const;

    void Pause() const;
    void Resume() const;
    /// Plays again from its delay and its first start value.
    void Restart() const;
    /// Ends it where it is, without completing.
    void Kill() const;

    /// Has not ended, though it may be paused, or complete and kept.
    bool Exists() const;
    explicit operator bool() const { return Exists(); }
    bool IsPlaying() const;
    bool operator==(const Tween&) const = default;

private:
    friend class TweenSystem;

    uint32_t _slot = 0;
    uint64_t _serial = 0;  ///< Never used twice in a process.
};

/// Tweens played one after another or side by side, as one linear tween. A member keeps its ease,
/// delay, loops and callbacks, but follows the sequence's clock, pauses and end.
class Sequence : public Tween {
public:
    /// Names none.
    Sequence() = default;
    /// A new, empty sequence.
    explicit Sequence(const Tracked& owner);

    /// Starts after everything added so far.
    Sequence Append(Tween member) const;
    /// Starts together with what was appended last.
    Sequence Join(Tween member) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
};

/// Calls back after a wait, which by default ignores the time scale.
Tween DelayedCall(const Tracked& owner, float seconds, Tween::Callback callback, TimeBase base = TimeBase::Real);

namespace detail {

/// Whatever is tweened in a straight line is carried as four numbers.
using Channels = Color;

constexpr Channels ToChannels(float value) { return {value, 0, 0, 0}; }
constexpr Channels ToChannels(Vec2 value) { return {value.x, value.y, 0, 0}; }
constexpr Channels ToChannels(Vec3 value) { return {value.x, value.y, value.z, 0}; }
constexpr Channels ToChannels(Color value) { return value; }

template <class Value>
constexpr Value FromChannels(Channels channels) {
    if constexpr (std::is_same_v<Value, float>) return channels.r;
    if constexpr (std::is_same_v<Value, Vec2>) return {channels.r, channels.g};
    if constexpr (std::is_same_v<Value, Vec3>) return {channels.r, channels.g, channels.b};
    if constexpr (std::is_same_v<Value, Color>) return channels;
}

Tween TweenChannels(const Tracked& owner, std::function<Channels()> get, std::function<void(Channels)> set, Channels to,
                    float seconds);

}  // namespace detail

/// Takes a `float`, `Vec2`, `Vec3` or `Color` from what `get` returns to `to`. Lambdas that
/// capture no more than two pointers, or one `Ref`, cost no allocation.
template <class Get, class Set, class Value = std::decay_t<std::invoke_result_t<Get>>>
Tween TweenValue(const Tracked& owner, Get get, Set set, std::type_identity_t<Value> to, float seconds) {
    return detail::TweenChannels(
        owner, [get] { return detail::ToChannels(get()); },
        [set](detail::Channels now) { set(detail::FromChannels<Value>(now)); }, detail::ToChannels(to), seconds);
}

}  // namespace engine
