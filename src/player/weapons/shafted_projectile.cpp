/*
 * Flies a launched shaft by ray instead of by collision, and deals one stabbing blow to the first
 * thing the ray meets. Launch arms it, PhysicsStep then turns it along its velocity and looks
 * ahead, and a hit runs from CheckForSurfaces through Stab to OnSurfacePenetrated. m_Launched and
 * m_Done gate the steps, so they seek nothing before the launch or after the hit. From then on the
 * shaft either sticks to what it struck, perhaps quivering about a pivot, or is left to ordinary
 * physics.
 */
#include "player/weapons/shafted_projectile.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/trail_renderer.h"
#include "player/damage/held_blow.h"
#include "player/damage/hitbox.h"
#include "player/surfaces/surface_manager.h"
#include "player/weapons/strike.h"

namespace Vantor {

namespace {
// Pitch and yaw are drawn independently, without roll: a range of {5, 2} gives a pitch from -5 to
// 5 and a yaw from -2 to 2 degrees.
engine::Quat RandomTilt(engine::Vec2 range) {
    const float pitch = engine::Random().Range(-range.x, range.x);
    const float yaw = engine::Random().Range(-range.y, range.y);
    return engine::Quat::Euler(pitch, yaw, 0);
}
}  // namespace

void ShaftedProjectile::TwangSettings::Describe(engine::Type<TwangSettings>& type) {
    type.Field<&TwangSettings::MovementPivot>("MovementPivot")
        .Field<&TwangSettings::Duration>("Duration")
        .Field<&TwangSettings::Range>("Range")
        .Field<&TwangSettings::Audio>("Audio");
}

void ShaftedProjectile::Describe(engine::Type<ShaftedProjectile>& type) {
    type.Field<&ShaftedProjectile::m_Mask>("m_Mask")
        .Field<&ShaftedProjectile::m_MaxDistance>("m_MaxDistance")
        .Field<&ShaftedProjectile::m_Trail>("m_Trail")
        .Field<&ShaftedProjectile::m_AllowSticking>("m_AllowSticking")
        .Field<&ShaftedProjectile::m_MaxDamageSpeed>("m_MaxDamageSpeed")
        .Field<&ShaftedProjectile::m_MaxDamage>("m_MaxDamage")
        .Field<&ShaftedProjectile::m_DamageCurve>("m_DamageCurve")
        .Field<&ShaftedProjectile::m_ImpactForce>("m_ImpactForce")
        .Field<&ShaftedProjectile::m_PenetrationOffset>("m_PenetrationOffset")
        .Field<&ShaftedProjectile::m_RandomRotation>("m_RandomRotation")
        .Field<&ShaftedProjectile::m_PlayTwangAnimation>("m_PlayTwangAnimation")
        .Field<&ShaftedProjectile::m_OnImpact>("m_OnImpact")
        .Field<&ShaftedProjectile::m_TwangSettings>("m_TwangSettings")
        .Field<&ShaftedProjectile::m_AudioSource>("m_AudioSource")
        .Field<&ShaftedProjectile::m_PenetrationEffect>("m_PenetrationEffect")
        .Operation<&ShaftedProjectile::ChangeDamage>("ChangeDamage");
}

void ShaftedProjectile::Wake() {
    m_Collider = Object().Get<engine::Collider>();
    m_Rigidbody = Object().Get<engine::RigidBody>();
    ShowTrail(false);
}

// The pivot hangs under the struck object, not under the shaft, so it would outlive the shaft if
// it weren't destroyed here. Without a twang there is none.
void ShaftedProjectile::OnDestroyed() {
    if (m_Pivot) m_Pivot->Destroy();
}

void ShaftedProjectile::Launch(engine::Ref<Entity> launcher) {
    if (m_Launched) return engine::LogWarning("Already launched this projectile!");
    m_Launcher = launcher;
    m_Launched = true;
    OnLaunched();
    Launched.Send();
}

void ShaftedProjectile::OnLaunched() {
    // The ray does the finding in flight; the collider comes back on in OnSurfacePenetrated.
    m_Collider->SetEnabled(false);
    ShowTrail(true);
}

void ShaftedProjectile::PhysicsStep() {
    if (!m_Launched || m_Done) return;
    // It points the way it goes, or it would drop through the ground without ever facing it.
    Object().LookAt(Object().Position() + m_Rigidbody->Velocity(), Object().Up());
    CheckForSurfaces(Object().Position(), Object().Forward());
}

void ShaftedProjectile::CheckForSurfaces(const engine::Ray& ray) {
    if (m_Done) return;
    const auto hit = engine::Physics::Raycast(ray, m_MaxDistance, m_Mask, engine::Triggers::Include);
    if (!hit) return;
    // Set before anything is told of the hit, so that a listener which calls back in can't cause a
    // second blow.
    m_Done = true;

    // The blow comes first because it needs the flight speed, which has to be read before the body
    // turns kinematic.
    Stab(*hit, ray.direction);
    Object().SetPosition(hit->point + Object().Forward() * m_PenetrationOffset);
    m_OnImpact.Raise();
    Impact.Send({hit->Object().Get<Hitbox>()});
    OnSurfacePenetrated(*hit);
}

void ShaftedProjectile::Stab(const engine::RayHit& hit, engine::Vec3 direction) {
    // With the default curve and a top speed of 50, a shaft at 50 has a slowness of 0 and deals
    // the full 100, one at 10 has 0.8 and deals 50, and one at rest deals nothing. Delta carries
    // the damage as a negative number.
    const float slowness = 1 - m_Rigidbody->Velocity().Length() / m_MaxDamageSpeed;
    const DamageInfo damage{.Delta = -m_DamageCurve.Evaluate(slowness) * m_MaxDamage,
                            .Source = m_Launcher,
                            .DamageType = DamageType::Stab,
                            .HitDirection = direction,
                            .HitImpulse = m_ImpactForce,
                            .HitNormal = hit.normal};
    // Where the blow is held back, what the bolt shows where it struck waits for it as a bullet's does.
    HeldBlow::Deal([&] { DealDamageAt(hit, damage); },
                   [hit, penetration = m_PenetrationEffect] {
                       // This may run later than the hit, when the collider may be gone.
                       if (!hit.collider) return;
                       Surfaces::SurfaceManager::SpawnEffect(hit, Surfaces::SurfaceEffects::Stab, 1);
                       Surfaces::SurfaceManager::SpawnEffect(hit, penetration, 1);
                   });
    PushHitBody(hit, Object().Forward() * m_ImpactForce);
}

void ShaftedProjectile::OnSurfacePenetrated(const engine::RayHit& hit) {
    ShowTrail(false);
    m_Collider->SetEnabled(true);
    if (!m_AllowSticking) return;

    m_Rigidbody->SetKinematic(true);
    engine::Physics::IgnoreCollision(*m_Collider, *hit.collider);
    // Twang creates its pivot under this parent, so this must come before it.
    Object().SetParent(hit.Object());
    if (m_PlayTwangAnimation) Run(Twang());
}

engine::Routine ShaftedProjectile::Twang() {
    m_TwangSettings.Audio.Play(m_AudioSource);
    m_Pivot = engine::SceneObject::Create("Shafted Projectile Pivot", Object().Parent());
    m_Pivot->SetWorldPose(
        {Object().Position() + Object().TransformVector(m_TwangSettings.MovementPivot), Object().Rotation()});
    Object().SetParent(m_Pivot);

    // The shaft settles at this skewed rotation, not at the one it struck with.
    const engine::Quat rest = m_Pivot->LocalRotation() * RandomTilt(m_RandomRotation);
    float range = m_TwangSettings.Range;
    float rangeVelocity = 0;
    for (float left = m_TwangSettings.Duration; left > 0; left -= engine::Time::Delta()) {
        m_Pivot->SetLocalRotation(rest * RandomTilt({range, range}));
        // The time left serves as the smoothing time, so the swing narrows from Range towards 0 as
        // the duration runs out.
        range = engine::SmoothDamp(range, 0, rangeVelocity, left, engine::Time::Delta());
        co_await engine::NextFrame();
    }
    m_Pivot->SetLocalRotation(rest);
}

void ShaftedProjectile::ShowTrail(bool shown) {
    if (m_Trail) m_Trail->SetEnabled(shown);
}

}  // namespace Vantor
