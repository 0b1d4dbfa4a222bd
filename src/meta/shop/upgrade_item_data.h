#pragma once
#include "meta/shop/shop_item_data.h"

/// A stat that is bought level by level. Its price rises with every level, its value with every
/// `GreatLevelUpThreshold` of them.
class UpgradeItemData : public ShopItemData {
public:
    struct SaveData {
        static void Describe(engine::Type<SaveData>& type);

        int level = 0;
        int greatLevel = 0;
    };

    static void Describe(engine::Type<UpgradeItemData>& type);

    float InitialValue = 0;
    float ValueStep = 0;
    int MaxLevel = 0;  ///< The number of levels, counting level 0.
    int GreatLevelUpThreshold = 20;
    int BasePrice = 0;
    float PriceStep = 0;  ///< The power to which the level is raised.

    engine::Event<int> onPriceChanged;
    engine::Event<int> onLevelChanged;
    engine::Event<float> onValueChanged;
    engine::Event<engine::Ref<UpgradeItemData>> onChangesDone;

    int StockLevel() const { return _level; }
    int ExtraLevel() const { return _extraLevel; }
    int Level() const { return _level + _extraLevel; }
    int GreatLevel() const { return _greatLevel; }
    float CurrentValue() const { return _currentValue; }
    bool IsMaxed() const { return _level >= MaxLevel - 1; }

    void Initialize() override;
    void Load() override;
    void Save() override;

    void Upgrade();
    void ResetUpgrade();
    /// A bonus that isn't saved; it replaces the one before.
    void AddExtraLevel(int extraLevel);
    void ClearExtraLevel();

    void RecalculatePrice();
    void RecalculateValue() { _currentValue = InitialValue + ValueStep * static_cast<float>(_greatLevel); }
    void SendLevelEvent(int level);
    void SendPriceEvent(int price);

private:
    std::string SaveKey() const { return "@Upgrade_" + ID; }
    void ChangeLevels(int level, int greatLevel);

    int _level = 0;
    int _extraLevel = 0;
    int _greatLevel = 0;
    float _currentValue = 0;
};
