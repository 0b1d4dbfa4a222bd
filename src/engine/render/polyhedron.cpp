/*
 * Turns measurements into solids, as corners and faces that index them. Most shapes first become
 * rings of equal length, listed from the bottom up or along a path; the shapes of revolution get
 * theirs from Lathe. Loft joins the rings with walls and closes the ends with one polygon each,
 * while Prism uses the same walls but cuts its caps into triangles, since an outline may be
 * concave. The outward turn of the faces rests on the order of the rings and of the points in
 * them.
 */
#include "engine/render/polyhedron.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "engine/render/mesh_data.h"

namespace engine {
namespace {

constexpr float kSamePlace = 1e-6f;      // Metres.
// Bevels come in from both sides of a thickness and would meet at 0.5; this leaves 2% of it
// between them.
constexpr float kMaxBevelShare = 0.49f;  // Of the thinnest side: more would turn the solid inside out.

using Ring = std::vector<Vec3>;
using Face = Polyhedron::Face;

float Share(size_t part, size_t whole) { return static_cast<float>(part) / static_cast<float>(whole); }
float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Half a step is added to the angle so that four sides make an upright square.
Vec2 OnCircle(int side, int sides) {
    const float angle = 2 * kPi * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
    return {std::cos(angle), std::sin(angle)};
}

// Where a ring has closed to a point, a wall's four indices hold repeats: {5, 9, 9, 6} becomes the
// triangle {5, 9, 6}. The repeat in {4, 7, 8, 4} spans the ends, which `unique` doesn't compare.
// What keeps fewer than three corners is dropped.
void AddFace(Polyhedron& solid, Face face) {
    face.erase(std::unique(face.begin(), face.end()), face.end());
    if (face.size() > 1 && face.front() == face.back()) face.pop_back();
    if (face.size() >= 3) solid.faces.push_back(std::move(face));
}

/// Points that coincide share a corner, so that a ring may close to a point or a smaller polygon.
Face AddRing(Polyhedron& solid, const Ring& ring) {
    // Holds one index for each point, repeats included, so that AddWalls can pair two rings by
    // position. Only this ring is searched: points of different rings never share a corner.
    Face indices;
    for (const Vec3& point : ring) {
        const auto same = std::ranges::find_if(
            indices, [&](int corner) { return Distance(point, solid.corners[corner]) < kSamePlace; });
        // Settled before the push, which may move the storage that `same` points into.
        const bool isNew = same == indices.end();
        indices.push_back(isNew ? static_cast<int>(solid.corners.size()) : *same);
        if (isNew) solid.corners.push_back(point);
    }
    return indices;
}

/// Joins rings of equal length with walls, and returns the corners of the first and the last.
std::pair<Face, Face> AddWalls(Polyhedron& solid, std::span<const Ring> rings) {
    const Face first = AddRing(solid, rings.front());
    Face lower = first;
    for (const Ring& ring : rings.subspan(1)) {
        Face upper = AddRing(solid, ring);
        for (size_t i = 0; i < ring.size(); ++i) {
            const size_t next = (i + 1) % ring.size();
            // With rings that run counter-clockwise in (x, z) and rise along y, this order turns
            // the wall outward.
            AddFace(solid, {lower[i], upper[i], upper[next], lower[next]});
        }
        lower = std::move(upper);
    }
    return {first, lower};
}

Polyhedron Loft(std::span<const Ring> rings, bool capped = true) {
    Polyhedron solid;
    auto [bottom, top] = AddWalls(solid, rings);
    if (capped) {
        // In ring order a polygon faces down, which suits the bottom; the top has to run the other
        // way.
        std::ranges::reverse(top);
        AddFace(solid, std::move(bottom));
        AddFace(solid, std::move(top));
    }
    return solid;
}

Ring ChamferedRectangle(Vec2 half, float chamfer, float y) {
    // A chamfer of 0 makes the eight points coincide in pairs. AddRing merges them into four
    // corners, yet the ring keeps its length of eight and can be joined to a chamfered one.
    const Vec2 inner = half - Vec2(chamfer, chamfer);
    return {{half.x, y, -inner.y}, {half.x, y, inner.y},   {inner.x, y, half.y},   {-inner.x, y, half.y},
            {-half.x, y, inner.y}, {-half.x, y, -inner.y}, {-inner.x, y, -half.y}, {inner.x, y, -half.y}};
}

/// The counter-clockwise polygon, with every edge moved inward by `inset`.
Ring InsetRing(std::span<const Vec2> polygon, float inset, float y) {
    constexpr float kSharpestMitre = 0.35f;
    // The left-hand normal of an edge, which points inward only if the polygon is
    // counter-clockwise.
    const auto inward = [](Vec2 from, Vec2 to) { return Vec2(from.y - to.y, to.x - from.x).Normalized(); };
    Ring ring;
    for (size_t i = 0, count = polygon.size(); i < count; ++i) {
        const Vec2 before = inward(polygon[(i + count - 1) % count], polygon[i]);
        const Vec2 after = inward(polygon[i], polygon[(i + 1) % count]);
        // Moves both edges at the corner by the full inset: normals (1, 0) and (0, 1) give the
        // mitre (1, 1). As a corner sharpens the divisor nears 0 and the point would shoot far
        // off, so the divisor has a floor.
        const Vec2 mitre = (before + after) / std::max(1 + Dot(before, after), kSharpestMitre);
        const Vec2 point = polygon[i] + mitre * inset;
        ring.emplace_back(point.x, y, point.y);
    }
    return ring;
}

/// Cuts a counter-clockwise polygon into triangles, one ear at a time.
std::vector<Face> Triangulate(std::span<const Vec2> polygon) {
    Face left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    const auto earAt = [&](size_t i) {
        return Face{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](const Face& ear) {
        const Vec2 a = polygon[ear[0]], b = polygon[ear[1]], c = polygon[ear[2]];
        // An ear turns left and has no remaining corner in it or on its edges. Positions are
        // compared instead of indices, so a second corner at the same place as one of the ear's
        // doesn't block it.
        return Cross2(b - a, c - b) > 0 && std::ranges::none_of(left, [&](int other) {
                   const Vec2 p = polygon[other];
                   return p != a && p != b && p != c && Cross2(b - a, p - a) >= 0 && Cross2(c - b, p - b) >= 0 &&
                          Cross2(a - c, p - c) >= 0;
               });
    };

    std::vector<Face> triangles;
    // Each pass removes one corner, so the loop ends for any input, and n corners give n - 2
    // triangles.
    while (left.size() >= 3) {
        // A polygon that crosses itself may have no ear: the last corner is cut regardless.
        size_t tip = 0;
        while (tip + 1 < left.size() && !isEar(earAt(tip))) ++tip;
        triangles.push_back(earAt(tip));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
    }
    return triangles;
}

/// Appends the (radius, y) points of a circle's arc, between two angles above the horizontal.
void AddArc(std::vector<Vec2>& profile, float radius, float y, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle = LerpUnclamped(from, to, Share(step, steps));
        // Rounding can take the cosine of a quarter turn just below 0, and a negative radius would
        // land on the far side of the axis.
        profile.emplace_back(std::max(0.0f, radius * std::cos(angle)), y + radius * std::sin(angle));
    }
}

}  // namespace

Polyhedron Polyhedron::Box(Vec3 size, float bevel) {
    const Vec2 half(size.x / 2, size.z / 2);
    const float top = size.y / 2;
    bevel = std::min(bevel, kMaxBevelShare * std::min({size.x, size.y, size.z}));
    if (bevel <= 0) return Loft(std::vector{ChamferedRectangle(half, 0, -top), ChamferedRectangle(half, 0, top)});
    const Vec2 end = half - Vec2(bevel, bevel);
    // The end rings have four corners and the middle ones eight, so the walls between them
    // alternate between sloping edges and the triangles that cut off the box's corners.
    return Loft(std::vector{ChamferedRectangle(end, 0, -top), ChamferedRectangle(half, bevel, bevel - top),
                            ChamferedRectangle(half, bevel, top - bevel), ChamferedRectangle(end, 0, top)});
}

Polyhedron Polyhedron::Cylinder(float radius, float length, float bevel, int sides) {
    const float top = length / 2;
    // A bevel as large as the radius closes both ends to a point.
    bevel = std::min({bevel, radius, kMaxBevelShare * length});
    if (bevel <= 0) return Lathe(std::vector<Vec2>{{radius, -top}, {radius, top}}, sides);
    return Lathe(
        std::vector<Vec2>{{radius - bevel, -top}, {radius, bevel - top}, {radius, top - bevel}, {radius - bevel, top}},
        sides);
}

Polyhedron Polyhedron::Capsule(float radius, float length, float taper, int sides) {
    const int steps = std::max(2, sides / 4);
    // The caps' centres never pass each other. Radius 0.5 and length 2 put them at -0.5 and 0.5;
    // with length 0.6 both are 0, and the result is a sphere 1 high, longer than was asked.
    const float lowerCentre = std::min(radius - length / 2, 0.0f);
    const float upperCentre = std::max(length / 2 - radius * taper, lowerCentre);
    std::vector<Vec2> profile;
    AddArc(profile, radius, lowerCentre, -kPi / 2, 0, steps);
    AddArc(profile, radius * taper, upperCentre, 0, kPi / 2, steps);
    return Lathe(profile, sides);
}

Polyhedron Polyhedron::Sphere(Vec3 radii, int sides) {
    std::vector<Vec2> profile;
    AddArc(profile, 1, 0, -kPi / 2, kPi / 2, std::max(2, sides / 2));
    Polyhedron sphere = Lathe(profile, sides);
    // Scaled only after the unit sphere is built, so that the poles close whatever the radii.
    for (Vec3& corner : sphere.corners) corner = corner * radii;
    return sphere;
}

Polyhedron Polyhedron::Lathe(std::span<const Vec2> profile, int sides) {
    std::vector<Ring> rings;
    for (const Vec2& point : profile) {
        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const Vec2 offset = OnCircle(side, sides) * point.x;
            ring.emplace_back(offset.x, point.y, offset.y);
        }
    }
    // A profile that ends where it began encloses the material by itself, like a torus, and has no
    // ends to cap.
    const bool isHoop = profile.front() == profile.back();
    return Loft(rings, !isHoop);
}

