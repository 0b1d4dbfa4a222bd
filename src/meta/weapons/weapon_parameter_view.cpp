/*
 * Fills the row of a stat and plays the animation of an upgrade on it. The update methods set the
 * bars and texts at once, and `UpdateView` and `UpdateCompareView` stop a running animation first
 * so that it can't write over them. `Animate` builds one sequence from three parts: a flash, the
 * added number merging into the value, and the new value with its bar. `StopAnimation` puts back
 * what these parts have moved, scaled or faded, so it must stay in step with them. The pips at the
 * end are independent of the row.
 */
#include "meta/weapons/weapon_parameter_view.h"

#include <fmt/core.h>

#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_tweens.h"
#include "engine/ui/text.h"
#include "foundation/framework/number_rounding.h"

using engine::Ease;
using engine::Vec3;

namespace {
constexpr float kBeat = 0.1f;  // Seconds. Every move of a row takes one beat or two.
constexpr float kShakeDistance = 10;
constexpr float kPopScale = 1.5f;
constexpr float kPipFadeSeconds = 0.2f;
}  // namespace

// A negative number brings its own minus, and 0 gets no sign.
std::string WithSign(float value) { return fmt::format("{}{}", value > 0 ? "+" : "", value); }

void WeaponParameterView::Describe(engine::Type<WeaponParameterView>& type) {
    using Self = WeaponParameterView;
    type.Field<&Self::_title>("_title")
        .Field<&Self::_parameterValue>("_parameterValue")
        .Field<&Self::_addedValue>("_addedValue")
        .Field<&Self::_compareValue>("_compareValue")
        .Field<&Self::_currentProgressSlider>("_currentProgressSlider")
        .Field<&Self::_upgradeSlider>("_upgradeSlider")
        .Field<&Self::_compareSlider>("_compareSlider")
        .Field<&Self::_animationUpgradeSlider>("_animationUpgradeSlider")
        .Field<&Self::_viewContainer>("_viewContainer")
        .Field<&Self::_roundValue>("_roundValue")
        .Field<&Self::_comparePositiveColor>("_comparePositiveColor")
        .Field<&Self::_compareNegativeColor>("_compareNegativeColor")
        .Operation<&Self::StopAnimation>("StopAnimation");
}

void WeaponParameterView::UpdateView(const UpgradeValue& upgradeValue, int level, bool isFastAtFirst) {
    StopAnimation();
    _currentProgressSlider->SetFillAmount(upgradeValue.GetCurrentNormalized());
    _upgradeSlider->SetFillAmount(upgradeValue.GetNextNormalized(level, isFastAtFirst));
    _upgradeSlider->Object().SetActive(true);
    _compareSlider->Object().SetActive(false);

    const float increase = ShownIncrease(upgradeValue, level, isFastAtFirst);
    _addedValue->SetText(WithSign(increase));
    // With all steps bought, the next value is held at the maximum, so the increase is 0 and the
    // text disappears.
    _addedValue->Object().SetActive(increase != 0);
    _compareValue->Object().SetActive(false);
    ShowValue(upgradeValue);
}

void WeaponParameterView::UpdateCompareView(const UpgradeValue& upgradeValue, const UpgradeValue& compareValue,
                                            bool invertedSigns) {
    StopAnimation();
    ShowDifference(upgradeValue, compareValue, invertedSigns);
    ShowValue(upgradeValue);
}

void WeaponParameterView::UpdateBasicCompare(const UpgradeValue& upgradeValue, const UpgradeValue& compareValue,
                                             bool invertedSigns) {
    ShowDifference(upgradeValue, compareValue, invertedSigns);
    ShowValue(compareValue);
}

void WeaponParameterView::ShowDifference(const UpgradeValue& from, const UpgradeValue& to, bool invertedSigns) {
    const float fromFill = from.GetCurrentNormalized();
    const float toFill = to.GetCurrentNormalized();
    // The solid bar takes the smaller fill and the comparison bar the larger, so the stretch
    // between the two ends is the difference, whichever weapon is ahead.
    _currentProgressSlider->SetFillAmount(std::min(fromFill, toFill));
    _compareSlider->SetFillAmount(std::max(fromFill, toFill));
    // Needs no `invertedSigns`: fills already run from the empty end to the full one. On a bar
    // from 5 down to 1, going from 3 to 2 raises the fill from 0.5 to 0.75.
    _compareSlider->SetColor(ColorOf(fromFill <= toFill));
    _compareSlider->Object().SetActive(true);
    _upgradeSlider->Object().SetActive(false);
    _addedValue->Object().SetActive(false);

    const float exact = FloatRounder::Round(to.FinalValue() - from.FinalValue());
    // On a row of whole numbers a gain below 1 becomes 0, which hides the text below.
    const float difference = _roundValue ? std::floor(exact) : exact;
    _compareValue->SetText(WithSign(difference));
    // The text compares plain numbers, so its sense may have to be turned round: a difference of
    // -1 gets the positive colour when less is better.
    _compareValue->SetColor(ColorOf((difference > 0) != invertedSigns));
    _compareValue->Object().SetActive(difference != 0);
}

void WeaponParameterView::UpdateTextView(const std::string& title, float value, float additionalValue) {
    _title->SetText(title + ":");
    // Only the value itself is cut to a whole number; a bonus of 2.5 is still written as (+2.5).
    _parameterValue->SetText(Written(value) + (additionalValue != 0 ? " (" + WithSign(additionalValue) + ")" : ""));
}

