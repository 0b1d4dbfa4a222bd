/*
 * Follows a projectile weapon's ammunition and changes its model to match. Initialize finds the
 * weapon and fills the cartridge places, and OnSelected listens for ammo changes and reloads. A
 * shot reaches OnCartridgeFired, which marks a cartridge spent and, with 0 left, lets AfterFrame
 * offset the moving parts; a reload stops the offsets and later shows cartridges as live again.
 * The revolver's class extends the same virtual steps with a cylinder that eases towards a target
 * rotation.
 */
#include "player/weapons/weapon_corrector.h"

#include "engine/content/template.h"
#include "engine/render/renderer.h"

namespace Vantor::Equipment {

void CartridgeObject::Describe(engine::Type<CartridgeObject>& type) {
    type.Field<&CartridgeObject::m_FOVProperty>("m_FOVProperty")
        .Field<&CartridgeObject::m_ObjectToDisable>("m_ObjectToDisable")
        .Field<&CartridgeObject::m_ObjectToEnable>("m_ObjectToEnable")
        .Operation<&CartridgeObject::ChangeState>("ChangeState")
        .Operation<&CartridgeObject::SetFOV>("SetFOV");
}

// The field names tell what happens when a cartridge is spent: a live of false turns the first
// renderer off and the second on. Either may be missing.
void CartridgeObject::ChangeState(bool live) {
    if (m_ObjectToDisable) m_ObjectToDisable->SetEnabled(live);
    if (m_ObjectToEnable) m_ObjectToEnable->SetEnabled(!live);
}

void CartridgeObject::SetFOV(float fov) {
    for (const auto& renderer : {m_ObjectToDisable, m_ObjectToEnable}) {
        // The shared material is written, so whatever else draws with it changes too.
        if (renderer && renderer->SharedMaterial()) renderer->SharedMaterial()->SetFloat(m_FOVProperty, fov);
    }
}

void WeaponCorrector::MovingPart::Describe(engine::Type<MovingPart>& type) {
    type.Field<&MovingPart::MovingPartTransform>("MovingPartTransform")
        .Field<&MovingPart::EmptyPosition>("EmptyPosition")
        .Field<&MovingPart::EmptyRotation>("EmptyRotation");
}

void WeaponCorrector::MovingPartsCorrector::Describe(engine::Type<MovingPartsCorrector>& type) {
    type.Field<&MovingPartsCorrector::MoveDelay>("MoveDelay").Field<&MovingPartsCorrector::MovingParts>("MovingParts");
}

void WeaponCorrector::CartridgeCorrector::Describe(engine::Type<CartridgeCorrector>& type) {
    type.Field<&CartridgeCorrector::CartridgePrefab>("CartridgePrefab")
        .Field<&CartridgeCorrector::CartridgeTransforms>("CartridgeTransforms")
        .Field<&CartridgeCorrector::ReloadReverseOrderUpdate>("ReloadReverseOrderUpdate")
        .Field<&CartridgeCorrector::ReloadUpdateDelay>("ReloadUpdateDelay");
}

void WeaponCorrector::Describe(engine::Type<WeaponCorrector>& type) {
    type.Field<&WeaponCorrector::m_MovingPartsCorrector>("m_MovingPartsCorrector")
        .Field<&WeaponCorrector::m_CartridgeCorrector>("m_CartridgeCorrector");
}

void WeaponCorrector::Initialize(EquipmentItem& item) {
    // Empty when the item isn't a ProjectileWeapon.
    m_Weapon = dynamic_cast<ProjectileWeapon*>(&item);
    if (!m_CartridgeCorrector.CartridgePrefab) return;
    for (const auto& place : m_CartridgeCorrector.CartridgeTransforms) {
        m_CartridgeCorrector.Cartridges.push_back(
            m_CartridgeCorrector.CartridgePrefab->Instantiate(place).Get<CartridgeObject>());
    }
}

void WeaponCorrector::OnSelected() {
    m_Weapon->CurrentAmmoInfo.AddChangeListener(this, &WeaponCorrector::OnAmmoChanged);
    // OnReload is virtual, so through this pointer a derived class's override runs.
    m_Weapon->Player()->Reload.AddStartListener(this, &WeaponCorrector::OnReload);
    if (const auto source = m_CartridgeCorrector.CartridgePrefab) {
        source->Root().Get<CartridgeObject>()->SetFOV(m_Weapon->EModel().TargetFOV());
    }
}

void WeaponCorrector::OnDisabled() {
    // Without a weapon there is no listener to take off.
    if (!m_Weapon) return;
    m_Weapon->CurrentAmmoInfo.RemoveChangeListener(this, &WeaponCorrector::OnAmmoChanged);
    m_Weapon->Player()->Reload.RemoveStartListener(this, &WeaponCorrector::OnReload);
}

void WeaponCorrector::OnAmmoChanged(const ProjectileWeapon::AmmoInfo& ammo) {
    // A rise is no shot, and neither is a drop during a reload.
    const bool wentDown = ammo.CurrentInMagazine < m_Weapon->CurrentAmmoInfo.GetPreviousValue().CurrentInMagazine;
    if (wentDown && !IsReloading()) OnCartridgeFired(ammo.CurrentInMagazine);
}

void WeaponCorrector::OnCartridgeFired(int cartridgesLeft) {
    const auto& cartridges = m_CartridgeCorrector.Cartridges;
    // The count left is the index spent: from a full 6 the first shot leaves 5 and turns cartridge
    // 5, and the last turns cartridge 0. A magazine of 30 with 5 cartridges on show changes none
    // until 4 are left.
    if (cartridgesLeft >= 0 && cartridgesLeft < std::ssize(cartridges)) cartridges[cartridgesLeft]->ChangeState(false);
    if (cartridgesLeft != 0) return;
    m_UpdateMovingParts = true;
    m_CanUpdateMovingPartsTime = engine::Time::Now() + m_MovingPartsCorrector.MoveDelay;
}

void WeaponCorrector::AfterFrame() {
    // The flag stays set once the delay is over, so the offsets are added on every frame until a
    // reload.
    if (!m_UpdateMovingParts || engine::Time::Now() < m_CanUpdateMovingPartsTime) return;
    for (const MovingPart& part : m_MovingPartsCorrector.MovingParts) {
        engine::SceneObject& object = *part.MovingPartTransform;
        object.SetLocalPosition(object.LocalPosition() + part.EmptyPosition);
        object.SetLocalEulerAngles(object.LocalEulerAngles() + part.EmptyRotation);
    }
}

void WeaponCorrector::OnReload() {
    // Cleared before the early return, since a weapon without visible cartridges may still have
    // moving parts.
    m_UpdateMovingParts = false;
    if (m_CartridgeCorrector.Cartridges.empty()) return;
    const ProjectileWeapon::AmmoInfo ammo = m_Weapon->CurrentAmmoInfo.Get();
    const int available = engine::Clamp(ammo.CurrentInStorage, 1, m_Weapon->MagazineSize());
    Run(ShowCartridgesLater(available - ammo.CurrentInMagazine + 1));
}

engine::Routine WeaponCorrector::ShowCartridgesLater(int count) {
    co_await engine::Seconds(m_CartridgeCorrector.ReloadUpdateDelay);
    const auto& cartridges = m_CartridgeCorrector.Cartridges;
    // The count can pass the end of the list: an empty magazine of 6 with 20 in storage gives 6 -
    // 0 + 1 = 7, and the second bound stops it after 6 cartridges.
    for (int i = 0; i < count && i < std::ssize(cartridges); ++i) cartridges[i]->ChangeState(true);
}

void RevolverCyllinderCorrector::CyllinderCorrector::Describe(engine::Type<CyllinderCorrector>& type) {
    type.Field<&CyllinderCorrector::Cyllinder>("Cyllinder")
        .Field<&CyllinderCorrector::RotationAxis>("RotationAxis")
        .Field<&CyllinderCorrector::RotationDelay>("RotationDelay")
        .Field<&CyllinderCorrector::RotationSpeed>("RotationSpeed")
        .Field<&CyllinderCorrector::ReloadResetCyllinderDelay>("ReloadResetCyllinderDelay");
}

void RevolverCyllinderCorrector::Describe(engine::Type<RevolverCyllinderCorrector>& type) {
    type.Base<WeaponCorrector>().Field<&RevolverCyllinderCorrector::m_CyllinderCorrector>("m_CyllinderCorrector");
}

void RevolverCyllinderCorrector::OnCartridgeFired(int cartridgesLeft) {
    // The base still has to mark the cartridge and start the moving parts.
    WeaponCorrector::OnCartridgeFired(cartridgesLeft);
    Run(TurnLater());
}

engine::Routine RevolverCyllinderCorrector::TurnLater() {
    co_await engine::Seconds(m_CyllinderCorrector.RotationDelay);
    // A reload may have begun during the wait, and a new target could then undo its reset.
    if (!IsReloading()) m_NewCyllinderRot = m_CyllinderRot + m_CyllinderCorrector.RotationAxis;
}

void RevolverCyllinderCorrector::AfterFrame() {
    WeaponCorrector::AfterFrame();
    // Covers a share of the remaining way: with a speed of 10 and a frame of 0.02 seconds, a turn
    // from 0 to 60 goes to 12, then to 21.6.
    m_CyllinderRot =
        Lerp(m_CyllinderRot, m_NewCyllinderRot, m_CyllinderCorrector.RotationSpeed * engine::Time::Delta());
    m_CyllinderCorrector.Cyllinder->Rotate(m_CyllinderRot);
}

void RevolverCyllinderCorrector::OnReload() {
    WeaponCorrector::OnReload();
    Run(ResetLater());
}

engine::Routine RevolverCyllinderCorrector::ResetLater() {
    co_await engine::Seconds(m_CyllinderCorrector.ReloadResetCyllinderDelay);
    // Both go to zero together; if the old target were kept, AfterFrame would turn the cylinder
    // back towards it.
    m_CyllinderRot = m_NewCyllinderRot = {};
}

}  // namespace Vantor::Equipment
