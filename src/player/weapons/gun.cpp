/*
 * Gives a projectile weapon selectable fire modes and shots that hit instantly along rays. The
 * mode is read from the item on Equip and written back on every selection, so it stays with the
 * item. Shoot sends each ray through DoHitscan, which pushes and damages what it strikes and
 * requests the surface effect, and then reports all end points in one message.
 */
#include "player/weapons/gun.h"

#include "engine/physics/physics.h"
#include "foundation/shell/vibration.h"
#include "player/damage/held_blow.h"
#include "player/equipment/equipment_handler.h"
#include "player/items/item.h"
#include "player/surfaces/surface_manager.h"
#include "player/weapons/strike.h"

namespace Vantor::Equipment {

namespace {
constexpr float kSecondsToChangeMode = 0.3f;
constexpr float kMissDistance = 10;
constexpr int kFireModeCount = 4;
}  // namespace

void GunSettings::HitscanImpact::Describe(engine::Type<HitscanImpact>& type) {
    type.Field<&HitscanImpact::m_SavedDamageValue>("m_SavedDamageValue")
        .Field<&HitscanImpact::m_MaxDamage>("m_MaxDamage")
        .Field<&HitscanImpact::m_MaxImpulse>("m_MaxImpulse")
        .Field<&HitscanImpact::m_DistanceCurve>("m_DistanceCurve")
        .Field<&HitscanImpact::m_MaxDistance>("m_MaxDistance");
}

float GunSettings::HitscanImpact::Falloff(float distance) const {
    // The curve is read by the share of the maximum distance covered: with a maximum of 50, a hit
    // at 25 evaluates it at 0.5. The absolute value makes a negative setting act like its positive
    // counterpart.
    return m_DistanceCurve.Evaluate(engine::InverseLerp(0, std::abs(m_MaxDistance), distance));
}

void GunSettings::Shooting::Describe(engine::Type<Shooting>& type) {
    type.Field<&Shooting::RayMask>("RayMask")
        .Field<&Shooting::RayCount>("RayCount")
        .Field<&Shooting::RaySpread>("RaySpread")
        .Field<&Shooting::SpreadOverTime>("SpreadOverTime")
        .Field<&Shooting::RayImpact>("RayImpact");
}

void GunInfo::Describe(engine::Type<GunInfo>& type) {
    type.Base<ProjectileWeaponInfo>().Field<&GunInfo::Projectile>("Projectile");
}

void Gun::Equip(const Items::ItemPtr& item) {
    ProjectileWeapon::Equip(item);
    // An item without this property leaves m_FireModes empty; the gun then keeps its settings and
    // TryChangeUseMode refuses.
    m_FireModes = item->GetProperty(EHandler()->ItemProperties().FireModeProperty);
    if (m_FireModes) SelectFireMode(static_cast<FireMode>(m_FireModes->Integer()));
}

void Gun::SelectFireMode(FireMode mode) {
    UpdateFireModeSettings(mode);
    if (m_FireModes) m_FireModes->SetInteger(static_cast<int>(mode));
}

bool Gun::TryChangeUseMode() {
    if (!m_FireModes || engine::Time::Now() <= m_NextTimeCanChangeMode) return false;
    // Both delays start before the next mode is known, so an attempt that finds no other mode also
    // holds back the next use for 0.3 s.
    m_NextTimeCanChangeMode = m_NextTimeCanUse = engine::Time::Now() + kSecondsToChangeMode;

    const FireMode next = GetNextFireModeIndex(SelectedFireMode());
    if (next == SelectedFireMode()) return false;
    SelectFireMode(next);
    EHandler()->PlayDelayedSound(WeaponInfo().Shooting.FireModeChangeAudio);
    Events().OnChangeUseMode.Raise();
    return true;
}

// Doubling the value steps from one mode to the next, and FullAuto or anything outside the range
// goes to Safety. The tries are limited to one round, so the search ends even if no mode is
// allowed; it then returns the current one, which TryChangeUseMode takes as no change.
Gun::FireMode Gun::GetNextFireModeIndex(FireMode current) const {
    FireMode mode = current;
    for (int tried = 0; tried < kFireModeCount; ++tried) {
        const bool wraps = mode < FireMode::Safety || mode >= FireMode::FullAuto;
        mode = wraps ? FireMode::Safety : static_cast<FireMode>(2 * static_cast<int>(mode));
        if (WeaponInfo().Shooting.Allows(mode)) return mode;
    }
    return current;
}

float Gun::GetUseRaySpreadMod() const {
    // The curve scales the base spread as a streak of shots goes on: a spread of 2 where the curve
    // reads 1.5 gives 3.
    return Settings().RaySpread * Settings().SpreadOverTime.Evaluate(StreakFraction());
}

void Gun::Shoot(UseRays rays) {
    ProjectileWeapon::Shoot(rays);
    m_HitPoints.clear();
    // Every ray adds exactly one point, in the order of the rays, whether it hits or not.
    for (const engine::Ray& ray : rays) m_HitPoints.push_back(DoHitscan(ray));
    FireHitPoints.Send(m_HitPoints);
}

engine::Vec3 Gun::DoHitscan(const engine::Ray& ray) {
    Vibration::VibrateMedium();
    const GunSettings::HitscanImpact& impact = Settings().RayImpact;
    const auto hit = engine::Physics::Raycast(ray, impact.MaxDistance(), Settings().RayMask, engine::Triggers::Include);
    // A miss still has to report an end point, so one at a fixed distance along the ray stands in.
    if (!hit) return ray.PointAt(kMissDistance);

    const float impulse = impact.GetImpulseAtDistance(hit->distance);
    PushHitBody(*hit, ray.direction * impulse);
    // Damage travels as a negative change: 20 points become a Delta of -20. HitImpulse covers the
    // whole shot, whereas the push above is for one ray: with 8 rays at 5 each, the body is pushed
    // by 5 here and the damage carries 40.
    const DamageInfo damage{.Delta = -impact.GetDamageAtDistance(hit->distance),
                            .Source = Player(),
                            .DamageType = DamageType::Bullet,
                            .HitDirection = ray.direction,
                            .HitImpulse = impulse * static_cast<float>(Settings().RayCount),
                            .HitNormal = hit->normal};
    // The first callback refers to local variables, so it must run before DoHitscan returns. The
    // second owns a copy of the hit and can run later, which is why it checks that the collider is
    // still there.
    HeldBlow::Deal([&] { DealDamageAt(*hit, damage); },
                   [hit = *hit] {
                       if (hit.collider)
                           Surfaces::SurfaceManager::SpawnEffect(hit, Surfaces::SurfaceEffects::BulletHit, 1);
                   });
    return hit->point;
}

}  // namespace Vantor::Equipment
