/*
 * Runs a smooth route, open or closed, through a list of points and lets callers follow it at an
 * even speed. Distances() measures the curve in the world, in 32 straight steps for each leg, and
 * caches the running totals. Evaluate, Length and FractionOfPoint work from that table, turning
 * fractions into distances or back. LocalPositionAt counts in points instead, so Evaluate searches
 * the table to get from a distance to such a count.
 */
#include "engine/navigation/spline.h"

#include "engine/render/gizmos.h"

namespace engine {
namespace {

constexpr int kSamplesBetweenPoints = 32;
constexpr float kSampleStep = 1.0f / kSamplesBetweenPoints;
constexpr float kPointGizmoRadius = 0.15f;

}  // namespace

void Spline::Describe(Type<Spline>& type) { type.Field<&Spline::_points>("points").Field<&Spline::_closed>("closed"); }

void Spline::DrawGizmos() {
    for (const Vec3 point : _points)
        Gizmos::DrawSphere(Object().TransformPoint(point), kPointGizmoRadius, Color::White());
    const auto sample = [this](size_t i) {
        return Object().TransformPoint(LocalPositionAt(static_cast<float>(i) * kSampleStep));
    };
    for (size_t i = 1; i < Distances().size(); ++i) Gizmos::DrawLine(sample(i - 1), sample(i), Color::White());
}

void Spline::SetPoints(std::vector<Vec3> points) {
    _points = std::move(points);
    _distances.clear();
}

SplineSample Spline::Evaluate(float fraction) const {
    const std::vector<float>& distances = Distances();
    // With fewer than two points the table is a lone 0 and there is no leg to evaluate.
    if (distances.size() < 2) {
        const Vec3 position = Object().TransformPoint(_points.empty() ? Vec3() : _points.front());
        return {position, Object().Forward(), Object().Up(), Object().Rotation()};
    }
    const float distance = Clamp01(fraction) * distances.back();
    // Leaving out both end entries keeps `after - 1` and `after` valid, even at fraction 1. With
    // distances 0, 1, 3 and a distance of 2, `sample` is 1 and `along` is 1.5 steps.
    const auto after = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance);
    const auto sample = static_cast<float>(after - distances.begin() - 1);
    const float along = (sample + InverseLerp(*(after - 1), *after, distance)) * kSampleStep;

    // The chord of one step around the spot gives the heading; at an open end it is clamped to
    // half a step.
    const Vec3 heading = LocalPositionAt(along + kSampleStep / 2) - LocalPositionAt(along - kSampleStep / 2);
    const Quat rotation = Quat::Look(Object().TransformVector(heading), Object().Up());
    return {Object().TransformPoint(LocalPositionAt(along)), rotation * Vec3::Forward(), rotation * Vec3::Up(),
            rotation};
}

float Spline::Length(float from, float to) const { return Distances().back() * std::abs(Clamp01(to) - Clamp01(from)); }

float Spline::FractionOfPoint(int index) const {
    const std::vector<float>& distances = Distances();
    // Point 2 sits at entry 64. On a closed route the index after the last point gives 1; beyond
    // the table, `at` throws.
    return InverseLerp(0, distances.back(), distances.at(static_cast<size_t>(index) * kSamplesBetweenPoints));
}

// A cubic Bezier curve for each leg. Needs at least two points, which Evaluate and Distances check
// first.
Vec3 Spline::LocalPositionAt(float along) const {
    const auto legs = static_cast<float>(_points.size() - (_closed ? 0 : 1));
    along = _closed ? Repeat(along, legs) : Clamp(along, 0.0f, legs);
    // Keeps the end of an open route on its last leg: of four points, 3.0 gives leg 2 with `t` at
    // 1.
    const auto first = static_cast<size_t>(std::min(along, legs - 1));
    const size_t second = (first + 1) % _points.size();
    const Vec3 from = _points[first], to = _points[second];

    // Handles that are a third of their own leg keep a short leg beside a long one from looping.
    const float handle = Distance(from, to) / 3;
    const Vec3 leaving = from + TangentAt(first) * handle, arriving = to - TangentAt(second) * handle;
    const float t = along - static_cast<float>(first), s = 1 - t;
    return from * (s * s * s) + leaving * (3 * s * s * t) + arriving * (3 * s * t * t) + to * (t * t * t);
}

Vec3 Spline::TangentAt(size_t point) const {
    const size_t count = _points.size();
    // An open end stands in for its own missing neighbour, so only its one leg sets the direction.
    // Adding `count` keeps point 0 from wrapping below zero.
    const Vec3 before = _closed || point > 0 ? _points[(point + count - 1) % count] : _points[point];
    const Vec3 after = _closed || point + 1 < count ? _points[(point + 1) % count] : _points[point];
    return ((_points[point] - before).Normalized() + (after - _points[point]).Normalized()).Normalized();
}

const std::vector<float>& Spline::Distances() const {
    if (!_distances.empty()) return _distances;
    // The leading 0 keeps `back()` valid and marks the table as measured. Three open points make
    // 64 steps and 65 entries.
    _distances.push_back(0);
    if (_points.size() < 2) return _distances;
    const size_t samples = (_points.size() - (_closed ? 0 : 1)) * kSamplesBetweenPoints;
    for (size_t i = 0; i < samples; ++i) {
        const float along = static_cast<float>(i) * kSampleStep;
        const Vec3 step = LocalPositionAt(along + kSampleStep) - LocalPositionAt(along);
        _distances.push_back(_distances.back() + Object().TransformVector(step).Length());
    }
    return _distances;
}

}  // namespace engine
