#pragma once
#include "meta/weapons/item_data.h"

namespace engine {
class Material;
}
class UpgradeItemData;

/// An upgradable weapon: three stats that grow in five stars of five paid steps, and a skin for each star.
class WeaponBaseItem : public BaseItemData {
public:
    static constexpr int UpgradeCount = 5;  ///< Paid steps in a star.
    static constexpr int StarsCount = 5;

    /// One stat. `level` is the number of steps bought; `isFastAtFirst` is the weapon's `FirstStarEasyUpgrade`.
    struct UpgradeValue {
        static void Describe(engine::Type<UpgradeValue>& type);

        float GetCurrentValue(int level, bool isFastAtFirst) const;
        float GetNextValue(int level, bool isFastAtFirst) const { return GetCurrentValue(level + 1, isFastAtFirst); }
        float GetDifferenceOnUpgrade(int level, bool isFastAtFirst) const;
        void Initialize(int level, bool isFastAtFirst) { currentValue = GetCurrentValue(level, isFastAtFirst); }
        void Update(int level, bool isFastAtFirst) { currentValue = GetNextValue(level, isFastAtFirst); }
        void Reset() { currentValue = initialValue; }
        bool IsMaxed() const;

        /// What the upgrades shop adds on top.
        float AdditionalValue() const;
        float FinalValue() const { return currentValue + AdditionalValue(); }
        /// How full its bar is, 0 to 1.
        float GetCurrentNormalized() const;
        float GetNextNormalized(int level, bool isFastAtFirst) const;

        std::string title;
        float currentValue = 0;
        float initialValue = 0;
        float minimalValue = 0;    ///< The empty end of the bar.
        float maximumValue = 0;    ///< After the last step; below `initialValue` for a stat that shrinks.
        float maximumOverall = 0;  ///< The full end of the bar.
        engine::Ref<UpgradeItemData> additionalUpgrade;
    };
    using ExtendedUpgradeValue = UpgradeValue;

    /// A bonus on certain running levels.
    struct SpecificLevelValue {
        static void Describe(engine::Type<SpecificLevelValue>& type);

        std::vector<int> levels;
        float additionalValue = 0;
    };

    /// By star; the last entry stands for the stars beyond it.
    struct Skin {
        static void Describe(engine::Type<Skin>& type);

        engine::Ref<engine::Material> skinMaterial;
        std::vector<engine::Ref<engine::Sprite>> skinTextures;
        std::vector<engine::Ref<engine::Sprite>> skinSprites;
    };

    struct SaveData {
        static void Describe(engine::Type<SaveData>& type);

        int level = 0;
        int starLevel = 0;
    };

    static void Describe(engine::Type<WeaponBaseItem>& type);

    UpgradeValue Damage, ReloadDuration, Ammo;
    SpecificLevelValue AdditionalAmmo;
    Skin WeaponSkin;
    int StartPrice = 0;
    int StepPrice = 0;
    bool FirstStarEasyUpgrade = false;  ///< The first star takes two larger steps.
    engine::Event<engine::Ref<WeaponBaseItem>> OnUpgraded;

    int UpgradeLevel() const { return _upgradeLevel; }
    int StarLevel() const { return _starLevel; }
    int CurrentNeededUpgrades() const;
    /// The steps bought towards the next star.
    int StepsInStar() const;
    /// The next purchase is a star.
    bool IsStarUpgradeState() const { return !IsMaxed() && StepsInStar() == CurrentNeededUpgrades(); }
    bool IsMaxed() const { return _starLevel == StarsCount; }
    int CurrentPrice() const;
    engine::Ref<engine::Sprite> GetCurrentSkin() const { return SkinSprite(_starLevel); }
    engine::Ref<engine::Sprite> GetNextSkin() const { return SkinSprite(_starLevel + 1); }

    /// Loads at once, so that nothing can show, apply or sell the weapon without the player's upgrades.
    void OnEdited() override { LoadInit(); }
    void Initialize() override;
    void LoadInit();
    void Load();
    void Save() const;
    void ClearSaves() const;
    /// Back to no upgrades, in memory only.
    void TestInit();

    /// Buys one step, or one star; each is ignored when the other is due.
    void Update();
    void UpgradeStar();
    void UpdateSkin() const;

private:
    std::string SaveKey() const { return ID + "_weapon_upgrades"; }
    std::array<UpgradeValue*, 3> Stats() { return {&Damage, &ReloadDuration, &Ammo}; }
    engine::Ref<engine::Sprite> SkinSprite(int star) const;

    int _upgradeLevel = 0;
    int _starLevel = 0;
};
