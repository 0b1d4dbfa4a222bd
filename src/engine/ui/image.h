#pragma once
#include "engine/ui/graphic.h"

namespace engine {

class Sprite;

/// A sprite, or without one a plain rectangle.
class Image final : public Graphic {
public:
    /// Where the part shown by the fill amount begins. The radial ones begin at the top.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

    static void Describe(Type<Image>& type);

    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }
    /// Whether a sprite's border, if it has one, is kept from stretching. It is at first.
    void SetSliced(bool sliced) { _sliced = sliced; }
    /// How large the border is drawn. It shrinks further when the rectangle is too small for it.
    float BorderScale() const { return _borderScale; }
    void SetBorderScale(float scale) { _borderScale = scale; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    Fill GetFill() const { return _fill; }
    void SetFill(Fill fill) { _fill = fill; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    void Paint(Painter& painter, const Rect& rect) override;

private:
    void PaintSprite(Painter& painter, const Rect& rect) const;

    Ref<Sprite> _sprite;
    bool _sliced = true;
    float _borderScale = 1;
    bool _preserveAspect = false;
    Fill _fill = Fill::FromLeft;
    float _fillAmount = 1;
};

}  // namespace engine
