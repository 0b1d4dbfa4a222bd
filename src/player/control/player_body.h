#pragma once
#include "engine/scene/component.h"

namespace engine {
class Asset;
class Image;
class Slider;
class Template;
class Text;
}  // namespace engine

class IWearable;

/// Flashes the whole screen when the player is hit.
class DamageScreen : public engine::Component {
public:
    static void Describe(engine::Type<DamageScreen>& type);

    void StartRedEffect();
    void StartBlueEffect();

private:
    engine::Routine Flash(engine::Color color);

    engine::Ref<engine::Image> DamageImage;
};

/// The player's health and shield in a level. The shield takes damage first.
class PlayerBody : public engine::Component {
public:
    /// One of the two stats.
    struct Value {
        struct AdditionalValue {
            std::string id;  ///< Of the outfit piece.
            int value = 0;
        };

        int MaximalValue() const { return maximalValue + Bonus(); }
        /// What outfits add to the maximum.
        int Bonus() const;

        /// One for each id: a second is ignored.
        void AddAdditionalValue(AdditionalValue additional);
        void RemoveAdditionalValue(std::string_view id);
        void UpdateCurrent();
        /// Sets the base maximum, and refills.
        void ChangeValues(int value);
        /// Returns the part of a loss that didn't fit: 0 or less.
        int ChangeCurrentValue(int delta);

        int currentValue = 0;
        int maximalValue = 0;
        std::vector<AdditionalValue> additionalMaxValues;
        engine::Event<> OnValuesChanged;
    };

    static void Describe(engine::Type<PlayerBody>& type);

    engine::Event<> OnValuesChanged;  ///< After either stat has been shown anew.

    const Value& Health() const { return _healthValue; }
    const Value& Shield() const { return _shieldValue; }

    void Wake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnContactBegan(const engine::Contact& contact) override;

    void GetDamage(int value);
    void UpgradeHealth(float value);
    void UpgradeShield(float value);
    void Revive();

private:
    void OnWearChanged(const IWearable& piece, bool worn);
    void ShowHealth() { Show(_healthValue, _healthText, _healthSlider); }
    void ShowShield() { Show(_shieldValue, _shieldText, _shieldSlider); }
    void Show(const Value& stat, engine::Ref<engine::Text> text, engine::Ref<engine::Slider> slider);

    engine::Ref<DamageScreen> _damageScreen;
    engine::Ref<engine::Template> _effect;
    engine::Ref<engine::Text> _healthText;
    engine::Ref<engine::Text> _shieldText;
    engine::Ref<engine::Slider> _healthSlider;
    engine::Ref<engine::Slider> _shieldSlider;
    std::vector<engine::Ref<engine::Asset>> _wearItems;  ///< Those that are `IWearable` count.

    Value _healthValue;
    Value _shieldValue;
    int _defaultDamage = 5;  ///< Of one enemy bullet.
};