float WeaponParameterView::ShownIncrease(const UpgradeValue& upgradeValue, int level, bool isFastAtFirst) const {
    const float increase = upgradeValue.GetDifferenceOnUpgrade(level, isFastAtFirst);
    if (!_roundValue || increase == 0) return increase;
    // Subtracts the numbers as they are written, so the steps shown add up. After 32 has become
    // 34.5, another 2.5 leads to 37 and shows as 37 - 34 = +3. `currentValue` must belong to
    // `level`, or the two ends don't match.
    return std::floor(upgradeValue.GetNextValue(level, isFastAtFirst)) - std::floor(upgradeValue.currentValue);
}

std::string WeaponParameterView::Written(float value) const {
    return fmt::format("{}", _roundValue ? std::floor(value) : value);
}

void WeaponParameterView::Animate(float additionalValue, const UpgradeValue& value, float delay) {
    if (additionalValue == 0) return;
    // Clears what the last run left behind, such as an enlarged or faded number, before the new
    // sequence starts from the normal state.
    StopAnimation();
    _animationUpgradeSlider->SetFillAmount(0);
    _sequence = engine::Sequence(*this).AppendInterval(delay);
    _sequence.KeepWhenComplete();  // So that stopping it still tidies up.
    AppendFlash();
    AppendMerge(additionalValue);
    AppendNewValue(value);
    // Without a next step the added number stays invisible, as `AppendMerge` leaves it.
    if (value.IsMaxed()) return;
    _sequence.Append(TweenFade(*this, _addedValue, 1, 2 * kBeat))
        .Join(TweenScale(*this, _addedValue->Object(), 1, 2 * kBeat));
}

void WeaponParameterView::AppendFlash() {
    // The row swings back to an anchored X of 0, so that must be its resting place.
    const auto shakeBack = [this] { TweenAnchoredX(*this, _viewContainer, 0, kBeat).SetEase(Ease::OutBack); };
    // An earlier run or a stop leaves this bar transparent, so it has to be made visible before it
    // fills.
    _sequence.AppendCallback([this] { _animationUpgradeSlider->SetAlpha(1); })
        .Append(
            TweenAnchoredX(*this, _viewContainer, kShakeDistance, kBeat).SetEase(Ease::OutBack).OnComplete(shakeBack))
        .Join(TweenFill(*this, _animationUpgradeSlider, 1, 2 * kBeat))
        .AppendInterval(kBeat);
}

void WeaponParameterView::AppendMerge(float additionalValue) {
    _sequence.Append(TweenFade(*this, _animationUpgradeSlider, 0, 2 * kBeat))
        .Join(TweenPosition(*this, _addedValue->Object(), _parameterValue->Object().Position(), 2 * kBeat))
        .Join(TweenFade(*this, _addedValue, 0, 2 * kBeat))
        .AppendCallback([this, additionalValue] {
            // By now the number has faded out, so it can jump back to its place, grow and change
            // its text unseen. `Animate` then fades it in and shrinks it to normal size.
            _addedValue->Object().SetLocalPosition({});
            _addedValue->Object().SetLocalScale(Vec3::One() * kPopScale);
            _addedValue->SetText(WithSign(additionalValue));
        });
}

void WeaponParameterView::AppendNewValue(const UpgradeValue& value) {
    const auto shrinkBack = [this] { TweenScale(*this, _parameterValue->Object(), 1, kBeat); };
    // The text is made now and kept by the callback, because `value` is a reference and may have
    // changed, or be gone, when the callback runs.
    _sequence.AppendCallback([this, text = Written(value.currentValue)] { _parameterValue->SetText(text); })
        .Append(TweenFill(*this, _currentProgressSlider, value.GetCurrentNormalized(), 2 * kBeat))
        .Join(TweenScale(*this, _parameterValue->Object(), kPopScale, kBeat).OnComplete(shrinkBack));
}

void WeaponParameterView::StopAnimation() {
    if (!_sequence) return;
    // Killed before the resets, so that no later tween of the sequence can undo them.
    _sequence.Kill();
    _animationUpgradeSlider->SetFillAmount(0);
    _animationUpgradeSlider->SetAlpha(0);
    _addedValue->Object().SetLocalScale(Vec3::One());
    _addedValue->Object().SetLocalPosition({});
    _addedValue->SetAlpha(1);
    _parameterValue->Object().SetLocalScale(Vec3::One());
}

void WeaponLevelUpgradeView::Describe(engine::Type<WeaponLevelUpgradeView>& type) {
    type.Field<&WeaponLevelUpgradeView::_activeObjects>("_activeObjects");
}

void WeaponLevelUpgradeView::SetActive(int count) {
    // With a count of 3, pips 0 to 2 fade in and the others fade out. A count of 0 darkens the
    // whole row, and one beyond the list lights it all.
    for (int i = 0; const auto& pip : _activeObjects) TweenFade(*this, pip, i++ < count ? 1 : 0, kPipFadeSeconds);
}

void WeaponLevelUpgradeView::LimitCount(int count) {
    // Switching the parent leaves the pip's own alpha alone, so this and `SetActive` can be called
    // in either order.
    for (int i = 0; const auto& pip : _activeObjects) pip->Object().Parent()->SetActive(i++ < count);
}
