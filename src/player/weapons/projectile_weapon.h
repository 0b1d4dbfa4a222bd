#pragma once
#include "player/equipment/equipment_item.h"
#include "player/weapons/projectile_weapon_info.h"

namespace Vantor::Equipment {

/// A weapon with a magazine, whose cartridges are counted in a property of its inventory item.
class ProjectileWeapon : public EquipmentItem {
public:
    using FireMode = ProjectileWeaponInfo::FireMode;
    using HitPoints = std::span<const engine::Vec3>;

    struct AmmoInfo {
        std::string ToString() const;
        bool operator==(const AmmoInfo&) const = default;

        int CurrentInMagazine = 0;
        int CurrentInStorage = 0;
    };

    static void Describe(engine::Type<ProjectileWeapon>& type);

    void OnEnabled() override;
    void OnDisabled() override;

    void Initialize(EquipmentHandler& handler) override;
    void Equip(const Items::ItemPtr& item) override;
    bool TryUseOnce(UseRays rays, int useType) override;
    /// Only in full auto.
    bool TryUseContinuously(UseRays rays, int useType) override;
    void OnUseEnd() override;
    float GetTimeBetweenUses() const override;
    bool CanBeUsed() const override { return !AmmoEnabled() || Cartridges() > 0; }
    bool TryStartReload() override;
    bool IsDoneReloading() override;
    void OnReloadStop() override;
    void OnAimStart() override;

    ProjectileWeaponInfo& WeaponInfo() const { return InfoAs<ProjectileWeaponInfo>(); }
    int MagazineSize() const { return WeaponInfo().Shooting.MagazineSize; }
    bool AmmoEnabled() const { return WeaponInfo().Shooting.EnableAmmo; }
    FireMode SelectedFireMode() const { return m_SelectedFireMode; }
    /// The uses of the present streak, as a share of the magazine.
    float StreakFraction() const;

    void UpdateAmmoInfo();
    /// The spare cartridges in the inventory.
    int GetAmmoCount() const;
    /// These two return how many were really moved.
    int AddAmmoToInventory(int amount);
    int GetAmmoFromInventory(int amount);
    /// Sets the cartridges in the magazine, once it has been equipped.
    void ChangeAmmoManually(int count);
    /// Takes up changes to its info.
    void Validate();

    Message<HitPoints> FireHitPoints;  ///< Where each ray of a shot ended.
    Message<> DryFire;
    Value<AmmoInfo> CurrentAmmoInfo;

protected:
    virtual void Shoot(UseRays rays);
    void UpdateFireModeSettings(FireMode mode);

private:
    int Cartridges() const;
    /// Moves what the magazine can't hold into storage.
    void FitMagazine();
    void SetAnimationSpeeds();
    engine::Routine FireBurst();
    void FireDry();

    bool IsProgressive() const;
    bool NeedsEmptyReload() const;
    /// True when that already completes the reload.
    bool BeginReloadLoop();
    void FinishReloadPass();
    void LoadCartridges(int count);
    void PlayReloadStart();
    void PlayReloadPass();
    void PlayReloadEnd();
    void PlayReloadPhase(engine::AnimatorName trigger, std::span<const DelayedCameraForce> forces,
                         std::span<DelayedSound> sounds);

    FireMode m_SelectedFireMode = FireMode::SemiAuto;

    engine::Ref<Items::ItemProperty> m_AmmoProperty;
    engine::Ref<Items::ItemProperty> m_AmmoTypeProperty;
    int m_CurrentFireAnimIndex = 0;
    int m_AmmoToAdd = 0;  ///< Still to be loaded in this reload.
    float m_ReloadStartTime = 0;
    float m_ReloadLoopEndTime = 0;
    bool m_ReloadLoopStarted = false;
    bool m_EndReload = false;  ///< The closing phase of a progressive reload is running.
};

}  // namespace Vantor::Equipment
