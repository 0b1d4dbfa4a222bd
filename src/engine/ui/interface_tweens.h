/*
 * Offers ready-made tweens for the colour, opacity, fill and anchored position of interface
 * objects, so that callers need not write getters and setters themselves.
 */
#pragma once
#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Each of these also ends when its target is destroyed.

Tween TweenColor(const Tracked& owner, Ref<Graphic> target, Color to, float seconds);
Tween TweenFade(const Tracked& owner, Ref<Graphic> target, float alpha, float seconds);
Tween TweenFade(const Tracked& owner, Ref<CanvasGroup> target, float alpha, float seconds);
Tween TweenFill(const Tracked& owner, Ref<Image> target, float amount, float seconds);
Tween TweenAnchoredPosition(const Tracked& owner, Ref<RectTransform> target, Vec2 to, float seconds);
// Changes x alone and leaves y as it finds it, so it can run beside `TweenAnchoredY` on one
// target.
Tween TweenAnchoredX(const Tracked& owner, Ref<RectTransform> target, float to, float seconds);
Tween TweenAnchoredY(const Tracked& owner, Ref<RectTransform> target, float to, float seconds);

}  // namespace engine
