#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace engine {

struct SplineSample {
    Vec3 position;
    Vec3 forward = Vec3::Forward();
    Vec3 up = Vec3::Up();
    Quat rotation;  ///< Looks along `forward`.
};

/// A smooth route through points in its object's space. Fractions run from 0 to 1 at an even
/// speed; samples and lengths are in the world.
class Spline : public Component {
public:
    static void Describe(Type<Spline>& type);

    void OnEdited() override { _distances.clear(); }
    void DrawGizmos() override;

    const std::vector<Vec3>& Points() const { return _points; }
    void SetPoints(std::vector<Vec3> points);

    SplineSample Evaluate(float fraction) const;
    float Length(float from = 0, float to = 1) const;
    /// The fraction at which the route passes through one of its points.
    float FractionOfPoint(int index) const;

private:
    /// `along` counts points: 1.5 is half way from the second to the third.
    Vec3 LocalPositionAt(float along) const;
    Vec3 TangentAt(size_t point) const;
    const std::vector<float>& Distances() const;

    std::vector<Vec3> _points;
    bool _closed = false;                   ///< The last point leads back to the first.
    mutable std::vector<float> _distances;  ///< From the start, at even steps of `along`; measured on first use.
};

}  // namespace engine
