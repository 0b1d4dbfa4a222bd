/*
 * Fires projectiles that are real physics objects. CreateBullet and Wait both call the virtual
 * MakeBullet and then play the sound. The plain gun scatters its shots by Spread, while the
 * grenade thrower takes a ballistic aim, and both end in Launch, which sets the velocity of a
 * fresh copy of the prefab. Start must have looked up the LookAt on the spawn point before Spread
 * can measure the distance to a target.
 */
#include "level/enemies/enemy_gun.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "level/director/transform_tools.h"
#include "level/enemies/enemy.h"
#include "player/damage/ballistic_look_at.h"

using namespace engine;

namespace {
constexpr float kWidestSpread = 6;  // Degrees, at point-blank range.
constexpr float kNarrowestSpread = 0.2f;
constexpr float kNarrowestFrom = 50;    // Metres.
constexpr float kAssumedDistance = 20;  // For a gun that doesn't know its target.
constexpr int kShotsPerTrueShot = 5;
}  // namespace

void EnemyGun::Describe(Type<EnemyGun>& type) {
    type.Field<&EnemyGun::BulletSpawnpoint>("BulletSpawnpoint")
        .Required()
        .Field<&EnemyGun::BulletPrefab>("BulletPrefab")
        .Required()
        .Field<&EnemyGun::_bulletSpeed>("_bulletSpeed")
        .Field<&EnemyGun::Animator>("Animator")
        .Field<&EnemyGun::_audioSource>("_audioSource")
        .Field<&EnemyGun::Enemy>("Enemy")
        .Operation<&EnemyGun::CreateBullet>("CreateBullet");
}

// Linear and unclamped, so a value outside the left range lands outside the right one. The ends of
// the left range must differ, since their difference is the divisor.
float EnemyGun::Remap(float value, float leftMin, float leftMax, float rightMin, float rightMax) {
    return (value - leftMin) * (rightMax - rightMin) / (leftMax - leftMin) + rightMin;
}

void EnemyGun::Start() { _look = BulletSpawnpoint->Get<LookAt>(); }

void EnemyGun::CreateBullet() {
    Log("Create Bullet");
    MakeBullet();
    PlaySound();
}

Routine EnemyGun::Wait() {
    // A gun with no enemy assigned fires regardless; one with an enemy stops when that enemy dies.
    if (!Enemy || !Enemy->isDead) {
        MakeBullet();
        PlaySound();
        if (Enemy) Enemy->Animator->SetTrigger("Attack");
        if (Animator) Animator->SetTrigger("Fire");
        isWait = false;
    }
    co_await NextFrame();
}

float EnemyGun::Spread() const {
    const bool aimed = _look && _look->Target();
    // The assumed 20 metres give 6 - 20 * 5.8 / 50 = 3.68 degrees.
    const float distance = aimed ? Distance(_look->Target()->Position(), Object().Position()) : kAssumedDistance;
    // Beyond 50 metres the line falls below the narrowest spread, and at 80 it gives -3.28, so the
    // lower bound is needed here.
    return std::max(Remap(distance, 0, kNarrowestFrom, kWidestSpread, kNarrowestSpread), kNarrowestSpread);
}

void EnemyGun::MakeBullet() {
    Vec3 direction = BulletSpawnpoint->Forward();
    // A draw of zero sends the bullet exactly along the spawn point's forward direction.
    if (Random().Range(0, kShotsPerTrueShot) != 0) {
        const float spread = Spread();
        Vec3 angles;
        // Each axis is drawn separately, so the bullet can stray further than the spread of a
        // single axis.
        for (int axis = 0; axis < 3; ++axis) angles[axis] = Random().Range(-spread, spread);
        direction = Quat::Euler(angles) * direction;
    }
    Launch(direction * _bulletSpeed);
}

void EnemyGun::Launch(Vec3 velocity) {
    BulletPrefab->Instantiate(BulletSpawnpoint->WorldPose()).Get<RigidBody>()->SetVelocity(velocity);
}

void EnemyGun::PlaySound() {
    if (_audioSource) _audioSource->PlayOneShot(_audioSource->Clip());
}

void EnemyGrenadeThrower::Describe(Type<EnemyGrenadeThrower>& type) {
    type.Base<EnemyGun>()
        .Field<&EnemyGrenadeThrower::BallisticLookAt>("BallisticLookAt")
        .Required()
        .Field<&EnemyGrenadeThrower::_grenadeSpeedMultiplayer>("_grenadeSpeedMultiplayer");
}

void EnemyGrenadeThrower::MakeBullet() {
    // The aim is taken before the direction and `V` are read, so both are used as they stand after
    // it. Neither the scatter nor `_bulletSpeed` plays a part in a throw.
    BallisticLookAt->TakeAim();
    Launch(BulletSpawnpoint->Forward() * (BallisticLookAt->V * _grenadeSpeedMultiplayer));
}

void GunData::Describe(Type<GunData>& type) {
    type.Field<&GunData::Gun>("Gun").Field<&GunData::GunTransformData>("GunTransformData");
}

void Bullet::Describe(Type<Bullet>& type) { type.Field<&Bullet::Damage>("Damage"); }
