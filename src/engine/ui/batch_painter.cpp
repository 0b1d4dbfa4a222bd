/*
 * Turns rectangles, sprites and glyphs into textured quads and draws them together. Each is given
 * a place in the atlas, where its picture is made if missing; `AddQuad` then cuts the quad by the
 * mask and stores it in world space with its final colour, so graphics with different transforms,
 * tints and masks can share a draw. Quads gather until `Flush`, which also runs when the atlas is
 * full. `BeginGraphic` comes before a graphic's quads.
 */
#include "engine/ui/batch_painter.h"

#include "engine/render/sprite.h"
#include "engine/ui/typeface.h"

namespace engine {
namespace {

// The locations follow the order of the attribute list in the constructor.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texelIn;
layout(location = 2) in float edgeIn;
layout(location = 3) in vec4 colorIn;
layout(location = 4) in vec4 limitsIn;
uniform mat4 viewProjection;
out vec2 texel;
flat out float edge;
flat out vec4 color;
flat out vec4 limits;
void main() {
    texel = texelIn;
    edge = edgeIn;
    color = colorIn;
    limits = limitsIn;
    gl_Position = viewProjection * vec4(position, 1.0);
})";

// For a glyph, the field's difference from `edge` is turned into pixels, which gives a soft edge
// one pixel wide: 0.5 on the line, 1 from half a pixel inside. The derivative is that of the
// unclamped coordinate, since the clamped one stands still beyond the limits. An `edge` of 0 marks
// a sprite.
constexpr const char* kFragmentShader = R"(
uniform sampler2D atlas;
uniform float fieldSpan;
in vec2 texel;
flat in float edge;
flat in vec4 color;
flat in vec4 limits;
out vec4 result;
void main() {
    vec4 sampled = texture(atlas, clamp(texel, limits.xy, limits.zw));
    float coverage = clamp((sampled.a - edge) * fieldSpan / length(dFdx(texel)) + 0.5, 0.0, 1.0);
    result = color * (edge > 0.0 ? vec4(coverage) : sampled);
})";

/// Texture coordinates over which a distance field runs from 0 to 1.
constexpr float kFieldSpan = 2.0f * DistanceField::kReach / Atlas::kSide;
constexpr float kWidestSwelling = 1.0f / 6;  // Ems: a little inside the field's reach.

constexpr Rect kWhole = {{0, 0}, {1, 1}};

// Sprites are rasterised at powers of two times their own size, so that an animation needs few versions.
constexpr int kSmallestPower = -4;
constexpr int kLargestPower = 2;
constexpr int kLongestSpriteSide = 1024;
constexpr float kTolerableBlur = 1.1f;

int PowerFor(float magnification) {
    // Rounds up, so that below the largest power a sprite is stretched by at most 1.1: a
    // magnification of 1 gives power 0, while 1.2 gives log2(1.09), rounded up to 1.
    return Clamp(CeilToInt(std::log2(magnification / kTolerableBlur)), kSmallestPower, kLargestPower);
}

// Glyphs are keyed by their addresses, which are even.
constexpr uint64_t kWhiteKey = 0;
uint64_t KeyOf(const Glyph& glyph) { return reinterpret_cast<uintptr_t>(&glyph); }
uint64_t KeyOf(const Sprite& sprite, int powerX, int powerY) {
    const Handle handle = sprite.Identity();
    // Bit 0 tells sprites from glyphs and the white texel. Each power, counted from -4, is 0 to 6
    // and fits three bits; the slot has the 25 bits from there up to the generation. Two powers of
    // 0 give 4 << 4 | 4 << 1 | 1 = 73 in the low bits.
    return uint64_t{handle.generation} << 32 | handle.slot << 7 | (powerX - kSmallestPower) << 4 |
           (powerY - kSmallestPower) << 1 | 1;
}

Bitmap Rasterized(const Sprite& sprite, int powerX, int powerY) {
    const auto side = [](float own, int power) {
        // A side of 600 at power 2 would be 2400 and becomes 1024, which an empty atlas can hold.
        return Clamp(RoundToInt(std::ldexp(own, power)), 1, kLongestSpriteSide);
    };
    Bitmap bitmap = sprite.Rasterize(side(sprite.Size().x, powerX), side(sprite.Size().y, powerY));
    bitmap.Premultiply();
    return bitmap;
}

Bitmap FromAlphas(int width, int height, std::span<const uint8_t> alphas) {
    Bitmap bitmap(width, height);
    // All four channels get the alpha, which makes premultiplied white: bytes 4 to 7 come from
    // `alphas[1]`.
    for (size_t i = 0; i < bitmap.bytes.size(); ++i) bitmap.bytes[i] = alphas[i / 4];
    return bitmap;
}

uint8_t ToByte(float channel) {
    // The clamp keeps it from being negative, where adding a half before truncating rounds to nearest.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

}  // namespace

BatchPainter::BatchPainter()
    : _program(kVertexShader, kFragmentShader),
      _geometry(sizeof(Vertex), {{3, GL_FLOAT, false, offsetof(Vertex, position)},
                                 {2, GL_FLOAT, false, offsetof(Vertex, texel)},
                                 {1, GL_FLOAT, false, offsetof(Vertex, edge)},
                                 {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color)},
                                 {4, GL_FLOAT, false, offsetof(Vertex, limits)}}) {}

