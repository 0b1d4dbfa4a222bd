/*
 * Keeps an upgrade's level and derives its price and value from it. Upgrade and ResetUpgrade go
 * through ChangeLevels, which saves, recalculates and tells the listeners. An extra level sits on
 * top for a while: it is announced but neither saved nor priced.
 */
#include "meta/shop/upgrade_item_data.h"

#include "engine/core/log.h"
#include "foundation/shell/save_system.h"

void UpgradeItemData::SaveData::Describe(engine::Type<SaveData>& type) {
    type.Field<&SaveData::level>("level").Field<&SaveData::greatLevel>("greatLevel");
}

void UpgradeItemData::Describe(engine::Type<UpgradeItemData>& type) {
    type.Base<ShopItemData>()
        .Field<&UpgradeItemData::InitialValue>("InitialValue")
        .Field<&UpgradeItemData::ValueStep>("ValueStep")
        .Field<&UpgradeItemData::MaxLevel>("MaxLevel")
        .Field<&UpgradeItemData::GreatLevelUpThreshold>("GreatLevelUpThreshold")
        .Range(1, 1000)
        .Field<&UpgradeItemData::BasePrice>("BasePrice")
        .Field<&UpgradeItemData::PriceStep>("PriceStep")
        .Operation<&UpgradeItemData::Upgrade>("Upgrade")
        .Operation<&UpgradeItemData::ResetUpgrade>("ResetUpgrade")
        .Operation<&UpgradeItemData::AddExtraLevel>("AddExtraLevel")
        .Operation<&UpgradeItemData::ClearExtraLevel>("ClearExtraLevel");
}

void UpgradeItemData::Initialize() {
    _extraLevel = 0;
    Load();
    RecalculateValue();
    SendLevelEvent(Level());
    RecalculatePrice();
}

void UpgradeItemData::Load() {
    const SaveData saved = Saves::SaveSystem::Load(SaveKey(), SaveData());
    // Levels run from 0 to MaxLevel - 1: with a MaxLevel of 10, a saved 12 becomes 9. The inner
    // max keeps the range valid when MaxLevel is 0.
    _level = engine::Clamp(saved.level, 0, std::max(MaxLevel - 1, 0));
    _greatLevel = engine::Clamp(saved.greatLevel, 0, _level);
}

void UpgradeItemData::Save() { Saves::SaveSystem::Save(SaveData{_level, _greatLevel}, SaveKey()); }

void UpgradeItemData::Upgrade() {
    if (IsMaxed()) return;
    // With a threshold of 5, reaching level 5 completes the first great level and reaching 10 the
    // second.
    const bool completesGreatLevel = _level + 1 >= GreatLevelUpThreshold * (_greatLevel + 1);
    ChangeLevels(_level + 1, _greatLevel + (completesGreatLevel ? 1 : 0));
}

void UpgradeItemData::ResetUpgrade() { ChangeLevels(0, 0); }

void UpgradeItemData::ChangeLevels(int level, int greatLevel) {
    _level = level;
    _greatLevel = greatLevel;
    Save();
    // Price and level each raise onChangesDone, so its listeners are called twice for one change.
    RecalculatePrice();
    RecalculateValue();
    SendLevelEvent(Level());
}

void UpgradeItemData::AddExtraLevel(int extraLevel) {
    engine::Log("ADD EXTRA");
    // Replaces an earlier extra level instead of adding to it.
    _extraLevel = extraLevel;
    SendLevelEvent(Level());
}

void UpgradeItemData::ClearExtraLevel() {
    _extraLevel = 0;
    SendLevelEvent(Level());
}

void UpgradeItemData::RecalculatePrice() {
    // With a BasePrice of 100 and a PriceStep of 2, level 3 costs 9 * 100 + 100 = 1000. At level 0
    // any positive PriceStep gives just BasePrice.
    Price = engine::FloorToInt(std::pow(_level, PriceStep) * BasePrice + BasePrice);
    SendPriceEvent(Price);
}

void UpgradeItemData::SendLevelEvent(int level) {
    onLevelChanged.Raise(level);
    onChangesDone.Raise(this);
    onValueChanged.Raise(CurrentValue());
}

void UpgradeItemData::SendPriceEvent(int price) {
    onPriceChanged.Raise(price);
    onChangesDone.Raise(this);
}
