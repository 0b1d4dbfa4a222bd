#pragma once
#include "engine/ui/atlas.h"
#include "engine/ui/painter.h"

namespace engine {

/// Gathers graphics into as few draws as it can: sprites and glyphs share one atlas and one shader.
class BatchPainter final : public Painter {
public:
    BatchPainter();

    /// How the next flushes get from the world to clip space, and whether the scene may hide what they draw.
    void SetView(const Mat4& viewProjection, bool depthTested);
    /// `density` is how many pixels of the picture one unit of the graphic's space covers.
    void BeginGraphic(const Mat4& toWorld, float density, Color tint);
    /// Draws what has been gathered.
    void Flush();

    void DrawRect(const Rect& area, Color color) override;
    void DrawSprite(const Rect& area, const Sprite& sprite, const Rect& part, Vec2 magnification, Color color) override;
    void DrawGlyph(Glyph& glyph, Vec2 pen, float size, float swelling, Color color) override;
    void Mask(std::initializer_list<HalfPlane> halfPlanes) override { _mask.assign(halfPlanes); }

private:
    struct Vertex {
        Vec3 position;
        Vec2 texel;
        float edge;                    ///< The distance field's value at a glyph's edge; 0 for a sprite.
        std::array<uint8_t, 4> color;  ///< Premultiplied.
        Rect limits;  ///< The picture's place: pixels that a quad only partly covers would sample beyond it.
    };

    /// Where a picture is in the atlas; `make` gives its bitmap when it isn't there.
    template <class Make>
    Rect PlaceOf(uint64_t key, Make make);
    void AddQuad(const Rect& area, const Rect& place, const Rect& part, float edge, Color color);
    void CutPolygon(const HalfPlane& halfPlane);

    gl::Program _program;
    gl::Geometry _geometry;
    Atlas _atlas;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;

    Mat4 _viewProjection;
    bool _depthTested = false;
    Mat4 _toWorld;
    float _density = 1;
    Color _tint;
    std::vector<HalfPlane> _mask;
    std::vector<Vec2> _polygon, _uncut;  ///< Members only to keep their memory.
};

}  // namespace engine
