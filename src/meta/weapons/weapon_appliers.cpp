/*
 * Carries upgrade values from the weapon records into the weapons themselves.
 * `WeaponAmmoCountChanger` listens to its records while enabled, finds the weapon paired with the
 * upgraded one and sets its magazine, reload speed and damage, then refreshes the HUD.
 * `WeaponReloadSpeedChanger` works from a level number instead of a record. Both pass the reload
 * speed through one delayed helper, so it arrives later than the other values.
 */
#include "meta/weapons/weapon_appliers.h"

#include "engine/tween/tween.h"
#include "foundation/shell/level_management.h"
#include "player/control/item_controller.h"
#include "player/hud/weapon_info.h"
#include "player/weapons/gun.h"
#include "player/weapons/launcher_weapon.h"
#include "player/weapons/shafted_projectile.h"

using engine::Ref;
using engine::TruncateToInt;
using namespace Vantor::Equipment;

namespace {

/// A frame later, by when a weapon that is only just being set up has its animators.
void SetReloadSpeedSoon(const engine::Tracked& owner, Ref<ProjectileWeapon> weapon, float speed) {
    engine::DelayedCall(owner, engine::Time::Delta(), [weapon, speed] {
        weapon->WeaponInfo().Reloading.OverallReloadSpeed = speed;
        weapon->Validate();
    });
}

}  // namespace

void WeaponAmmoCountChanger::WeaponInfo::Describe(engine::Type<WeaponInfo>& type) {
    type.Field<&WeaponInfo::weapon>("weapon").Field<&WeaponInfo::data>("data");
}

void WeaponAmmoCountChanger::Describe(engine::Type<WeaponAmmoCountChanger>& type) {
    type.Field<&WeaponAmmoCountChanger::_weaponInfos>("_weaponInfos")
        .Field<&WeaponAmmoCountChanger::_level>("_level")
        .Field<&WeaponAmmoCountChanger::_equipmentEnabler>("_equipmentEnabler")
        .Field<&WeaponAmmoCountChanger::_uiWeaponInfo>("_uiWeaponInfo")
        .Operation<&WeaponAmmoCountChanger::UpdateUpgrades>("UpdateUpgrades");
}

int WeaponAmmoCountChanger::MagazineSizeOf(const WeaponBaseItem& record) {
    const WeaponBaseItem::UpgradeValue& ammo = record.Ammo;
    // Each part is truncated before adding, so 12.7 and 3.9 give 15, not 16. The sum is 64-bit
    // because two large `int` values could overflow.
    const int64_t upgraded = int64_t{TruncateToInt(ammo.currentValue)} + TruncateToInt(ammo.AdditionalValue());
    const int64_t size =
        engine::Clamp<int64_t>(upgraded, TruncateToInt(ammo.minimalValue), TruncateToInt(ammo.maximumValue));
    // Tests for presence, so a level listed twice still gives the bonus once.
    const bool isBonusLevel = std::ranges::count(record.AdditionalAmmo.levels, LevelManagement::RunningLevel()) > 0;
    // Added after the clamp, so a bonus can exceed `maximumValue`: an upgraded 24 with a maximum
    // of 20 and a bonus of 5 gives 25, subject only to the final limits.
    const int64_t bonus = isBonusLevel ? TruncateToInt(record.AdditionalAmmo.additionalValue) : 0;
    // A record may promise any number; the weapon's effects are pooled for a magazine of sane size.
    return static_cast<int>(engine::Clamp<int64_t>(size + bonus, 0, ProjectileWeaponInfo::ShootingInfo::kMostRounds));
}

void WeaponAmmoCountChanger::OnEnabled() {
    // Only subscribes. Values already in the records reach the weapons through `UpdateUpgrades` or
    // the next upgrade.
    for (const WeaponInfo& info : _weaponInfos)
        info.data->OnUpgraded.Add(this, &WeaponAmmoCountChanger::OnWeaponUpgraded);
}

void WeaponAmmoCountChanger::OnDisabled() {
    for (const WeaponInfo& info : _weaponInfos) info.data->OnUpgraded.RemoveAll(*this);
}

void WeaponAmmoCountChanger::UpdateUpgrades() {
    for (const WeaponInfo& info : _weaponInfos) OnWeaponUpgraded(info.data);
}

