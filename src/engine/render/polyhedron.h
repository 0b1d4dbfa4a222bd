#pragma once
#include <span>
#include <vector>

#include "engine/core/matrix.h"

namespace engine {

/// The bare geometry of one solid. Shapes are centred on the origin and run along y.
struct Polyhedron {
    /// A convex polygon, clockwise when seen from outside.
    using Face = std::vector<int>;

    std::vector<Vec3> corners;
    std::vector<Face> faces;

    static Polyhedron Box(Vec3 size, float bevel);
    static Polyhedron Cylinder(float radius, float length, float bevel, int sides);
    /// `taper` is the radius of the upper cap as a share of the lower one's.
    static Polyhedron Capsule(float radius, float length, float taper, int sides);
    static Polyhedron Sphere(Vec3 radii, int sides);
    /// Turns (radius, y) points, listed from the bottom up, about the y axis.
    static Polyhedron Lathe(std::span<const Vec2> profile, int sides);
    /// Extrudes a simple polygon of (x, z) points, given in either direction.
    static Polyhedron Prism(std::span<const Vec2> outline, float height, float bevel);
    static Polyhedron Tube(std::span<const Vec3> path, float startRadius, float endRadius, int sides);
    /// A one-sided rectangle that faces up.
    static Polyhedron Grid(Vec2 size, int columns, int rows);
    /// A one-sided ellipse that faces up.
    static Polyhedron Disc(Vec2 size, int sides);

    /// Scales the top by `taper` and shifts it by `lean`, both (x, z), leaving the bottom as it is.
    void Narrow(Vec2 taper, Vec2 lean);
    /// A reflection keeps the faces turned outward.
    void Transform(const Mat4& matrix);

    /// The outward normal, as long as twice the face's area.
    Vec3 AreaNormal(const Face& face) const;
    /// The lowest and the highest y.
    Vec2 HeightRange() const;
};

}  // namespace engine
