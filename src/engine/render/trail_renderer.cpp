/*
 * Remembers where the object has lately been and draws a ribbon through those places that narrows
 * with age. Points are added and dropped after each frame, oldest first in the list, and the quads
 * are built from them for a given eye.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/particle_atlas.h"
#include "engine/render/quad_batch.h"
#include "engine/render/render_world.h"

namespace engine {
namespace {
constexpr size_t kMostPoints = 64;
}

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Base<Renderer>()
        .Field<&TrailRenderer::_time>("time")
        .Field<&TrailRenderer::_width>("width")
        .Field<&TrailRenderer::_color>("color")
        .Field<&TrailRenderer::_additive>("additive")
        .Field<&TrailRenderer::_minVertexDistance>("minVertexDistance");
}

// The list never outgrows this, since a full one loses its oldest point before it gains another.
void TrailRenderer::Wake() { _points.reserve(kMostPoints); }
void TrailRenderer::Join() { Use<RenderWorld>().trails.push_back(this); }
void TrailRenderer::Leave() { std::erase(Use<RenderWorld>().trails, this); }

void TrailRenderer::OnDisabled() {
    Renderer::OnDisabled();
    // Otherwise a trail enabled again elsewhere could stretch from its old place to the new one.
    Clear();
}

void TrailRenderer::AfterFrame() {
    // Comes before the distance check, so that the trail of an object at rest still runs out.
    std::erase_if(_points, [this](const Point& point) { return Time::Now() - point.time > _time; });
    const Vec3 here = Object().Position();
    if (!_points.empty() && Distance(_points.back().position, here) < _minVertexDistance) return;
    if (_points.size() == kMostPoints) _points.erase(_points.begin());
    _points.push_back({here, Time::Now()});
}

Bounds TrailRenderer::WorldBounds() const {
    // The ribbon starts at the object itself, which may have moved since the last point.
    Bounds bounds{Object().Position(), Object().Position()};
    for (const Point& point : _points) bounds = bounds.Including(point.position);
    return bounds;
}

void TrailRenderer::AddQuads(QuadBatch& batch, Vec3 eye) const {
    const Rect glow = PlaceInAtlas(ParticleShape::Glow);
    const auto edgesAt = [&](const Point& point, Vec3 along) {
        const float age = InverseLerp(0, _time, Time::Now() - point.time);
        // At right angles to both the path and the line of sight, so the ribbon faces the eye.
        // With a width of 0.4 and a time of 2, a point 0.5 seconds old has age 0.25 and reaches
        // 0.15 to each side.
        const Vec3 side = Cross(along, point.position - eye).Normalized() * (_width * (1 - age) / 2);
        const Color color = QuadBatch::Premultiplied(_color.Evaluate(age), _additive ? 1 : 0);
        return std::array<QuadVertex, 2>{{{point.position - side, {glow.min.x, glow.Center().y}, color},
                                          {point.position + side, {glow.max.x, glow.Center().y}, color}}};
    };

    Point ahead{Object().Position(), Time::Now()};
    std::optional<std::array<QuadVertex, 2>> front;
    for (auto point = _points.rbegin(); point != _points.rend(); ++point) {
        const Vec3 along = ahead.position - point->position;
        // Points that coincide give no direction; `ahead` stays, and the next older point is
        // joined to it.
        if (along.Length() < kShortestVector) continue;
        if (!front) front = edgesAt(ahead, along);
        const auto back = edgesAt(*point, along);
        batch.Add({(*front)[0], (*front)[1], back[1], back[0]});
        // Neighbouring quads share this edge, which leaves no gap at a bend.
        front = back;
        ahead = *point;
    }
}

}  // namespace engine
