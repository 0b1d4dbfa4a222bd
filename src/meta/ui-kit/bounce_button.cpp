/*
 * Builds a button out of child layers and animates it from pointer events. The layers are made on
 * first need, by waking or by an earlier call that colours or disables the button. Press, release
 * and click arrive through the event trigger, which `ValidateInteractable` switches along with the
 * colours. The idle breathing, the sinking and the springing back share one scale, so a touch
 * pauses the first and replaces the others. Breathing resumes by a delayed call after a release or
 * click.
 */
#include "meta/ui-kit/bounce_button.h"

#include "engine/render/sprite.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_tweens.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_handler.h"
#include "foundation/shell/vibration.h"

namespace Usable::BounceButton::Scripts {
namespace {

constexpr float kSunkScale = 0.95f;
constexpr float kPressSeconds = 0.1f;
constexpr float kRestSeconds = 1;  // Between breaths, and after a touch.
constexpr float kBreathSeconds = 0.3f;

}  // namespace

void BounceButton::ColorSet::Describe(engine::Type<ColorSet>& type) {
    type.Field<&ColorSet::face>("face").Field<&ColorSet::outline>("outline");
}

void BounceButton::RectImageGroup::ChangeColor(engine::Color color) const {
    if (image) image->SetColor(color);
}

void BounceButton::RectImageGroup::ChangeSprite(engine::Ref<engine::Sprite> sprite) const {
    if (!image || !sprite) return;
    image->SetSprite(sprite);
    image->SetSliced(true);
}

void BounceButton::RectImageGroup::ChangeSpriteFill(float fill) const {
    // A fill of 0 or less is ignored, which also avoids a division by zero; a fill of 2 gives a
    // border scale of 0.5.
    if (image && fill > 0) image->SetBorderScale(1 / fill);
}

void BounceButton::RectImageGroup::SetOrder(int order) const {
    // An index past the last child is ignored; layers made in the order 0 to 3 find enough
    // children.
    if (order < rect->Object().Parent()->ChildCount()) rect->Object().SetSiblingIndex(order);
}

void BounceButton::RectImageGroup::Destroy() {
    if (rect) rect->Object().Destroy();
    *this = {};
}

void BounceButton::Describe(engine::Type<BounceButton>& type) {
    type.Field<&BounceButton::faceOnly>("faceOnly")
        .Field<&BounceButton::outlineOffset>("outlineOffset")
        .Field<&BounceButton::shadowOffset>("shadowOffset")
        .Field<&BounceButton::outlineWidth>("outlineWidth")
        .Field<&BounceButton::faceColor>("faceColor")
        .Field<&BounceButton::outlineColor>("outlineColor")
        .Field<&BounceButton::shadowColor>("shadowColor")
        .Field<&BounceButton::sprite>("sprite")
        .Field<&BounceButton::fillAmount>("fillAmount")
        .Field<&BounceButton::useReaction>("useReaction")
        .Field<&BounceButton::interactable>("interactable")
        .Field<&BounceButton::onClicked>("onClicked")
        .Field<&BounceButton::onPressed>("onPressed")
        .Field<&BounceButton::onReleased>("onReleased")
        .Operation<&BounceButton::Enable>("Enable")
        .Operation<&BounceButton::Disable>("Disable")
        .Operation<&BounceButton::SetInteractable>("SetInteractable")
        .Operation<&BounceButton::ValidateInteractable>("ValidateInteractable")
        .Operation<&BounceButton::Click>("Click")
        .Operation<&BounceButton::ChangeOutlineWidth>("ChangeOutlineWidth");
}

void BounceButton::Wake() {
    CreateLayers();
    if (!interactable) ValidateInteractable();
}

void BounceButton::Start() {
    _currentColorSet = {faceColor, outlineColor};
    // The rest position for `MoveUp` and `MoveDown`, so those belong after the start.
    _initialPosition = engine::RectTransform::Of(Object()).AnchoredPosition();
    Relax();
    _eventTrigger->onDown.Add(this, &BounceButton::OnPress);
    _eventTrigger->onUp.Add(this, &BounceButton::OnUp);
    _eventTrigger->onClick.Add(this, &BounceButton::OnClick);
}

void BounceButton::Enable() {
    interactable = true;
    ValidateInteractable();
}

void BounceButton::Disable() {
    interactable = false;
    ValidateInteractable();
}

void BounceButton::ValidateInteractable() {
    CreateLayers();
    _eventTrigger->SetEnabled(interactable);
    if (interactable) return ChangeColor(_currentColorSet);
    ChangeColor(inactiveFaceColor, inactiveBackgroundColor);
    // A disabled trigger reports no release, so a button that is held down is brought back to full
    // size here; this also pauses the breathing.
    PlayScale(_upSequenceAnimation, 1);
}

void BounceButton::ChangeColor(const ColorSet& colors) {
    CreateLayers();
    _outline.ChangeColor(colors.outline);
    _face.ChangeColor(colors.face);
}

void BounceButton::ChangeOutlineWidth(float width) {
    outlineWidth = std::max(width, 0.0f);
    CreateLayers();
    ValidateLayers();
}

engine::Tween BounceButton::Scale(float value, float duration, engine::Ease ease) {
    return engine::TweenScale(*this, Object(), value, duration).SetEase(ease);
}

engine::Tween BounceButton::ScaleShadow(float value, float duration, engine::Ease ease) {
    return engine::TweenScale(*this, _shadow.rect->Object(), value, duration).SetEase(ease);
}

engine::Tween BounceButton::MoveUp(float value, float duration, engine::Ease ease) {
    // Measured from the rest position, not the present one: at a rest height of 100, `MoveUp(20)`
    // goes to 120 however often it is called.
    const engine::Vec2 position = _initialPosition + engine::Vec2(0, value);
    return engine::TweenAnchoredPosition(*this, engine::RectTransform::Of(Object()), position, duration).SetEase(ease);
}

// Also called before waking: views colour and disable their buttons while these are still hidden.
void BounceButton::CreateLayers() {
    // The trigger must be set before `ValidateLayers` runs: that calls `ChangeColor`, which comes
    // back here and would otherwise recurse without end.
    if (_eventTrigger) return;
    CreateShadow();
    CreateBack();
    CreateFace();
    CreateEventTrigger();
    ValidateLayers();
}

void BounceButton::CreateEventTrigger() {
    CreateLayer(_eventTriggerGroup, "EventTrigger", 3);
    engine::SceneObject& target = _eventTriggerGroup.rect->Object();
    _eventTrigger = target.Get<engine::EventTrigger>();
    if (!_eventTrigger) _eventTrigger = target.Add<engine::EventTrigger>();
}

// The names are reserved among the button's children: a child already called `Face` is taken as
// that layer, and keeps its own layout settings.
void BounceButton::CreateLayer(RectImageGroup& layer, const char* name, int order) {
    // A copy of a live button already has its layers.
    engine::Ref<engine::SceneObject> object = Object().Find(name);
    if (!object) {
        object = engine::SceneObject::Create(name, Object());
        object->SetLayer(Object().Layer());
        object->Add<engine::LayoutElement>().ignoreLayout = true;
    }
    layer.rect = engine::RectTransform::Of(*object);
    layer.image = object->Get<engine::Image>();
    if (!layer.image) layer.image = object->Add<engine::Image>();
    layer.SetOrder(order);
}

void BounceButton::ValidateLayers() {
    // A negative margin reaches outside the button: with an offset of 70 the shadow keeps its
    // height and lies 70 pixels lower, while the outline at 30 keeps its top and grows 30
    // downwards.
    _shadow.rect->SetMargins({.bottom = -shadowOffset, .top = shadowOffset});
    _outline.rect->SetMargins({.bottom = -outlineOffset});
    _face.rect->SetMargins({outlineWidth, outlineWidth, outlineWidth, outlineWidth});
    for (const RectImageGroup* layer : {&_shadow, &_outline, &_face}) {
        layer->ChangeSprite(sprite);
        layer->ChangeSpriteFill(fillAmount);
        layer->rect->Object().SetActive(layer == &_face || !faceOnly);
    }
    _currentColorSet = {faceColor, outlineColor};
    ChangeColor(_currentColorSet);
    _shadow.ChangeColor(shadowColor);
    // The trigger's layer lies over the face and has to be see-through.
    _eventTriggerGroup.ChangeColor(engine::Color::Clear());
}

void BounceButton::OnPress() {
    onPressed.Raise();
    Vibration::VibrateEasy();
    _shadow.rect->Object().SetLocalScale(engine::Vec3::One());
    // The sinking starts from full size, even if a breath was halfway.
    Object().SetLocalScale(engine::Vec3::One());
    // A listener that has disabled the button has also taken away the release that would raise it again.
    if (_eventTrigger->IsActiveAndEnabled()) PlayScale(_pressSequenceAnimation, kSunkScale);
    // A pending `Relax` from the last touch would start the breathing under the finger.
    CancelDelayedCalls();
}

void BounceButton::OnUp() {
    onReleased.Raise();
    PlayScale(_upSequenceAnimation, 1);
    RelaxLater();
}

void BounceButton::Click() {
    if (_eventTrigger && _eventTrigger->IsActiveAndEnabled()) OnClick();
}

void BounceButton::OnClick() {
    onClicked.Raise();
    RelaxLater();
}

void BounceButton::Relax() {
    // Tested when the delay ends, so a button disabled meanwhile stays still.
    if (!useReaction || !interactable) return;
    // Built once and then restarted from its opening pause. With the delay in `RelaxLater` the
    // first breath comes 2 seconds after a touch; one cycle lasts 1 + 0.225 + 0.225 = 1.45
    // seconds.
    if (_relaxSequenceAnimation) return _relaxSequenceAnimation.Restart();
    _relaxSequenceAnimation = engine::Sequence(*this)
                                  .AppendInterval(kRestSeconds)
                                  .Append(Scale(kSunkScale, _timeMult * kBreathSeconds, engine::Ease::InOutSine))
                                  .Append(Scale(1, _timeMult * kBreathSeconds, engine::Ease::InOutSine))
                                  .SetLoops(engine::kEndlessLoops);
}

void BounceButton::RelaxLater() {
    CallLater(kRestSeconds, [this] { Relax(); });
}

void BounceButton::PlayScale(engine::Tween& animation, float scale) {
    // Paused and not killed, because `Relax` restarts the same sequence.
    _relaxSequenceAnimation.Pause();
    // Both kills come before the assignment, as `animation` is one of these two and the new tween
    // mustn't be killed.
    _pressSequenceAnimation.Kill();
    _upSequenceAnimation.Kill();
    animation = Scale(scale, kPressSeconds, engine::Ease::OutSine);
}

}  // namespace Usable::BounceButton::Scripts