Polyhedron Polyhedron::Prism(std::span<const Vec2> outline, float height, float bevel) {
    std::vector<Vec2> polygon(outline.begin(), outline.end());
    polygon.erase(std::unique(polygon.begin(), polygon.end()), polygon.end());
    if (polygon.size() > 1 && polygon.front() == polygon.back()) polygon.pop_back();
    if (polygon.size() < 3) return {};
    float area = 0;
    // Twice the signed area, negative for a clockwise outline: (0,0), (0,1), (1,1), (1,0) sums to
    // -2 and is reversed, because InsetRing and Triangulate need the other direction.
    for (size_t i = 0; i < polygon.size(); ++i) area += Cross2(polygon[i], polygon[(i + 1) % polygon.size()]);
    if (area < 0) std::ranges::reverse(polygon);

    const float top = height / 2;
    bevel = std::clamp(bevel, 0.0f, kMaxBevelShare * std::abs(height));
    std::vector<Ring> rings{InsetRing(polygon, bevel, -top)};
    if (bevel > 0) {
        rings.push_back(InsetRing(polygon, 0, bevel - top));
        rings.push_back(InsetRing(polygon, 0, top - bevel));
    }
    rings.push_back(InsetRing(polygon, bevel, top));

    Polyhedron prism;
    const auto [lower, upper] = AddWalls(prism, rings);
    // Cut once, from the outline without its inset; the indices fit both caps because the rings
    // keep the polygon's order.
    for (const Face& triangle : Triangulate(polygon)) {
        AddFace(prism, {lower[triangle[0]], lower[triangle[1]], lower[triangle[2]]});
        AddFace(prism, {upper[triangle[2]], upper[triangle[1]], upper[triangle[0]]});
    }
    return prism;
}

