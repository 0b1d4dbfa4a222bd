/*
 * Paints the particle shapes from formulas into a row of square cells, in the order of the enum,
 * so a shape's value is also its cell's number. `PlaceInAtlas` finds the same cells again, and
 * both rely on the same margin.
 */
#include "engine/render/particle_atlas.h"

#include "engine/render/mesh_data.h"

namespace engine {
namespace {

// Counts on `Flame` being the last shape.
constexpr int kShapeCount = static_cast<int>(ParticleShape::Flame) + 1;
constexpr int kCellSize = 128;
constexpr float kMargin = 1.12f;  // A cell is this much wider than its shape, so that mipmaps don't bleed.

struct Texel {
    float alpha;
    float brightness = 1;
};

/// Opaque where `depth` is positive, with an edge that is `softness` wide.
float Edge(float depth, float softness = 0.04f) { return Clamp01(depth / softness); }

/// A cloud of round lobes, lit from above.
Texel Puff(Vec2 p) {
    constexpr std::array<Vec3, 6> kLobes = {{{0, 0, 0.68f},
                                             {0.45f, 0.25f, 0.46f},
                                             {-0.1f, 0.52f, 0.44f},
                                             {-0.52f, 0.05f, 0.45f},
                                             {-0.2f, -0.48f, 0.42f},
                                             {0.4f, -0.38f, 0.43f}}};
    float depth = -1;
    // The deepest lobe decides, which joins the circles into one outline.
    for (const Vec3& lobe : kLobes) depth = std::max(depth, lobe.z - Distance(p, lobe.XY()));
    // The brightness is 0.8 at the bottom, where y is -1, and reaches 1 at a y of two thirds.
    return {Edge(depth, 0.12f), Lerp(0.8f, 1.0f, p.y * 0.6f + 0.6f)};
}

/// `p` runs from -1 to 1, with y up.
Texel Sample(ParticleShape shape, Vec2 p) {
    const float radius = p.Length();
    const float x = std::abs(p.x), y = std::abs(p.y);
    switch (shape) {
        case ParticleShape::Glow:
            return {SmoothStep(0, 1, 1 - radius) * Clamp01(1.3f - radius)};
        case ParticleShape::Disc:
            return {Edge(1 - radius)};
        case ParticleShape::Puff:
            return Puff(p);
        case ParticleShape::Square:
            return {Edge(1 - std::max(x, y))};
        case ParticleShape::Shard:
            // The smaller of two depths: above a slanted base, and between sides that meet at y =
            // 1. A line near the middle parts a darker facet from a lighter one.
            return {Edge(std::min(p.y + 0.7f - p.x * 0.3f, (1 - p.y) * 0.5f - x)), p.x > p.y * 0.2f ? 0.8f : 1.0f};
        case ParticleShape::Star:
            // Four points with hollow sides: along an axis it reaches 1, but on the diagonal only
            // x = y = 0.25.
            return {Edge(1 - std::sqrt(x) - std::sqrt(y), 0.1f)};
        case ParticleShape::Ring:
            // Fades in from a radius of 0.62, is full at 0.95 and ends at 1.
            return {Edge(1 - radius) * SmoothStep(0, 1, (radius - 0.62f) / 0.33f)};
        case ParticleShape::Flame:
            // The margin takes y beyond 1, where the root would be of a negative number.
            return {y < 1 ? Edge(0.9f * std::sqrt(1 - y * y) * std::pow((1 - p.y) / 2, 0.6f) - x, 0.15f) : 0};
    }
    return {0};
}

}  // namespace

Bitmap PaintParticleAtlas() {
    Bitmap atlas(kShapeCount * kCellSize, kCellSize);
    const auto fromCentre = [](int pixel) {
        // Measured at the pixel's middle: pixels 0 and 127 give about -1.11 and 1.11.
        return ((static_cast<float>(pixel) + 0.5f) / kCellSize * 2 - 1) * kMargin;
    };
    auto byte = atlas.bytes.begin();
    for (int y = 0; y < atlas.height; ++y) {
        for (int x = 0; x < atlas.width; ++x) {
            // Column 300 is pixel 44 of cell 2. Rows count downwards, hence the minus.
            const Texel texel = Sample(ParticleShape(x / kCellSize), {fromCentre(x % kCellSize), -fromCentre(y)});
            byte = std::fill_n(byte, 3, ToByte(texel.brightness));
            *byte++ = ToByte(texel.alpha);
        }
    }
    return atlas;
}

Rect PlaceInAtlas(ParticleShape shape) {
    const Vec2 center((static_cast<float>(shape) + 0.5f) / kShapeCount, 0.5f);
    // Leaves the margin out, so that a quad spans just the shape's -1 to 1.
    const Vec2 half = Vec2(0.5f / kShapeCount, 0.5f) / kMargin;
    return {center - half, center + half};
}

}  // namespace engine