void WeaponAmmoCountChanger::OnWeaponUpgraded(Ref<WeaponBaseItem> weaponBaseItem) {
    const WeaponInfo info = GetInfo(weaponBaseItem);
    // `GetInfo` returns an empty entry for a record that isn't listed, and its null weapon ends
    // the update here.
    if (!info.weapon) return;

    const WeaponBaseItem& record = *weaponBaseItem;
    ChangeWeaponAmmo(info, MagazineSizeOf(record));
    // Guards the division. The speed is a ratio of durations: going from 3 to 2 gives 1.5, and an
    // unchanged duration gives 1. At zero or below, the weapon keeps the speed it has.
    if (record.ReloadDuration.currentValue > 0) {
        ChangeWeaponReloadDuration(info, record.ReloadDuration.initialValue / record.ReloadDuration.currentValue);
    }
    ChangeWeaponDamage(info, record.Damage.currentValue);

    // Looked up on first need and then kept. Without it in the scene, the weapon is still updated.
    if (!_uiWeaponInfo) _uiWeaponInfo = engine::FindInScene<Vantor::UserInterface::UI_WeaponInfo>();
    if (_uiWeaponInfo) _uiWeaponInfo->UpdateManually();
}

WeaponAmmoCountChanger::WeaponInfo WeaponAmmoCountChanger::GetInfo(Ref<WeaponBaseItem> weaponBaseItem) const {
    for (const WeaponInfo& info : _weaponInfos) {
        // The first match wins, so each record should be paired with one weapon: a second entry
        // with the same record is never reached, not even by `UpdateUpgrades`.
        if (info.data == weaponBaseItem) return info;
    }
    return {};
}

void WeaponAmmoCountChanger::ChangeWeaponAmmo(const WeaponInfo& info, int ammoCount) {
    const auto gun = info.weapon->EInfo().As<GunInfo>();
    // Launchers leave here, so their magazine keeps its size while reload speed and damage still
    // change.
    if (!gun) return;
    gun->Shooting.MagazineSize = ammoCount;
    info.weapon->ChangeAmmoManually(ammoCount);
    // Every update leaves the magazine full at the new size and the storage empty, whatever had
    // been fired before.
    info.weapon->CurrentAmmoInfo.Set({.CurrentInMagazine = ammoCount, .CurrentInStorage = 0});
}

void WeaponAmmoCountChanger::ChangeWeaponReloadDuration(const WeaponInfo& info, float speed) {
    const auto settings = info.weapon->EInfo();
    if (settings.As<GunInfo>() || settings.As<LauncherInfo>()) SetReloadSpeedSoon(*this, info.weapon, speed);
}

void WeaponAmmoCountChanger::ChangeWeaponDamage(const WeaponInfo& info, float value) {
    if (const auto gun = info.weapon->EInfo().As<GunInfo>()) {
        // The record's value is passed on as it is, without the truncation or clamping that
        // ammunition gets. For a gun it goes to the ray's impact, for a launcher to the projectile
        // it launches.
        gun->Projectile.RayImpact.ChangeDamage(value);
    } else if (const auto launcher = info.weapon->EInfo().As<LauncherInfo>()) {
        launcher->Launching.Projectile()->ChangeDamage(value);
    }
}

void WeaponReloadSpeedChanger::WeaponInfo::Describe(engine::Type<WeaponInfo>& type) {
    type.Field<&WeaponInfo::weapon>("weapon")
        .Field<&WeaponInfo::initialReloadSpeed>("initialReloadSpeed")
        .Field<&WeaponInfo::stepPerUpgrade>("stepPerUpgrade")
        .Field<&WeaponInfo::maxReloadSpeed>("maxReloadSpeed");
}

void WeaponReloadSpeedChanger::Describe(engine::Type<WeaponReloadSpeedChanger>& type) {
    type.Field<&WeaponReloadSpeedChanger::_weaponInfos>("_weaponInfos")
        .Field<&WeaponReloadSpeedChanger::_level>("_level")
        .Field<&WeaponReloadSpeedChanger::_equipmentEnabler>("_equipmentEnabler")
        .Operation<&WeaponReloadSpeedChanger::Upgrade>("Upgrade");
}

void WeaponReloadSpeedChanger::Upgrade(int level) {
    _level = level;
    for (const WeaponInfo& info : _weaponInfos) {
        // Only guns are handled here; launchers get their reload speed from
        // `WeaponAmmoCountChanger` alone.
        if (!info.weapon->EInfo().As<GunInfo>()) continue;
        const float speed = info.initialReloadSpeed + info.stepPerUpgrade * static_cast<float>(_level);
        // Capped above but not below. Starting at 1 with a step of 0.1 and a maximum of 1.5, level
        // 3 gives 1.3, and level 8 would give 1.8 but is held at 1.5.
        SetReloadSpeedSoon(*this, info.weapon, std::min(speed, info.maxReloadSpeed));
    }
}
