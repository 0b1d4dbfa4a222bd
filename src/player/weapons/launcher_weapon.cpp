/*
 * Turns a shot into a flying object rather than an instant ray. The base class handles timing,
 * ammo, sound and animation, then Shoot() starts a routine that waits for LaunchDelay, spawns the
 * prefab, gives it speed and calls Launch() on it with the player. Alongside this, the projectile
 * model in the hands follows the magazine: it is hidden at launch, shown again partway through a
 * reload, and set from CanBeUsed() on equipping and when a reload stops.
 */
#include "player/weapons/launcher_weapon.h"

#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "player/weapons/shafted_projectile.h"

namespace Vantor::Equipment {

void LauncherInfo::LaunchingInfo::Describe(engine::Type<LaunchingInfo>& type) {
    type.Field<&LaunchingInfo::Prefab>("Prefab")
        .Field<&LaunchingInfo::SpawnOffset>("SpawnOffset")
        .Field<&LaunchingInfo::AngularVelocity>("AngularVelocity")
        .Field<&LaunchingInfo::LaunchSpread>("LaunchSpread")
        .Field<&LaunchingInfo::LaunchSpeed>("LaunchSpeed")
        .Field<&LaunchingInfo::LaunchDelay>("LaunchDelay");
}

engine::Ref<ShaftedProjectile> LauncherInfo::LaunchingInfo::Projectile() const {
    return Prefab ? Prefab->Root().Get<ShaftedProjectile>() : nullptr;
}

void LauncherInfo::Describe(engine::Type<LauncherInfo>& type) {
    type.Base<ProjectileWeaponInfo>().Field<&LauncherInfo::Launching>("Launching");
}

void LauncherWeapon::LauncherSettings::Describe(engine::Type<LauncherSettings>& type) {
    type.Field<&LauncherSettings::FPProjectile>("FPProjectile")
        .Field<&LauncherSettings::EnableFPProjectileReloadDelay>("EnableFPProjectileReloadDelay");
}

void LauncherWeapon::Describe(engine::Type<LauncherWeapon>& type) {
    type.Base<ProjectileWeapon>().Field<&LauncherWeapon::m_LauncherSettings>("m_LauncherSettings");
}

void LauncherWeapon::Equip(const Items::ItemPtr& item) {
    ProjectileWeapon::Equip(item);
    // The base class has to run first, because CanBeUsed() counts cartridges through the ammo
    // property that ProjectileWeapon::Equip() fetches from the item.
    ShowProjectile(CanBeUsed());
    Player()->Reload.AddStartListener(this, &LauncherWeapon::On_Reload);
}

void LauncherWeapon::Unequip() {
    ProjectileWeapon::Unequip();
    Player()->Reload.RemoveStartListener(this, &LauncherWeapon::On_Reload);
}

void LauncherWeapon::OnDisabled() {
    ProjectileWeapon::OnDisabled();
    Player()->Reload.RemoveStartListener(this, &LauncherWeapon::On_Reload);
}

void LauncherWeapon::Shoot(UseRays rays) {
    ProjectileWeapon::Shoot(rays);
    // Just the first ray is used, and the routine takes it by value, since the span's data may be
    // gone once LaunchDelay has passed. The cartridge is already spent at this point.
    Run(LaunchLater(rays.front()));
}

engine::Routine LauncherWeapon::LaunchLater(engine::Ray ray) {
    const LauncherInfo::LaunchingInfo& launching = Launching();
    co_await engine::Seconds(launching.LaunchDelay);
    ShowProjectile(false);
    if (!launching.Prefab) {
        engine::LogError("No Projectile prefab assigned in the inspector! Please assign one.");
        co_return;
    }

    engine::SceneObject& launched =
        launching.Prefab->Instantiate({ray.origin + Object().TransformVector(launching.SpawnOffset),
                                       engine::Quat::Look(ray.direction, Object().Up())});
    m_LastShaftedProjectile = launched;
    launched.Get<engine::RigidBody>()->SetVelocity(launched.Forward() * launching.LaunchSpeed);

    ShaftedProjectile& projectile = *launched.Get<ShaftedProjectile>();
    projectile.Launch(Player());
    projectile.CheckForSurfaces(ray);

    // The projectile is still in flight, so listeners get a single point that says nothing about
    // where it will land.
    static constexpr engine::Vec3 kUnknownHitPoint[1];
    FireHitPoints.Send(kUnknownHitPoint);
}

engine::Routine LauncherWeapon::ShowProjectileLater() {
    co_await engine::Seconds(m_LauncherSettings.EnableFPProjectileReloadDelay);
    // The reload may have stopped during the wait. OnReloadStop() has then already set the model
    // from the magazine, and showing it here would overrule that.
    if (Player()->Reload.Active()) ShowProjectile(true);
}

void LauncherWeapon::OnReloadStop() {
    ProjectileWeapon::OnReloadStop();
    ShowProjectile(CanBeUsed());  // An upgraded reload can be over before the projectile was due.
}

void LauncherWeapon::ShowProjectile(bool shown) {
    if (m_LauncherSettings.FPProjectile) m_LauncherSettings.FPProjectile->SetActive(shown);
}

}  // namespace Vantor::Equipment
