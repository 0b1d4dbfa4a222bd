#pragma once
#include "player/weapons/projectile_weapon.h"

namespace engine {
class Template;
}
namespace Vantor {
class ShaftedProjectile;
}

namespace Vantor::Equipment {

class LauncherInfo : public ProjectileWeaponInfo {
public:
    struct LaunchingInfo {
        static void Describe(engine::Type<LaunchingInfo>& type);

        /// The component in `Prefab`, from which every later projectile is copied.
        engine::Ref<ShaftedProjectile> Projectile() const;

        engine::Ref<engine::Template> Prefab;
        engine::Vec3 SpawnOffset;  ///< Along the launcher's axes.
        engine::Vec3 AngularVelocity;
        float LaunchSpread = 1;    ///< Degrees to either side.
        float LaunchSpeed = 15;    ///< Metres a second.
        float LaunchDelay = 0.3f;  ///< Seconds after the shot.
    };

    static void Describe(engine::Type<LauncherInfo>& type);

    LaunchingInfo Launching;
};

/// A weapon whose shots are objects that fly.
class LauncherWeapon : public ProjectileWeapon {
public:
    struct LauncherSettings {
        static void Describe(engine::Type<LauncherSettings>& type);

        engine::Ref<engine::SceneObject> FPProjectile;  ///< The loaded projectile, as seen in the hands.
        float EnableFPProjectileReloadDelay = 1;        ///< Seconds into a reload.
    };

    static void Describe(engine::Type<LauncherWeapon>& type);

    void OnDisabled() override;

    void Equip(const Items::ItemPtr& item) override;
    void Unequip() override;
    void OnReloadStop() override;
    float GetUseRaySpreadMod() const override { return Launching().LaunchSpread; }

    engine::Ref<engine::SceneObject> LastShaftedProjectile() const { return m_LastShaftedProjectile; }

protected:
    void Shoot(UseRays rays) override;

private:
    const LauncherInfo::LaunchingInfo& Launching() const { return InfoAs<LauncherInfo>().Launching; }
    engine::Routine LaunchLater(engine::Ray ray);
    void On_Reload() { Run(ShowProjectileLater()); }
    engine::Routine ShowProjectileLater();
    void ShowProjectile(bool shown);

    LauncherSettings m_LauncherSettings;
    engine::Ref<engine::SceneObject> m_LastShaftedProjectile;
};

}  // namespace Vantor::Equipment
