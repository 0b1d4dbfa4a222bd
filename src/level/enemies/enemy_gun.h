#pragma once
#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine
class BallisticLookAt;
class Enemy;
class LookAt;
class TransformData;

/// Fires bullets that really fly. The nearer the target, the wider they scatter.
class EnemyGun : public engine::Component {
public:
    static void Describe(engine::Type<EnemyGun>& type);

    static float Remap(float value, float leftMin, float leftMax, float rightMin, float rightMax);

    void Start() override;

    void CreateBullet();
    /// An older enemy's shot, with its animations.
    engine::Routine Wait();
    /// Degrees about each axis.
    float Spread() const;

    engine::Ref<engine::SceneObject> BulletSpawnpoint;
    engine::Ref<engine::Template> BulletPrefab;  ///< With a rigid body.
    engine::Ref<engine::Animator> Animator;
    engine::Ref<::Enemy> Enemy;
    bool isWait = false;

protected:
    virtual void MakeBullet();
    void Launch(engine::Vec3 velocity);

private:
    void PlaySound();

    float _bulletSpeed = 100;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<LookAt> _look;
};

/// Lobs its projectile so that it comes down on the player.
class EnemyGrenadeThrower : public EnemyGun {
public:
    static void Describe(engine::Type<EnemyGrenadeThrower>& type);

    engine::Ref<::BallisticLookAt> BallisticLookAt;

private:
    void MakeBullet() override;

    float _grenadeSpeedMultiplayer = 1;
};

/// A gun, and how it sits in a hand.
class GunData : public engine::Component {
public:
    static void Describe(engine::Type<GunData>& type);

    engine::Ref<EnemyGun> Gun;
    engine::Ref<TransformData> GunTransformData;
};

/// Ends at the first thing it touches.
class Bullet : public engine::Component {
public:
    static void Describe(engine::Type<Bullet>& type);

    void OnContactBegan(const engine::Contact& /*contact*/) override { Object().Destroy(); }

    int Damage = 1;
};
