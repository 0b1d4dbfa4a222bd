/*
 * Each tween here drives one property of an interface object, through a getter that reads it and a
 * setter that writes each new value. The public functions only choose that pair, and
 * `TweenProperty` binds it to the target and ends the tween with the target as well as with the
 * owner. The one-axis tweens go through `TweenAnchoredAxis`, which builds its pair for a single
 * coordinate.
 */
#include "engine/ui/interface_tweens.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

/// `get` and `set` take the target first.
template <class Target, class Get, class Set, class Value>
Tween TweenProperty(const Tracked& owner, Ref<Target> target, Get get, Set set, Value to, float seconds) {
    // The lambdas run long after this call returns, so they copy this plain pointer and use it
    // unchecked. That holds only because of `EndWith` below. `target` must not be empty here.
    Target* const pointer = &*target;  // The tween ends with it.
    // `std::invoke` accepts a member function pointer as well as a lambda, so callers can pass
    // either.
    return TweenValue(
               owner, [=] { return std::invoke(get, *pointer); },
               [=](Value value) { std::invoke(set, *pointer, value); }, to, seconds)
        .EndWith(*target);
}

template <int Axis>
Tween TweenAnchoredAxis(const Tracked& owner, Ref<RectTransform> target, float to, float seconds) {
    const auto get = [](RectTransform& rect) { return rect.AnchoredPosition()[Axis]; };
    // Reads the position again at each step and replaces one coordinate, so another tween can move
    // the other axis meanwhile.
    const auto set = [](RectTransform& rect, float value) {
        Vec2 position = rect.AnchoredPosition();
        position[Axis] = value;
        rect.SetAnchoredPosition(position);
    };
    return TweenProperty(owner, target, get, set, to, seconds);
}

}  // namespace

Tween TweenColor(const Tracked& owner, Ref<Graphic> target, Color to, float seconds) {
    return TweenProperty(owner, target, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween TweenFade(const Tracked& owner, Ref<Graphic> target, float alpha, float seconds) {
    // Alpha is only a part of what `GetColor` returns, so the getter needs a lambda while the
    // setter doesn't.
    const auto get = [](Graphic& graphic) { return graphic.GetColor().a; };
    return TweenProperty(owner, target, get, &Graphic::SetAlpha, alpha, seconds);
}

Tween TweenFade(const Tracked& owner, Ref<CanvasGroup> target, float alpha, float seconds) {
    return TweenProperty(owner, target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween TweenFill(const Tracked& owner, Ref<Image> target, float amount, float seconds) {
    return TweenProperty(owner, target, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween TweenAnchoredPosition(const Tracked& owner, Ref<RectTransform> target, Vec2 to, float seconds) {
    return TweenProperty(owner, target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to,
                         seconds);
}

Tween TweenAnchoredX(const Tracked& owner, Ref<RectTransform> target, float to, float seconds) {
    return TweenAnchoredAxis<0>(owner, target, to, seconds);
}

Tween TweenAnchoredY(const Tracked& owner, Ref<RectTransform> target, float to, float seconds) {
    return TweenAnchoredAxis<1>(owner, target, to, seconds);
}

}  // namespace engine