Polyhedron Polyhedron::Tube(std::span<const Vec3> path, float startRadius, float endRadius, int sides) {
    std::vector<Vec3> points(path.begin(), path.end());
    // Neighbours that are equal would make a segment without a heading.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 2) return {};

    const size_t last = points.size() - 1;
    const auto heading = [&](size_t segment) { return (points[segment + 1] - points[segment]).Normalized(); };
    // Close to the vertical, the cross product with up would shrink towards 0. Neither choice has
    // to be exact, since the first ring projects and normalizes it.
    const bool startsUpright = std::abs(heading(0).y) > 0.99f;
    Vec3 across = startsUpright ? Vec3::Right() : Cross(heading(0), Vec3::Up());

    std::vector<Ring> rings;
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 before = heading(i == 0 ? 0 : i - 1);
        const Vec3 bisector = before + heading(std::min(i, last - 1));
        // Where the path turns straight back the two headings cancel out, and the earlier one
        // serves.
        const Vec3 along = bisector.Length() > kShortestVector ? bisector.Normalized() : before;
        // Carrying the cross-section along the path keeps it from twisting.
        const Vec3 carried = ProjectOnPlane(across, along);
        if (carried.Length() > kShortestVector) across = carried.Normalized();
        const Vec3 deep = Cross(across, along);
        // Spread by the count of points, not by distance: from 0.1 to 0.3 over three points, the
        // middle one gets 0.2 wherever it lies.
        const float radius = LerpUnclamped(startRadius, endRadius, Share(i, last));

        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const Vec2 offset = OnCircle(side, sides) * radius;
            ring.push_back(points[i] + across * offset.x + deep * offset.y);
        }
    }
    return Loft(rings);
}

