/*
 * Two counters redraw themselves when the case or key manager raises its change event. Both
 * subscribe while enabled and unsubscribe when disabled, so a hidden counter hears nothing. The
 * key counter also reads the current number whenever it is enabled, while the case counter reads
 * it once, a frame after its start, and then relies on the event.
 */
#include "meta/cases/count_views.h"

#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"
#include "meta/cases/case_manager.h"
#include "meta/cases/case_opening.h"

namespace {

constexpr float kBounceScale = 1.5f;
constexpr float kBounceSeconds = 1;
constexpr float kShakeAngle = 25;
constexpr float kShakeStepSeconds = 0.1f;
constexpr float kShakePauseSeconds = 1.5f;

}  // namespace

void CaseCountView::Describe(engine::Type<CaseCountView>& type) {
    type.Field<&CaseCountView::_pingObject>("_pingObject")
        .Required()
        .Field<&CaseCountView::_exclamationObject>("_exclamationObject")
        .Field<&CaseCountView::_text>("_text")
        .Required();
}

void CaseCountView::OnEnabled() { CaseManager::Instance()->OnCaseCountChanged.Add(this, &CaseCountView::Show); }

void CaseCountView::OnDisabled() {
    // On the way out the manager may already be gone, so it is tested here, though not when
    // subscribing.
    if (const auto cases = CaseManager::Instance()) cases->OnCaseCountChanged.Remove(this, &CaseCountView::Show);
}

engine::Routine CaseCountView::ShowNextFrame() {
    co_await engine::NextFrame();
    Show(CaseManager::Instance()->OverallCaseCount());
}

// Both tweens loop endlessly and a positive total builds new ones, so the old pair is killed
// first; otherwise two would drive the same object.
void CaseCountView::Show(int total) {
    _exclamationObjectBounceTween.Kill();
    _pingShakeTweenSequence.Kill();
    _pingObject->SetActive(total > 0);
    if (_exclamationObject) _exclamationObject->SetActive(total > 0);
    if (total <= 0) return _text->SetText("");

    _text->SetNumber(total);
    if (_exclamationObject) {
        // A killed bounce leaves the scale wherever it was, so it goes back to 1 before the next
        // swing to 1.5 and back.
        _exclamationObject->SetLocalScale(engine::Vec3::One());
        _exclamationObjectBounceTween = engine::TweenScale(*this, _exclamationObject, kBounceScale, kBounceSeconds)
                                            .SetEase(engine::Ease::InOutSine)
                                            .SetLoops(engine::kEndlessLoops, engine::LoopType::Yoyo);
    }
    _pingObject->SetLocalRotation({});
    // One round takes 1.8 seconds: three turns of 0.1 seconds, to 25, -25 and 0 degrees, then a
    // rest of 1.5.
    const engine::Sequence shake(*this);
    for (const float angle : {kShakeAngle, -kShakeAngle, 0.0f}) {
        shake.Append(engine::TweenLocalRotation(*this, _pingObject, {0, 0, angle}, kShakeStepSeconds)
                         .SetEase(engine::Ease::InOutSine));
    }
    _pingShakeTweenSequence = shake.AppendInterval(kShakePauseSeconds).SetLoops(engine::kEndlessLoops);
}

void KeyCountView::Describe(engine::Type<KeyCountView>& type) { type.Field<&KeyCountView::_text>("_text").Required(); }

void KeyCountView::OnEnabled() {
    CaseOpening::Instance()->OnKeyCountChanged.Add(this, &KeyCountView::Show);
    Show(CaseOpening::Instance()->KeyCount());
}

void KeyCountView::OnDisabled() {
    if (const auto keys = CaseOpening::Instance()) keys->OnKeyCountChanged.Remove(this, &KeyCountView::Show);
}

void KeyCountView::Show(int keys) { _text->SetNumber(keys); }
