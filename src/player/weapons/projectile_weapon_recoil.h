#pragma once
#include "player/control/camera_shake.h"
#include "player/weapons/projectile_weapon.h"
#include "player/weapons/recoil_force.h"

namespace Vantor::Equipment {

class ProjectileWeaponRecoilInfo : public engine::Asset {
public:
    struct WeaponRecoilModule {
        static void Describe(engine::Type<WeaponRecoilModule>& type);

        engine::Curve RecoilOverTime = engine::Curve::Constant(1);  ///< Over the magazines fired in one streak.
        SpringSettings SpringData;
        RecoilForce ShootForce, AimShootForce;  ///< For each ray.
        RecoilForce DryFireForce, ChangeFireModeForce;
    };

    struct CameraRecoilModule {
        static void Describe(engine::Type<CameraRecoilModule>& type);

        float AimMultiplier = 1;
        float RecoilPatternMultiplier = 1;
        std::vector<engine::Vec2>
            RecoilPattern;              ///< For each shot of a streak: vertical and horizontal drift a second.
        bool HasRecoilControl = false;  ///< The drift is taken back after the streak.
        engine::Curve RecoilControlCurve = engine::Curve::Constant(1);  ///< Over the share already regained.
        float RecoilControlDelay = 0;
        engine::Vec2 RecoilControlSpeedRange;
        float RecoilControlSpeedMod = 1;
        SpringSettings SpringData;
        RecoilForce ShootForce;  ///< For each ray.
        CameraShakeSettings ShootShake;
    };

    static void Describe(engine::Type<ProjectileWeaponRecoilInfo>& type);

    WeaponRecoilModule ViewModelRecoil;
    CameraRecoilModule CameraRecoil;
};

/// Kicks the weapon and the camera with every shot, and walks the camera through the recoil pattern.
class ProjectileWeaponRecoil : public PlayerComponent, public IEquipmentComponent {
public:
    static void Describe(engine::Type<ProjectileWeaponRecoil>& type);

    void Frame() override;
    void OnDisabled() override;

    void Initialize(EquipmentItem& item) override;
    void OnSelected() override;

private:
    void AddImpulseRecoil(ProjectileWeapon::HitPoints points);
    void AddDryFireForce() { KickViewModel(m_RecoilInfo->ViewModelRecoil.DryFireForce, 1); }
    void ChangeFireModeForce() { KickViewModel(m_RecoilInfo->ViewModelRecoil.ChangeFireModeForce, 1); }
    void KickViewModel(const RecoilForce& force, float factor);
    float CameraFactor() const;

    void StartRecoil();
    void StopRecoil();
    engine::Routine StartRecoveryLater();
    void FollowPattern();
    void Recover();
    /// Drift that the player has pulled back by hand is no longer owed.
    void Forgive(engine::Vec2 movement);

    engine::Ref<ProjectileWeaponRecoilInfo> m_RecoilInfo;

    engine::Ref<ProjectileWeapon> m_Weapon;
    bool m_AdditiveRecoilActive = false;
    bool m_RecoilControlActive = false;
    float m_RecoilStartTime = 0;
    engine::Vec2 m_RecoilToAdd;  ///< The drift still to be taken back.
    engine::Vec2 m_RecoilToAddStart;
    float m_RecoilFrameRemove = 0;
    engine::RoutineHandle m_RecoilControlCoroutine;
};

}  // namespace Vantor::Equipment
