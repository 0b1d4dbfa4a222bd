#pragma once
#include <optional>

#include "engine/scene/component.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Template;
}  // namespace engine

/// The older family of guns, which fire physical bullets. Content knows this one as `OlderGun`.
/// Its magazine holds nothing until `AddMaxBulletCount` has been called.
class Gun : public engine::Component {
public:
    static void Describe(engine::Type<Gun>& type);

    void Start() override;
    /// A reload or a wait that being hidden cut short begins again.
    void OnEnabled() override;
    void Frame() override;

    virtual void StartFire() {}
    virtual void EndFire() {}
    virtual void CreateBullet();
    virtual void Recharge();

    void AddMaxBulletCount(int count);
    void ReduceReloadDuration(float value) { _currentReloadTime = std::max(0.0f, _reloadTime - value); }
    bool HasAmmo() const { return _numberOfBullets > 0; }

    int MaxBullets = 7;
    int ShootBulletCount = 1;
    float Dispersion = 0.05f;  ///< The most that a bullet strays for each metre, on either axis.
    bool CanShoot = true;
    bool isReload = false;
    bool ScaledUp = false;                         ///< Zoomed.
    engine::Event<int, int> onBulletCountChanged;  ///< The magazine's size, and the bullets left.

protected:
    /// `stray` is to the right and up, for each metre forward.
    void LaunchBullet(engine::Vec2 stray) const;
    void ShowShot();
    /// No shot leaves until a wait has ended. Waits may overlap: each one that ends lets shots leave again.
    void HoldFire(float seconds);
    /// Whether the last wait is still running.
    bool IsWaiting() const { return _wait.IsRunning(); }

private:
    engine::Routine Reload();
    engine::Routine Wait(float seconds);
    engine::Routine DropShell();
    void AnnounceBullets() const { onBulletCountChanged.Raise(_currentMaxBullets, _numberOfBullets); }

    engine::Ref<engine::SceneObject> _bulletSpawnpoint;
    engine::Ref<engine::Template> _bulletPrefab;
    engine::Ref<engine::SceneObject> _flash;
    float _bulletSpeed = 100;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::AudioSource> _audioSource, _shellAudioSource;
    std::vector<engine::Ref<engine::AudioClip>> _shellSounds;
    engine::Ref<engine::AudioClip> _shotSound, _reloadSound;
    float _reloadTime = 1.5f;
    float _minFov = 70, _minFovSpeed = 3;
    float _maxFov = 70, _maxFovSpeed = 4;

    int _numberOfBullets = 0;
    int _currentMaxBullets = 0;
    std::optional<float> _currentReloadTime;  ///< Once it has been upgraded.
    engine::RoutineHandle _reload, _wait;     ///< The last ones started.
    bool isWait = false;
};

/// Fires straight ahead for as long as the finger is held, and never runs dry.
class Minigun : public Gun {
public:
    void Frame() override;
    void CreateBullet() override;
};

/// Fires at a steady pace between `StartFire` and `EndFire`.
class QueuedFireGun : public Gun {
public:
    static void Describe(engine::Type<QueuedFireGun>& type);

    void Frame() override;
    void StartFire() override { _canFire = true; }
    void EndFire() override { _canFire = false; }
    void CreateBullet() override {}

private:
    float _queuePeriodTargetTime = 0.2f;  ///< Real seconds.
    bool _canFire = false;
    float _queuePeriodTime = 0;
};

/// Fires only while `ScaledUp`, which the scene sets, and slowly.
class SniperRifle : public Gun {
public:
    static void Describe(engine::Type<SniperRifle>& type);

    void Frame() override {}
    void CreateBullet() override;

    /// These ease the main camera into the scope and out of it; `rate` is in degrees a second.
    engine::Routine ScaleUp(float rate);
    engine::Routine ScaleDown(float rate);

    engine::Ref<engine::SceneObject> SniperPointer;
    bool ScaledDown = false;
};

/// Shows one gun of several.
class GunManager : public engine::Component {
public:
    static void Describe(engine::Type<GunManager>& type);

    void SelectGun(int gunIndex);
    void Reload() const { CurrentGun->Recharge(); }

    std::vector<engine::Ref<Gun>> Guns;
    int GunIndex = 0;
    engine::Ref<Gun> CurrentGun;
    engine::Ref<engine::SceneObject> Pointer;  ///< The crosshair, which the sniper rifle goes without.
};

/// Makes a gun's bullet hurt the first thing that it touches, as the player's shot.
class BulletImpact : public engine::Component {
public:
    static void Describe(engine::Type<BulletImpact>& type);

    void OnContactBegan(const engine::Contact& contact) override;

private:
    float _damage = 20;
    float _impulse = 15;
    bool _spent = false;
};

/// Has no effect: the camera's shake comes from its physics handler.
class TraumaInducer : public engine::Component {
public:
    static void Describe(engine::Type<TraumaInducer>& type);

    float MaximumStress = 0.6f;
    float Range = 45;
};

/// A marker without behaviour.
class UpscaleMovement : public engine::Component {};
