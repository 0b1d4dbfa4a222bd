#pragma once
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "meta/weapons/weapon_base_item.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

/// A number with a plus sign in front of it when it is above 0.
std::string WithSign(float value);

/// One stat of a weapon as a row: its value and bar, and either the next step or another weapon's.
class WeaponParameterView : public engine::Component {
public:
    using UpgradeValue = WeaponBaseItem::UpgradeValue;

    static void Describe(engine::Type<WeaponParameterView>& type);

    void UpdateView(const UpgradeValue& upgradeValue, int level, bool isFastAtFirst);
    /// Shows the first stat and how the second differs. With `invertedSigns`, less is better.
    void UpdateCompareView(const UpgradeValue& upgradeValue, const UpgradeValue& compareValue, bool invertedSigns);
    /// The same, but the value written out is the second one's.
    void UpdateBasicCompare(const UpgradeValue& upgradeValue, const UpgradeValue& compareValue, bool invertedSigns);
    void UpdateTextView(const std::string& title, float value, float additionalValue);
    /// What the next step adds to the value as this row writes it: a row of whole numbers promises only the
    /// whole units that the step brings (a magazine of 32 that gains 2.5 shows 34, so the step is +2).
    float ShownIncrease(const UpgradeValue& upgradeValue, int level, bool isFastAtFirst) const;

    /// Celebrates the step that has led to `value`; `additionalValue` is what the next will add.
    void Animate(float additionalValue, const UpgradeValue& value, float delay);
    void UpdateUpgradeView(float additionalValue, const UpgradeValue& value, float delay) {
        Animate(additionalValue, value, delay);
    }
    void StopAnimation();

private:
    void ShowValue(const UpgradeValue& stat) { UpdateTextView(stat.title, stat.currentValue, stat.AdditionalValue()); }
    void ShowDifference(const UpgradeValue& from, const UpgradeValue& to, bool invertedSigns);
    std::string Written(float value) const;
    engine::Color ColorOf(bool isBetter) const { return isBetter ? _comparePositiveColor : _compareNegativeColor; }

    void AppendFlash();
    void AppendMerge(float additionalValue);
    void AppendNewValue(const UpgradeValue& value);

    engine::Ref<engine::Text> _title, _parameterValue, _addedValue, _compareValue;
    engine::Ref<engine::Image> _currentProgressSlider, _upgradeSlider, _compareSlider, _animationUpgradeSlider;
    engine::Ref<engine::RectTransform> _viewContainer;
    bool _roundValue = false;
    engine::Color _comparePositiveColor = engine::Color::Green();
    engine::Color _compareNegativeColor = engine::Color::Red();
    engine::Sequence _sequence;
};

/// The pips of the steps towards the next star.
class WeaponLevelUpgradeView : public engine::Component {
public:
    static void Describe(engine::Type<WeaponLevelUpgradeView>& type);

    /// Lights the first `count`.
    void SetActive(int count);
    /// Hides all but the first `count`, by their parents.
    void LimitCount(int count);

private:
    std::vector<engine::Ref<engine::Image>> _activeObjects;
};