Polyhedron Polyhedron::Grid(Vec2 size, int columns, int rows) {
    Polyhedron grid;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 point = Vec2(Share(column, columns) - 0.5f, Share(row, rows) - 0.5f) * size;
            grid.corners.emplace_back(point.x, 0, point.y);
            // Corners are numbered row by row, so the one in the next row is columns + 1 further.
            // With two columns the first face is {0, 3, 4, 1}, which names corners that are added
            // later.
            const int corner = row * (columns + 1) + column;
            if (row < rows && column < columns)
                grid.faces.push_back({corner, corner + columns + 1, corner + columns + 2, corner + 1});
        }
    }
    return grid;
}

Polyhedron Polyhedron::Disc(Vec2 size, int sides) {
    Polyhedron disc;
    Face& face = disc.faces.emplace_back();
    for (int side = 0; side < sides; ++side) {
        const Vec2 point = OnCircle(side, sides) * size / 2.0f;
        disc.corners.emplace_back(point.x, 0, point.y);
        // Counted backwards, because the circle's own order would face down.
        face.push_back(sides - 1 - side);
    }
    return disc;
}

void Polyhedron::Narrow(Vec2 taper, Vec2 lean) {
    const Vec2 range = HeightRange();
    // A flat solid would divide by 0 below; an empty one has an inverted range and stops here too.
    if (range.y <= range.x) return;
    for (Vec3& corner : corners) {
        // 0 at the bottom, 1 at the top. With a taper of 0.5 and a lean of 0.2, x = 1 becomes 0.7
        // at the top and 0.85 halfway up.
        const float share = (corner.y - range.x) / (range.y - range.x);
        corner.x = corner.x * LerpUnclamped(1.0f, taper.x, share) + lean.x * share;
        corner.z = corner.z * LerpUnclamped(1.0f, taper.y, share) + lean.y * share;
    }
}

void Polyhedron::Transform(const Mat4& matrix) {
    for (Vec3& corner : corners) corner = matrix.TransformPoint(corner);
    if (IsReflection(matrix))
        for (Face& face : faces) std::ranges::reverse(face);
}

Vec3 Polyhedron::AreaNormal(const Face& face) const {
    Vec3 sum;
    const Vec3 first = corners[face[0]];
    // A fan of triangles from the first corner, each adding twice its area: a unit square gives 1
    // + 1 = 2.
    for (size_t i = 2; i < face.size(); ++i) sum += Cross(corners[face[i - 1]] - first, corners[face[i]] - first);
    return sum;
}

Vec2 Polyhedron::HeightRange() const {
    Vec2 range(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
    for (const Vec3& corner : corners) range = {std::min(range.x, corner.y), std::max(range.y, corner.y)};
    return range;
}

}  // namespace engine
