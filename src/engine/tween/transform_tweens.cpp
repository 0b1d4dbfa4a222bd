/*
 * Builds tweens that move, scale or turn a scene object, each from a getter, a setter and a goal.
 * Positions and scales go through TweenValue. Rotations are packed into the four numbers of
 * Channels, and one of the four Turn functions computes the rotation at a given progress from the
 * motion's `first`, `from` and `goal`. A path tween runs a plain share from 0 to 1, which Path
 * turns into a point on its curve.
 */
#include "engine/tween/transform_tweens.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween_system.h"

namespace engine {
namespace {

using detail::Channels;

// The tweens below end with their targets, so their lambdas may hold plain pointers, which a
// `std::function` keeps without allocating.

template <auto Get, auto Set>
Tween TweenVector(const Tracked& owner, SceneObject* target, Vec3 to, float seconds) {
    // Get and Set are template arguments, so the lambdas capture nothing but the target.
    return TweenValue(
               owner, [target] { return (target->*Get)(); }, [target](Vec3 now) { (target->*Set)(now); }, to, seconds)
        .EndWith(*target);
}

Channels Pack(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
Quat Unpack(Channels channels) { return {channels.r, channels.g, channels.b, channels.a}; }
Vec3 GoalAngles(const TweenMotion& motion) { return detail::FromChannels<Vec3>(motion.goal); }

/// Takes a rotation on the first pass's way over to where this pass began.
Channels Carried(const TweenMotion& motion, Quat rotation) {
    // Finds the turn made since `first` and applies it to `from`. About one axis, with `first` at
    // 0, `from` at 90 and `rotation` at 45 degrees, the result is 135. If `from` equals `first`,
    // it is `rotation` itself.
    return Pack((rotation * Unpack(motion.first).Inverse() * Unpack(motion.from)).Normalized());
}

Channels TurnShortest(const TweenMotion& motion, float progress) {
    return Carried(motion, SlerpUnclamped(Unpack(motion.first), Unpack(motion.goal), progress));
}

Channels TurnUnwrapped(const TweenMotion& motion, float progress) {
    const Vec3 start = Unpack(motion.first).EulerAngles();
    // Blends angles, not quaternions, which would lose full turns: from 90 to 450 degrees, halfway
    // is 270.
    return Carried(motion, Quat::Euler(LerpUnclamped(start, GoalAngles(motion), progress)));
}

Channels TurnFurtherInWorld(const TweenMotion& motion, float progress) {
    // Multiplied on the left, the turn is about the outer axes. Scaling the angles keeps whole
    // turns: 720 degrees at progress 0.25 gives 180.
    return Pack(Quat::Euler(GoalAngles(motion) * progress) * Unpack(motion.from));
}

Channels TurnFurtherLocally(const TweenMotion& motion, float progress) {
    // The same turn multiplied on the right, and so about the object's own axes.
    return Pack(Unpack(motion.from) * Quat::Euler(GoalAngles(motion) * progress));
}

template <auto Get, auto Set>
Tween TweenTurn(const Tracked& owner, SceneObject* target, TweenMotion::Way way, Channels goal, float seconds) {
    TweenMotion motion{[target] { return Pack((target->*Get)()); },
                       [target](Channels now) { (target->*Set)(Unpack(now)); }, way, goal};
    return Use<TweenSystem>().Create(owner, seconds, std::move(motion)).EndWith(*target);
}

template <auto Get, auto Set>
Tween TweenAngles(const Tracked& owner, SceneObject* target, Vec3 angles, float seconds, RotateMode mode) {
    // Indexed by RotateMode, so the order must match that enum.
    constexpr std::array kWays{TurnShortest, TurnUnwrapped, TurnFurtherInWorld, TurnFurtherLocally};
    // What the four numbers hold depends on the way: a quaternion for TurnShortest, Euler angles
    // for the other three.
    const Channels goal = mode == RotateMode::Shortest ? Pack(Quat::Euler(angles)) : detail::ToChannels(angles);
    return TweenTurn<Get, Set>(owner, target, kWays.at(static_cast<size_t>(mode)), goal, seconds);
}

/// A Catmull-Rom curve, measured so that it can be followed at even speed.
class Path {
public:
    explicit Path(std::vector<Vec3> points) : _points(std::move(points)) {}

    void StartFrom(Vec3 start) {
        // The curve is measured once; a later call keeps the first start, even if the target has
        // moved since.
        if (!_distances.empty()) return;
        _points.insert(_points.begin(), start);
        _distances.push_back(0);
        // Three given points and the start make 3 spans, so 30 steps and 31 distances. Each step
        // counts as a straight line.
        for (size_t step = 0; step < (_points.size() - 1) * kStepsPerSpan; ++step) {
            const auto place = static_cast<float>(step);
            _distances.push_back(_distances.back() + Distance(AtStep(place), AtStep(place + 1)));
        }
    }

    Vec3 At(float share) const {
        // Needs StartFrom to have run, as `_distances` is empty before. A share below 0, as an
        // overshooting ease may give, stays at the start.
        const float distance = _distances.back() * std::max(share, 0.0f);
        // With distances 0, 2, 5 and share 0.7, the distance is 3.5: `next` is the 5, and the
        // place is step 1 + 0.5. The entry before `next` exists, as the first is 0, and is
        // smaller, so coinciding points cause no division by zero. From share 1 on, the last point
        // is returned.
        const auto next = std::ranges::upper_bound(_distances, distance);
        if (next == _distances.end()) return _points.back();
        return AtStep(static_cast<float>(next - _distances.begin() - 1) + InverseLerp(next[-1], *next, distance));
    }

private:
    static constexpr int kStepsPerSpan = 10;

    Vec3 AtStep(float step) const {
        const int span = static_cast<int>(step / kStepsPerSpan);
        const float t = step / kStepsPerSpan - static_cast<float>(span);
        const auto point = [&](int offset) {
            // The ends stand in for neighbours they lack, so in the first span `a` equals `b`. The
            // last step, where `span` is one past the last and `t` is 0, gives the last point.
            return _points[Clamp(span + offset, 0, static_cast<int>(_points.size()) - 1)];
        };
        const Vec3 a = point(-1), b = point(0), c = point(1), d = point(2);
        // Gives `b` at t = 0 and `c` at t = 1, with the slope (c - a) / 2 at `b`, which the span
        // before shares, so the spans join smoothly.
        return b + ((c - a) + ((2 * a - 5 * b + 4 * c - d) + (3 * (b - c) + d - a) * t) * t) * (t / 2);
    }

    std::vector<Vec3> _points;
    std::vector<float> _distances;  ///< From the start to each step.
};

}  // namespace

Tween TweenPosition(const Tracked& owner, Ref<SceneObject> target, Vec3 to, float seconds) {
    return TweenVector<&SceneObject::Position, &SceneObject::SetPosition>(owner, &*target, to, seconds);
}

Tween TweenLocalPosition(const Tracked& owner, Ref<SceneObject> target, Vec3 to, float seconds) {
    return TweenVector<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(owner, &*target, to, seconds);
}

Tween TweenLocalHeight(const Tracked& owner, Ref<SceneObject> target, float to, float seconds) {
    SceneObject* object = &*target;
    const auto get = [object] { return object->LocalPosition().y; };
    // Reads the position anew each time, so that x and z stay free for others to change meanwhile.
    const auto set = [object](float y) { object->SetLocalPosition(object->LocalPosition().WithY(y)); };
    return TweenValue(owner, get, set, to, seconds).EndWith(*object);
}

Tween TweenScale(const Tracked& owner, Ref<SceneObject> target, Vec3 to, float seconds) {
    return TweenVector<&SceneObject::LocalScale, &SceneObject::SetLocalScale>(owner, &*target, to, seconds);
}

Tween TweenScale(const Tracked& owner, Ref<SceneObject> target, float to, float seconds) {
    return TweenScale(owner, target, Vec3::One() * to, seconds);
}

Tween TweenRotation(const Tracked& owner, Ref<SceneObject> target, Quat to, float seconds) {
    return TweenTurn<&SceneObject::Rotation, &SceneObject::SetRotation>(owner, &*target, TurnShortest, Pack(to),
                                                                        seconds);
}

Tween TweenRotation(const Tracked& owner, Ref<SceneObject> target, Vec3 angles, float seconds, RotateMode mode) {
    return TweenAngles<&SceneObject::Rotation, &SceneObject::SetRotation>(owner, &*target, angles, seconds, mode);
}

Tween TweenLocalRotation(const Tracked& owner, Ref<SceneObject> target, Vec3 angles, float seconds, RotateMode mode) {
    return TweenAngles<&SceneObject::LocalRotation, &SceneObject::SetLocalRotation>(owner, &*target, angles, seconds,
                                                                                    mode);
}

Tween TweenPath(const Tracked& owner, Ref<SceneObject> target, std::vector<Vec3> points, float seconds) {
    // Shared, because `start` measures the very path that `follow` reads, and copies of the
    // lambdas must still mean the same one.
    const auto path = std::make_shared<Path>(std::move(points));
    // The getter doubles as the signal to measure: the curve begins where the target is when this
    // is first called, not when the tween is built.
    const auto start = [path, target] {
        path->StartFrom(target->Position());
        return 0.0f;
    };
    const auto follow = [path, target](float share) { target->SetPosition(path->At(share)); };
    return TweenValue(owner, start, follow, 1, seconds).EndWith(*target);
}

}  // namespace engine
