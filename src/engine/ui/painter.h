#pragma once
#include <initializer_list>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

class Sprite;
struct Glyph;

/// What a graphic draws with, in its object's own space.
class Painter {
public:
    /// The points on the side of `through` that `inward` points to.
    struct HalfPlane {
        Vec2 through, inward;
    };

    virtual void DrawRect(const Rect& area, Color color) = 0;
    /// Stretches `part` of a sprite (in fractions, from its lower left) over `area`. The sprite is
    /// kept sharp enough to be shown at `magnification` times its own size.
    virtual void DrawSprite(const Rect& area, const Sprite& sprite, const Rect& part, Vec2 magnification,
                            Color color) = 0;
    /// `swelling` moves the glyph's edge outward, in ems.
    virtual void DrawGlyph(Glyph& glyph, Vec2 pen, float size, float swelling, Color color) = 0;

    /// From now on this graphic draws only what lies in all of these, which are two at most.
    virtual void Mask(std::initializer_list<HalfPlane> halfPlanes) = 0;

protected:
    ~Painter() = default;
};

}  // namespace engine
