/*
 * Registers the tunable values of a magazine weapon with the engine's type description, each under
 * its own name. The firing and reloading groups describe themselves, and the asset then lists the
 * two groups as fields on top of its base class. No value is computed here; the defaults sit
 * beside the members.
 */
#include "player/weapons/projectile_weapon_info.h"

namespace Vantor::Equipment {

// Modes is a set of FireMode bits: semi-automatic and burst together are 2 + 4 = 6, so
// Allows(FullAuto) tests 6 & 8 and gets 0. All is -1, which has every bit set and so matches each
// mode but None.
void ProjectileWeaponInfo::ShootingInfo::Describe(engine::Type<ShootingInfo>& type) {
    // The compiler checks the member pointer but not the string beside it, so a rename has to
    // change both by hand. Range applies to the field named just before it, MagazineSize.
    type.Field<&ShootingInfo::EnableAmmo>("EnableAmmo")
        .Field<&ShootingInfo::MagazineSize>("MagazineSize")
        .Range(0, kMostRounds)
        .Field<&ShootingInfo::Modes>("Modes")
        .Field<&ShootingInfo::FireRateOverTime>("FireRateOverTime")
        .Field<&ShootingInfo::RateOfFireBlend>("RateOfFireBlend")
        .Field<&ShootingInfo::FireDuration>("FireDuration")
        .Field<&ShootingInfo::BurstLength>("BurstLength")
        .Field<&ShootingInfo::BurstDuration>("BurstDuration")
        .Field<&ShootingInfo::BurstPause>("BurstPause")
        .Field<&ShootingInfo::RoundsPerMinute>("RoundsPerMinute")
        .Field<&ShootingInfo::HasDryFireAnim>("HasDryFireAnim")
        .Field<&ShootingInfo::HasAlternativeFireAnim>("HasAlternativeFireAnim")
        .Field<&ShootingInfo::FireAnimationSpeed>("FireAnimationSpeed")
        .Field<&ShootingInfo::ShootAudio>("ShootAudio")
        .Field<&ShootingInfo::ShootTailAudio>("ShootTailAudio")
        .Field<&ShootingInfo::DryShootAudio>("DryShootAudio")
        .Field<&ShootingInfo::FireModeChangeAudio>("FireModeChangeAudio")
        .Field<&ShootingInfo::HandlingAudio>("HandlingAudio")
        .Field<&ShootingInfo::CasingDropAudio>("CasingDropAudio")
        .Field<&ShootingInfo::HandlingCamForces>("HandlingCamForces");
}

void ProjectileWeaponInfo::ReloadingInfo::Describe(engine::Type<ReloadingInfo>& type) {
    // Inside ReloadingInfo the name ReloadType means the field; the enum of the same name needs
    // its ProjectileWeaponInfo qualifier.
    type.Field<&ReloadingInfo::OverallReloadSpeed>("OverallReloadSpeed")
        .Field<&ReloadingInfo::ReloadType>("ReloadType")
        .Field<&ReloadingInfo::ReloadStartDuration>("ReloadStartDuration")
        .Field<&ReloadingInfo::ReloadDuration>("ReloadDuration")
        .Field<&ReloadingInfo::ReloadEndDuration>("ReloadEndDuration")
        .Field<&ReloadingInfo::HasEmptyReload>("HasEmptyReload")
        .Field<&ReloadingInfo::EmptyReloadDuration>("EmptyReloadDuration")
        .Field<&ReloadingInfo::ProgressiveEmptyReload>("ProgressiveEmptyReload")
        .Field<&ReloadingInfo::ReloadAnimationSpeed>("ReloadAnimationSpeed")
        .Field<&ReloadingInfo::EmptyReloadAnimationSpeed>("EmptyReloadAnimationSpeed")
        .Field<&ReloadingInfo::ReloadSounds>("ReloadSounds")
        .Field<&ReloadingInfo::ReloadStartSounds>("ReloadStartSounds")
        .Field<&ReloadingInfo::ReloadEndSounds>("ReloadEndSounds")
        .Field<&ReloadingInfo::EmptyReloadSounds>("EmptyReloadSounds")
        .Field<&ReloadingInfo::ReloadLoopCamForces>("ReloadLoopCamForces")
        .Field<&ReloadingInfo::ReloadStartCamForces>("ReloadStartCamForces")
        .Field<&ReloadingInfo::ReloadEndCamForces>("ReloadEndCamForces")
        .Field<&ReloadingInfo::EmptyReloadLoopCamForces>("EmptyReloadLoopCamForces");
}

void ProjectileWeaponInfo::Describe(engine::Type<ProjectileWeaponInfo>& type) {
    // Shooting and Reloading are registered whole, as nested structs with a Describe of their own.
    type.Base<EquipmentItemInfo>()
        .Field<&ProjectileWeaponInfo::Shooting>("Shooting")
        .Field<&ProjectileWeaponInfo::Reloading>("Reloading");
}

}  // namespace Vantor::Equipment
