#pragma once
#include "engine/scene/component.h"
#include "foundation/framework/editable_list.h"
#include "meta/weapons/weapon_base_item.h"

class EquipmentEnabler;

namespace Vantor::Equipment {
class ProjectileWeapon;
}
namespace Vantor::UserInterface {
class UI_WeaponInfo;
}

/// Writes each weapon record's stats into the level's weapon, whenever it is loaded or upgraded.
/// They go into shared assets, and stay there unsaved until they are written again.
class WeaponAmmoCountChanger : public engine::Component {
public:
    struct WeaponInfo {
        static void Describe(engine::Type<WeaponInfo>& type);

        engine::Ref<Vantor::Equipment::ProjectileWeapon> weapon;
        engine::Ref<WeaponBaseItem> data;
    };
    using WeaponInfoList = Vantor::ReorderableArray<WeaponInfo>;

    static void Describe(engine::Type<WeaponAmmoCountChanger>& type);
    /// With the shop's bonus, which can't pass the weapon's maximum, and the running level's, which can.
    static int MagazineSizeOf(const WeaponBaseItem& record);

    void OnEnabled() override;
    void OnDisabled() override;

    void UpdateUpgrades();
    void OnWeaponUpgraded(engine::Ref<WeaponBaseItem> weaponBaseItem);
    /// Empty for a record that isn't listed.
    WeaponInfo GetInfo(engine::Ref<WeaponBaseItem> weaponBaseItem) const;

    void ChangeWeaponAmmo(const WeaponInfo& info, int ammoCount);
    void ChangeWeaponReloadDuration(const WeaponInfo& info, float speed);
    void ChangeWeaponDamage(const WeaponInfo& info, float value);

private:
    WeaponInfoList _weaponInfos;
    engine::Ref<Vantor::UserInterface::UI_WeaponInfo> _uiWeaponInfo;  ///< Found in the scene when empty.
    int _level = 0;                                                   ///< This and the next may be set, to no effect.
    engine::Ref<EquipmentEnabler> _equipmentEnabler;
};

/// Sets the reload speed of hitscan guns from an upgrade's level.
class WeaponReloadSpeedChanger : public engine::Component {
public:
    struct WeaponInfo {
        static void Describe(engine::Type<WeaponInfo>& type);

        engine::Ref<Vantor::Equipment::ProjectileWeapon> weapon;
        float initialReloadSpeed = 1;
        float stepPerUpgrade = 0;
        float maxReloadSpeed = 1;
    };
    using WeaponInfoList = Vantor::ReorderableArray<WeaponInfo>;

    static void Describe(engine::Type<WeaponReloadSpeedChanger>& type);

    void Upgrade(int level);

private:
    WeaponInfoList _weaponInfos;
    int _level = 0;                                   ///< The last one handed in.
    engine::Ref<EquipmentEnabler> _equipmentEnabler;  ///< May be set, to no effect.
};
