/*
 * Shows a shot and a reload through pooled objects: tracers, a muzzle flash, casings and dropped
 * magazines, along with a light. Initialize creates the pools from the weapon's magazine size, and
 * selection then subscribes to the shot and reload events. A shot spawns its tracers and flash at
 * once, while casings and magazines wait in routines for their own delays. Bodies that are thrown
 * out need a RigidBody on their root, which ContentProblem checks in advance.
 */
#include "player/weapons/projectile_weapon_vfx.h"

#include <fmt/core.h>

#include "engine/physics/rigid_body.h"
#include "foundation/framework/hierarchy.h"
#include "foundation/framework/pooling.h"
#include "player/control/camera_physics_handler.h"
#include "player/control/player_camera.h"
#include "player/equipment/light_effect.h"

namespace Vantor::Equipment {

using engine::Quat;
using engine::Random;
using engine::Vec3;

namespace {
// The four durations are handed to the pools as the time an object stays in use.
constexpr float kFlashSeconds = 1;
constexpr float kTracerSeconds = 3;
constexpr float kCasingSeconds = 5;
constexpr float kMagazineSeconds = 10;
constexpr int kFewestMagazines = 3;
constexpr int kMostMagazines = 10;
constexpr int kCasingTilt = 30;  // Degrees either way.
constexpr float kFastestCasingSpin = 10000;
// The factors differ by axis, so casings scatter in direction as well as in speed.
constexpr Vec3 kSlowestEjection(0.75f, 0.9f, 0.85f);  // Factors on a casing's velocity.
constexpr Vec3 kFastestEjection(1.15f, 1.1f, 1.15f);

Pooling::PoolingManager& Pools() { return *Pooling::PoolingManager::Instance(); }

void CreatePool(engine::Ref<engine::Template> source, int fewest, int most, float secondsInUse) {
    // An empty template gets no pool, which is what lets an info leave out any of its effects.
    if (source) Pools().CreatePool(source, fewest, most, true, Pooling::Prototype(source).PoolId(), secondsInUse);
}

// Each axis is drawn on its own, so the result lies anywhere in the box between the two corners.
Vec3 RandomBetween(Vec3 low, Vec3 high) {
    return {Random().Range(low.x, high.x), Random().Range(low.y, high.y), Random().Range(low.z, high.z)};
}

Quat RandomCasingTilt() {
    // The bounds are integers, so the tilt comes in whole degrees.
    const auto angle = [] { return static_cast<float>(Random().Range(-kCasingTilt, kCasingTilt)); };
    return Quat::Euler({angle(), angle(), angle()});
}
}  // namespace

void ProjectileWeaponVFXInfo::ParticleEffectsInfo::Describe(engine::Type<ParticleEffectsInfo>& type) {
    type.Field<&ParticleEffectsInfo::MuzzleFlashPrefab>("MuzzleFlashPrefab")
        .Field<&ParticleEffectsInfo::MuzzleFlashOffset>("MuzzleFlashOffset")
        .Field<&ParticleEffectsInfo::MuzzleFlashRandomScale>("MuzzleFlashRandomScale")
        .Field<&ParticleEffectsInfo::MuzzleFlashRandomRot>("MuzzleFlashRandomRot")
        .Field<&ParticleEffectsInfo::TracerPrefab>("TracerPrefab")
        .Field<&ParticleEffectsInfo::TracerOffset>("TracerOffset");
}

void ProjectileWeaponVFXInfo::CasingEjectionInfo::Describe(engine::Type<CasingEjectionInfo>& type) {
    type.Field<&CasingEjectionInfo::CasingPrefab>("CasingPrefab")
        .Field<&CasingEjectionInfo::SpawnDelay>("SpawnDelay")
        .Field<&CasingEjectionInfo::CasingScale>("CasingScale")
        .Field<&CasingEjectionInfo::Spin>("Spin")
        .Field<&CasingEjectionInfo::SpawnOffset>("SpawnOffset")
        .Field<&CasingEjectionInfo::AimSpawnOffset>("AimSpawnOffset")
        .Field<&CasingEjectionInfo::SpawnVelocity>("SpawnVelocity");
}

void ProjectileWeaponVFXInfo::MagazineEjectionInfo::Describe(engine::Type<MagazineEjectionInfo>& type) {
    type.Field<&MagazineEjectionInfo::MagazinePrefab>("MagazinePrefab")
        .Field<&MagazineEjectionInfo::SpawnDelay>("SpawnDelay")
        .Field<&MagazineEjectionInfo::MagazineVelocity>("MagazineVelocity")
        .Field<&MagazineEjectionInfo::MagazineAngularVelocity>("MagazineAngularVelocity");
}

void ProjectileWeaponVFXInfo::Describe(engine::Type<ProjectileWeaponVFXInfo>& type) {
    type.Field<&ProjectileWeaponVFXInfo::ParticleEffects>("ParticleEffects")
        .Field<&ProjectileWeaponVFXInfo::CasingEjection>("CasingEjection")
        .Field<&ProjectileWeaponVFXInfo::MagazineEjection>("MagazineEjection");
}

void ProjectileWeaponVFX::Describe(engine::Type<ProjectileWeaponVFX>& type) {
    type.Field<&ProjectileWeaponVFX::m_VFXInfo>("m_VFXInfo")
        .Required()
        .Field<&ProjectileWeaponVFX::m_Muzzle>("m_Muzzle")
        .Field<&ProjectileWeaponVFX::m_CasingEjectionPoint>("m_CasingEjectionPoint")
        .Field<&ProjectileWeaponVFX::m_MagazineEjectionPoint>("m_MagazineEjectionPoint")
        .Field<&ProjectileWeaponVFX::m_LightEffect>("m_LightEffect")
        .Operation<&ProjectileWeaponVFX::TryAutoFillObjectReferences>("TryAutoFillObjectReferences");
}

// Reports one problem at a time, the casing before the magazine. EjectCasing and DropMagazine use
// the body without testing for it, so they rely on this rule.
std::string ProjectileWeaponVFX::ContentProblem() const {
    // A casing and a magazine are thrown out as they leave their pools.
    for (const auto& [field, thrown] : {std::pair{"CasingPrefab", m_VFXInfo->CasingEjection.CasingPrefab},
                                        {"MagazinePrefab", m_VFXInfo->MagazineEjection.MagazinePrefab}}) {
        if (thrown && !thrown->Root().Get<engine::RigidBody>()) {
            // A template without an asset path is one written inside its owner, and the message
            // says so instead of showing a blank.
            const std::string& path = thrown->AssetPath();
            return fmt::format("throws out its {}, {}, which has no RigidBody on its root", field,
                               path.empty() ? "written inline" : path);
        }
    }
    return {};
}

void ProjectileWeaponVFX::TryAutoFillObjectReferences() {
    m_Muzzle = Extensions::FindDeepChild(Object(), "Muzzle");
    m_MagazineEjectionPoint = Extensions::FindDeepChild(Object(), "MagazineEjection");
    m_CasingEjectionPoint = Extensions::FindDeepChild(Object(), "CasingEjection");
    // The three points above are overwritten by whatever the search returns, but the light keeps
    // its earlier value when no such child is found.
    if (const auto light = Extensions::FindDeepChild(Object(), "Light")) m_LightEffect = light->Get<LightEffect>();
}

void ProjectileWeaponVFX::Initialize(EquipmentItem& item) {
    m_Weapon = dynamic_cast<ProjectileWeapon*>(&item);
    // Two magazines' worth of objects at the least and four at the most: a magazine of 30 gives 60
    // and 120. Dropped magazines are rare by comparison and have fixed limits.
    const int fewest = 2 * m_Weapon->MagazineSize();
    const int most = 2 * fewest;
    CreatePool(m_VFXInfo->ParticleEffects.MuzzleFlashPrefab, fewest, most, kFlashSeconds);
    CreatePool(m_VFXInfo->ParticleEffects.TracerPrefab, fewest, most, kTracerSeconds);
    CreatePool(m_VFXInfo->CasingEjection.CasingPrefab, fewest, most, kCasingSeconds);
    CreatePool(m_VFXInfo->MagazineEjection.MagazinePrefab, kFewestMagazines, kMostMagazines, kMagazineSeconds);
}

void ProjectileWeaponVFX::OnSelected() {
    m_Weapon->FireHitPoints.AddListener(this, &ProjectileWeaponVFX::SpawnEffects);
    Player()->Reload.AddStartListener(this, &ProjectileWeaponVFX::SpawnMagazine);
}

void ProjectileWeaponVFX::OnDisabled() {
    // No weapon means Initialize has not run, so no listener was added.
    if (!m_Weapon) return;
    m_Weapon->FireHitPoints.RemoveListener(this, &ProjectileWeaponVFX::SpawnEffects);
    Player()->Reload.RemoveStartListener(this, &ProjectileWeaponVFX::SpawnMagazine);
}

void ProjectileWeaponVFX::SpawnEffects(ProjectileWeapon::HitPoints points) {
    // A weapon without a muzzle still plays its light and ejects its casing. With one, each hit
    // point gets a tracer, but the shot as a whole gets a single flash.
    if (m_Muzzle) {
        for (const Vec3 point : points) SpawnTracer(point);
        SpawnMuzzleFlash();
    }
    if (m_LightEffect) m_LightEffect->Play(false);
    if (m_VFXInfo->CasingEjection.CasingPrefab && m_CasingEjectionPoint) Run(EjectCasing());
}

void ProjectileWeaponVFX::SpawnTracer(Vec3 target) {
    const auto& effects = m_VFXInfo->ParticleEffects;
    // While aiming, the offset gives way to zero and the tracer starts at the muzzle's own origin.
    const Vec3 start = m_Muzzle->TransformPoint(Player()->Aim.Active() ? Vec3() : effects.TracerOffset);
    const Vec3 eye = Player()->Camera()->Physics()->Object().Position();
    // The tracer starts near the muzzle but is turned along the line from the eye to the target,
    // so its direction is the player's line of sight.
    Pools().GetObject(effects.TracerPrefab, start, Quat::Look(target - eye));
}

void ProjectileWeaponVFX::SpawnMuzzleFlash() {
    const auto& effects = m_VFXInfo->ParticleEffects;
    // The setting is a half-range for each axis: (0, 0, 90) turns the flash by -90 to 90 degrees
    // about z and leaves the other axes alone.
    const Quat turn = Quat::Euler(RandomBetween(-effects.MuzzleFlashRandomRot, effects.MuzzleFlashRandomRot));
    const auto flash = Pools().GetObject(effects.MuzzleFlashPrefab, m_Muzzle->TransformPoint(effects.MuzzleFlashOffset),
                                         m_Muzzle->Rotation() * turn, m_Muzzle);
    if (!flash) return;
    // One number scales all three axes, so the flash varies in size and keeps its shape.
    const float scale = Random().Range(effects.MuzzleFlashRandomScale.x, effects.MuzzleFlashRandomScale.y);
    flash->Object().SetLocalScale(Vec3::One() * scale);
}

engine::Routine ProjectileWeaponVFX::EjectCasing() {
    const auto& ejection = m_VFXInfo->CasingEjection;
    co_await engine::Seconds(ejection.SpawnDelay);

    // Aiming is read after the delay, so the casing leaves from the place that suits the stance at
    // that moment, not the one at the shot.
    const Vec3 offset = Player()->Aim.Active() ? ejection.AimSpawnOffset : ejection.SpawnOffset;
    engine::SceneObject& casing =
        Pools()
            .GetObject(ejection.CasingPrefab, m_CasingEjectionPoint->TransformPoint(offset), RandomCasingTilt())
            ->Object();
    casing.SetLocalScale(Vec3::One() * ejection.CasingScale);

    engine::RigidBody& body = *casing.Get<engine::RigidBody>();
    // Scaled axis by axis: an x of 2 comes out between 1.5 and 2.3.
    const Vec3 velocity = ejection.SpawnVelocity * RandomBetween(kSlowestEjection, kFastestEjection);
    const Vec3 spin = Vec3::One() * ejection.Spin;
    // The limit goes in ahead of the spin that it has to admit.
    body.SetMaxAngularSpeed(kFastestCasingSpin);
    // The velocity is set in this object's space and turned into the world's. The player's own
    // velocity is added so that a casing thrown on the run keeps its path relative to the player.
    body.SetVelocity(Object().TransformDirection(velocity) + Player()->Velocity.Get());
    // Spin bounds each axis separately and may go either way round.
    body.SetAngularVelocity(RandomBetween(-spin, spin));
}

void ProjectileWeaponVFX::SpawnMagazine() {
    // The test is made as the reload starts: a weapon that can still be used then drops no
    // magazine.
    if (!m_Weapon->CanBeUsed() && m_VFXInfo->MagazineEjection.MagazinePrefab && m_MagazineEjectionPoint) {
        Run(DropMagazine());
    }
}

engine::Routine ProjectileWeaponVFX::DropMagazine() {
    const auto& ejection = m_VFXInfo->MagazineEjection;
    co_await engine::Seconds(ejection.SpawnDelay);

    // Only the position is taken from the ejection point; the magazine does not start with that
    // point's rotation.
    const auto magazine = Pools().GetObject(ejection.MagazinePrefab, m_MagazineEjectionPoint->Position(), {});
    engine::RigidBody& body = *magazine->Object().Get<engine::RigidBody>();
    body.AddRelativeForce(ejection.MagazineVelocity);
    body.AddRelativeTorque(ejection.MagazineAngularVelocity);
}

}  // namespace Vantor::Equipment