// Doesn't draw what has been gathered, so quads meant for the old view need a `Flush` first.
void BatchPainter::SetView(const Mat4& viewProjection, bool depthTested) {
    _viewProjection = viewProjection;
    _depthTested = depthTested;
}

void BatchPainter::BeginGraphic(const Mat4& toWorld, float density, Color tint) {
    _toWorld = toWorld;
    _density = density;
    _tint = tint;
    _mask.clear();
}

void BatchPainter::Flush() {
    if (_indices.empty()) return;
    (_depthTested ? glEnable : glDisable)(GL_DEPTH_TEST);
    // Without depth writes, quads in one plane don't hide each other, and later ones blend over
    // earlier ones.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    _program.Use();
    _program.Set("viewProjection", _viewProjection);
    _program.Set("fieldSpan", kFieldSpan);
    _atlas.Bind();
    _geometry.Upload(_vertices, _indices, GL_STREAM_DRAW);
    _geometry.Draw(0, _indices.size());
    _vertices.clear();
    _indices.clear();
}

template <class Make>
Rect BatchPainter::PlaceOf(uint64_t key, Make make) {
    if (const std::optional<Rect> known = _atlas.Find(key)) return *known;
    const Bitmap picture = make();
    if (const std::optional<Rect> added = _atlas.Add(key, picture)) return *added;
    // Full: what is still in use comes back as it is drawn.
    Flush();
    // Only after the flush, as the gathered vertices point to the old places.
    _atlas.Clear();
    return _atlas.Add(key, picture).value();
}

void BatchPainter::DrawRect(const Rect& area, Color color) {
    constexpr uint8_t kOpaque[] = {255};
    AddQuad(area, PlaceOf(kWhiteKey, [&] { return FromAlphas(1, 1, kOpaque); }), kWhole, 0, color);
}

void BatchPainter::DrawSprite(const Rect& area, const Sprite& sprite, const Rect& part, Vec2 magnification,
                              Color color) {
    const int x = PowerFor(magnification.x * _density), y = PowerFor(magnification.y * _density);
    AddQuad(area, PlaceOf(KeyOf(sprite, x, y), [&] { return Rasterized(sprite, x, y); }), part, 0, color);
}

void BatchPainter::DrawGlyph(Glyph& glyph, Vec2 pen, float size, float swelling, Color color) {
    const DistanceField& field = glyph.Field();
    if (field.values.empty()) return;
    const Rect place = PlaceOf(KeyOf(glyph), [&] { return FromAlphas(field.width, field.height, field.values); });
    // The place runs between texel centres, so the box is drawn in by half a texel on each side to
    // match.
    const Vec2 halfTexel = Vec2::One() * (0.5f / DistanceField::kTexelsPerEm);
    const Rect area{pen + (field.box.min + halfTexel) * size, pen + (field.box.max - halfTexel) * size};
    const float reach = static_cast<float>(DistanceField::kReach) / DistanceField::kTexelsPerEm;
    // Without swelling the edge is at 0.5; swelling by half the reach lowers it to 0.25, which
    // widens the glyph. The cap keeps it above 0, which would mean a sprite.
    AddQuad(area, place, kWhole, 0.5f - 0.5f * std::min(swelling, kWidestSwelling) / reach, color);
}

void BatchPainter::AddQuad(const Rect& area, const Rect& place, const Rect& part, float edge, Color color) {
    const Vec2 size = area.Size();
    // Also keeps the divisions by the size below from meeting a zero.
    if (size.x <= 0 || size.y <= 0) return;
    _polygon.assign({area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}});
    for (const HalfPlane& halfPlane : _mask) CutPolygon(halfPlane);

    const Color c = color * _tint;
    const std::array bytes = {ToByte(c.r * c.a), ToByte(c.g * c.a), ToByte(c.b * c.a), ToByte(c.a)};
    const Vec2 partPerUnit = part.Size() * Vec2(1 / size.x, 1 / size.y);
    const auto first = static_cast<uint32_t>(_vertices.size());
    for (const Vec2 corner : _polygon) {
        const Vec2 fraction = part.min + (corner - area.min) * partPerUnit;
        // Fractions count from the bottom and the atlas from the top, so `area.min` gets the
        // bottom left texel.
        const Vec2 texel = place.min + place.Size() * Vec2(fraction.x, 1 - fraction.y);
        _vertices.push_back({_toWorld.TransformPoint(Vec3(corner)), texel, edge, bytes, place});
    }
    // A fan is enough, because a convex polygon stays convex when cut: four corners give 0 1 2 and
    // 0 2 3, and fewer than three give nothing.
    for (uint32_t i = 2; i < _polygon.size(); ++i) _indices.insert(_indices.end(), {first, first + i - 1, first + i});
}

void BatchPainter::CutPolygon(const HalfPlane& halfPlane) {
    _uncut.swap(_polygon);
    _polygon.clear();
    for (size_t i = 0; i < _uncut.size(); ++i) {
        const Vec2 from = _uncut[i], to = _uncut[(i + 1) % _uncut.size()];
        const float fromDepth = Dot(from - halfPlane.through, halfPlane.inward);
        const float toDepth = Dot(to - halfPlane.through, halfPlane.inward);
        if (fromDepth >= 0) _polygon.push_back(from);
        // An edge from depth 3 to depth -1 is cut at 3 / 4 of its length. The divisor can't be
        // zero, as only one of the two depths is negative.
        if ((fromDepth >= 0) != (toDepth >= 0)) _polygon.push_back(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
    }
}

}  // namespace engine
