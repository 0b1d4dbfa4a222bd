/*
 * Adds the weapon components, their info assets and related objects to the type registry, grouped
 * by kind of weapon.
 */
#include "player/register.h"

#include "engine/content/type_registry.h"
#include "player/weapons/gun.h"
#include "player/weapons/launcher_weapon.h"
#include "player/weapons/projectile_weapon_recoil.h"
#include "player/weapons/projectile_weapon_vfx.h"
#include "player/weapons/shafted_projectile.h"
#include "player/weapons/throwing_weapon.h"
#include "player/weapons/unarmed.h"
#include "player/weapons/weapon_corrector.h"

void RegisterWeaponTypes(engine::TypeRegistry& types) {
    using namespace Vantor::Equipment;
    types.Add<ProjectileWeapon, ProjectileWeaponInfo, Gun, GunInfo>();
    // ShaftedProjectile lives in Vantor itself, which the using directive for Vantor::Equipment
    // does not open, so it has to be qualified.
    types.Add<LauncherWeapon, LauncherInfo, Vantor::ShaftedProjectile>();
    types.Add<MeleeWeapon, MeleeWeaponInfo, Unarmed, UnarmedInfo, ThrowingWeapon, ThrowingWeaponInfo>();
    // Each component is listed with the info asset that it refers to.
    types.Add<ProjectileWeaponRecoil, ProjectileWeaponRecoilInfo, ProjectileWeaponVFX, ProjectileWeaponVFXInfo>();
    types.Add<WeaponCorrector, RevolverCyllinderCorrector, CartridgeObject>();
}
