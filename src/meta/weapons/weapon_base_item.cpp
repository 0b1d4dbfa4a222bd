/*
 * Turns the number of paid steps into the values of three stats, and sells and saves those steps.
 * Only two counters go into the save, the steps and the stars; the stats are worked out from the
 * steps after each load. When the steps of a star are complete, the star itself has to be bought
 * before another step is sold. So `Update` and `UpgradeStar` take turns, and `IsStarUpgradeState`
 * decides whose turn it is.
 */
#include "meta/weapons/weapon_base_item.h"

#include "engine/render/material.h"
#include "foundation/framework/number_rounding.h"
#include "foundation/shell/save_system.h"
#include "meta/shop/upgrade_item_data.h"

namespace {

constexpr int kAllSteps = WeaponBaseItem::UpgradeCount * WeaponBaseItem::StarsCount;
constexpr int kEasyStarSteps = 2;
// 3, so a weapon with an easy first star is complete after 22 paid steps instead of 25.
constexpr int kStepsSkippedByEasyStar = WeaponBaseItem::UpgradeCount - kEasyStarSteps;
constexpr int kStarSurchargeSteps = 5;
constexpr float kMaxedTolerance = 0.001f;

/// What `level` paid steps are worth in ordinary ones: the two of an easy first star count as five.
double OrdinarySteps(int level, bool isFastAtFirst) {
    if (!isFastAtFirst) return level;
    if (level >= kEasyStarSteps) return level + kStepsSkippedByEasyStar;
    // Level 1 is worth 2.5 ordinary steps, halfway to the 5 that level 2 gets above, so the two
    // formulas meet without a jump.
    return level * static_cast<double>(WeaponBaseItem::UpgradeCount) / kEasyStarSteps;
}

// Grows in a straight line over the ordinary steps. From 10 to 60 with an easy first star, step 1
// gives 10 + 50 * 2.5 / 25 = 15, step 2 gives 20 and step 22 gives 60. With no steps the initial
// value is returned as it is, without the clamp.
float ExactValue(const WeaponBaseItem::UpgradeValue& stat, int level, bool isFastAtFirst) {
    if (level <= 0) return stat.initialValue;
    const double growth = (stat.maximumValue - stat.initialValue) * OrdinarySteps(level, isFastAtFirst) / kAllSteps;
    // A stat that shrinks can have its minimal value above its maximum one, so the bounds are put
    // in order before the clamp.
    const auto [low, high] = std::minmax(stat.minimalValue, stat.maximumValue);
    return engine::Clamp(static_cast<float>(stat.initialValue + growth), low, high);
}

engine::Ref<engine::Sprite> ForStar(const std::vector<engine::Ref<engine::Sprite>>& pictures, int star) {
    // The empty list must be caught first, because `size() - 1` would wrap round to a huge index.
    return pictures.empty() ? nullptr : pictures[std::min<size_t>(star, pictures.size() - 1)];
}

}  // namespace

void WeaponBaseItem::UpgradeValue::Describe(engine::Type<UpgradeValue>& type) {
    type.Field<&UpgradeValue::title>("title")
        .Field<&UpgradeValue::initialValue>("initialValue")
        .Field<&UpgradeValue::minimalValue>("minimalValue")
        .Field<&UpgradeValue::maximumValue>("maximumValue")
        .Field<&UpgradeValue::maximumOverall>("maximumOverall")
        .Field<&UpgradeValue::additionalUpgrade>("additionalUpgrade");
}

float WeaponBaseItem::UpgradeValue::GetCurrentValue(int level, bool isFastAtFirst) const {
    return FloatRounder::Round(ExactValue(*this, level, isFastAtFirst));
}

float WeaponBaseItem::UpgradeValue::GetDifferenceOnUpgrade(int level, bool isFastAtFirst) const {
    // Rounded once, after the subtraction, so it can differ slightly from the gap between two
    // rounded values.
    return FloatRounder::Round(ExactValue(*this, level + 1, isFastAtFirst) - ExactValue(*this, level, isFastAtFirst));
}

// A stat that starts at its maximum counts as maxed from the first step on.
bool WeaponBaseItem::UpgradeValue::IsMaxed() const { return std::abs(currentValue - maximumValue) < kMaxedTolerance; }

float WeaponBaseItem::UpgradeValue::AdditionalValue() const {
    return additionalUpgrade ? additionalUpgrade->CurrentValue() : 0;
}

float WeaponBaseItem::UpgradeValue::GetCurrentNormalized() const {
    return engine::InverseLerp(minimalValue, maximumOverall, FinalValue());
}

float WeaponBaseItem::UpgradeValue::GetNextNormalized(int level, bool isFastAtFirst) const {
    return engine::InverseLerp(minimalValue, maximumOverall, GetNextValue(level, isFastAtFirst) + AdditionalValue());
}

void WeaponBaseItem::SpecificLevelValue::Describe(engine::Type<SpecificLevelValue>& type) {
    type.Field<&SpecificLevelValue::levels>("levels").Field<&SpecificLevelValue::additionalValue>("additionalValue");
}

void WeaponBaseItem::Skin::Describe(engine::Type<Skin>& type) {
    type.Field<&Skin::skinMaterial>("skinMaterial")
        .Field<&Skin::skinTextures>("skinTextures")
        .Field<&Skin::skinSprites>("skinSprites");
}

void WeaponBaseItem::SaveData::Describe(engine::Type<SaveData>& type) {
    type.Field<&SaveData::level>("level").Field<&SaveData::starLevel>("starLevel");
}

void WeaponBaseItem::Describe(engine::Type<WeaponBaseItem>& type) {
    type.Base<BaseItemData>()
        .Field<&WeaponBaseItem::Damage>("Damage")
        .Field<&WeaponBaseItem::ReloadDuration>("ReloadDuration")
        .Field<&WeaponBaseItem::Ammo>("Ammo")
        .Field<&WeaponBaseItem::AdditionalAmmo>("AdditionalAmmo")
        .Field<&WeaponBaseItem::WeaponSkin>("WeaponSkin")
        .Field<&WeaponBaseItem::StartPrice>("StartPrice")
        .Field<&WeaponBaseItem::StepPrice>("StepPrice")
        .Field<&WeaponBaseItem::FirstStarEasyUpgrade>("FirstStarEasyUpgrade")
        .Operation<&WeaponBaseItem::Update>("Update")
        .Operation<&WeaponBaseItem::UpgradeStar>("UpgradeStar")
        .Operation<&WeaponBaseItem::UpdateSkin>("UpdateSkin")
        .Operation<&WeaponBaseItem::TestInit>("TestInit")
        .Operation<&WeaponBaseItem::ClearSaves>("ClearSaves");
}

int WeaponBaseItem::CurrentNeededUpgrades() const {
    return FirstStarEasyUpgrade && _starLevel == 0 ? kEasyStarSteps : UpgradeCount;
}

// With an easy first star, 2 steps and 1 star give 2 + 3 - 5 = 0, and 7 steps give 5, so the next
// star is due. In star 0 nothing is added, and the count runs from 0 to 2.
int WeaponBaseItem::StepsInStar() const {
    const int skipped = FirstStarEasyUpgrade && _starLevel > 0 ? kStepsSkippedByEasyStar : 0;
    return _upgradeLevel + skipped - _starLevel * UpgradeCount;
}

// With a start of 100 and a step of 10, the star after 5 steps costs 100 + 10 * (5 + 0 + 5) = 200,
// and the step after it 100 + 10 * (5 + 1) = 160.
int WeaponBaseItem::CurrentPrice() const {
    return StartPrice + StepPrice * (_upgradeLevel + _starLevel + (IsStarUpgradeState() ? kStarSurchargeSteps : 0));
}

void WeaponBaseItem::Initialize() {
    // Must come first: the skin is chosen by the loaded star, and listeners read the loaded stats.
    LoadInit();
    UpdateSkin();
    OnUpgraded.Raise(this);
}

void WeaponBaseItem::LoadInit() {
    Load();
    for (UpgradeValue* stat : Stats()) stat->Initialize(_upgradeLevel, FirstStarEasyUpgrade);
}

void WeaponBaseItem::Load() {
    const SaveData saved = Saves::SaveSystem::Load(SaveKey(), SaveData());
    // Steps and stars that don't belong together would be sold for ever without reaching the top.
    const int skipped = FirstStarEasyUpgrade ? kStepsSkippedByEasyStar : 0;
    _upgradeLevel = engine::Clamp(saved.level, 0, kAllSteps - skipped);
    const int steps = _upgradeLevel + skipped;
    // At a full star both counts are valid, since the star may still be unpaid: 5 ordinary steps
    // allow 0 or 1. In between only one is: 7 steps give 6 / 5 = 1 and 7 / 5 = 1.
    _starLevel = engine::Clamp(saved.starLevel, (steps - 1) / UpgradeCount, steps / UpgradeCount);
}

void WeaponBaseItem::Save() const { Saves::SaveSystem::Save(SaveData{_upgradeLevel, _starLevel}, SaveKey()); }

void WeaponBaseItem::ClearSaves() const { Saves::SaveSystem::Clear(SaveKey()); }

void WeaponBaseItem::TestInit() {
    _upgradeLevel = _starLevel = 0;
    for (UpgradeValue* stat : Stats()) stat->Reset();
}

void WeaponBaseItem::Update() {
    if (IsMaxed() || IsStarUpgradeState()) return;
    // Must run before the level is raised, as a stat's `Update` itself looks one step ahead.
    for (UpgradeValue* stat : Stats()) stat->Update(_upgradeLevel, FirstStarEasyUpgrade);
    ++_upgradeLevel;
    Save();
    OnUpgraded.Raise(this);
}

void WeaponBaseItem::UpgradeStar() {
    // The stats depend on the steps alone, so a star leaves them unchanged.
    if (!IsStarUpgradeState()) return;
    ++_starLevel;
    UpdateSkin();
    Save();
}

void WeaponBaseItem::UpdateSkin() const {
    if (WeaponSkin.skinMaterial) WeaponSkin.skinMaterial->SetMainTexture(ForStar(WeaponSkin.skinTextures, _starLevel));
}

engine::Ref<engine::Sprite> WeaponBaseItem::SkinSprite(int star) const { return ForStar(WeaponSkin.skinSprites, star); }
