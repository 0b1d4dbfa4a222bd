/*
 * Fires physical bullets from a family of guns, picks which gun is shown, and deals the damage
 * when a bullet hits. In the base gun a shot launches bullets, plays its effects, takes one round
 * and starts a reload when the magazine is empty. CanShoot is the gate that all shots pass:
 * reloads and waits close it, and the routines they start open it again after a delay. The derived
 * guns change when shots are asked for and how they are spaced, and share the launching and the
 * effects. Bullets carry their own BulletImpact, so a gun has no further part in them after
 * launch.
 */
#include "player/control/older_guns.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/content/template.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "foundation/framework/damage_info.h"
#include "player/control/camera_move.h"
#include "player/control/player.h"
#include "player/surfaces/surface_manager.h"
#include "player/weapons/projectile_weapon_info.h"

using namespace engine;

namespace {

constexpr AnimatorName kFireTrigger("Fire");
constexpr AnimatorName kReloadTrigger("Reload");
constexpr float kFlashSeconds = 0.1f;
constexpr float kSecondsBetweenShellSounds = 0.25f;
// How many clips from the front of the shell sounds each of the two bounces may choose from.
constexpr size_t kFirstBounceSounds = 4;
constexpr size_t kSecondBounceSounds = 5;
constexpr float kMinigunInterval = 0.04f;
constexpr float kSniperInterval = 0.6f;
constexpr float kScopeFieldOfView = 20;
constexpr float kOpenFieldOfView = 70;
constexpr int kMostBullets = Vantor::Equipment::ProjectileWeaponInfo::ShootingInfo::kMostRounds;

// Gives null for an empty list, and chooses from the whole list when it is shorter than `count`.
Ref<AudioClip> AnyOfFirst(size_t count, const std::vector<Ref<AudioClip>>& clips) {
    return clips.empty() ? nullptr : clips[Random().Index(std::min(count, clips.size()))];
}

// The exact comparison works because MoveTowards lands on the target and doesn't pass it. The rate
// must be above zero, or the loop never ends.
Routine EaseFieldOfView(float from, float to, float rate) {
    for (float degrees = from; degrees != to;) {
        degrees = MoveTowards(degrees, to, rate * Time::Delta());
        Camera::Main()->SetFieldOfView(degrees);
        co_await NextFrame();
    }
}

}  // namespace

void Gun::Describe(Type<Gun>& type) {
    type.Field<&Gun::_bulletSpawnpoint>("_bulletSpawnpoint")
        .Required()
        .Field<&Gun::_bulletPrefab>("_bulletPrefab")
        .Required()
        .Field<&Gun::_flash>("_flash")
        .Required()
        .Field<&Gun::MaxBullets>("MaxBullets")
        .Range(0, kMostBullets)
        .Field<&Gun::ShootBulletCount>("ShootBulletCount")
        .Range(0, 100)
        .Field<&Gun::Dispersion>("Dispersion")
        .Field<&Gun::_bulletSpeed>("_bulletSpeed")
        .Field<&Gun::CanShoot>("CanShoot")
        .Field<&Gun::_animator>("_animator")
        .Required()
        .Field<&Gun::_audioSource>("_audioSource")
        .Required()
        .Field<&Gun::_shellAudioSource>("_shellAudioSource")
        .Field<&Gun::_shellSounds>("_shellSounds")
        .Field<&Gun::_shotSound>("_shotSound")
        .Field<&Gun::_reloadSound>("_reloadSound")
        .Field<&Gun::_reloadTime>("_reloadTime")
        .Field<&Gun::_minFov>("_minFov")
        .Field<&Gun::_minFovSpeed>("_minFovSpeed")
        .Field<&Gun::_maxFov>("_maxFov")
        .Field<&Gun::_maxFovSpeed>("_maxFovSpeed")
        .Field<&Gun::onBulletCountChanged>("onBulletCountChanged")
        .Field<&Gun::ScaledUp>("ScaledUp")
        .Operation<&Gun::StartFire>("StartFire")
        .Operation<&Gun::EndFire>("EndFire")
        .Operation<&Gun::CreateBullet>("CreateBullet")
        .Operation<&Gun::Recharge>("Recharge")
        .Operation<&Gun::AddMaxBulletCount>("AddMaxBulletCount")
        .Operation<&Gun::ReduceReloadDuration>("ReduceReloadDuration");
}

void Gun::Start() {
    // Listeners first hear of an empty magazine; the reload that follows fills it and announces it
    // again.
    onBulletCountChanged.Raise(_currentMaxBullets, 0);
    Recharge();
}

// The flags outlive the routines, so a flag that is set while its routine isn't running marks one
// that was cut short. Without a new start, nothing would open CanShoot again. A reload starts over
// in full, while a wait ends with no further delay.
void Gun::OnEnabled() {
    if (isReload && !_reload.IsRunning()) Recharge();
    if (isWait && !_wait.IsRunning()) HoldFire(0);
}

void Gun::Frame() {
    if (const Ref<Camera> camera = Camera::Main()) {
        // A share of the distance still to go, so the zoom slows as it nears its end. At a speed
        // of 3 and a frame of 0.02 seconds it is 6%: from 70 towards 40, the first frame gives
        // 68.2. Real time keeps it independent of the game's time scale.
        const float share = Time::RealDelta() * (ScaledUp ? _minFovSpeed : _maxFovSpeed);
        camera->SetFieldOfView(Lerp(camera->FieldOfView(), ScaledUp ? _minFov : _maxFov, share));
    }
    if (!IsPlayHeld() && Input::WasPointerReleased()) ScaledUp = false;
}

// However many bullets leave, a shot costs one round: a ShootBulletCount of 8 launches eight and
// takes one. Nothing here spaces the shots, so the pace is up to the caller or a derived gun.
void Gun::CreateBullet() {
    if (!CanShoot) return;
    const auto stray = [this] { return Dispersion > 0 ? Random().Range(-Dispersion, Dispersion) : 0; };
    for (int i = 0; i < ShootBulletCount; ++i) LaunchBullet(Vec2{stray(), stray()});
    ShowShot();
    --_numberOfBullets;
    AnnounceBullets();
    if (!HasAmmo()) Recharge();
}

void Gun::Recharge() {
    CanShoot = false;
    _audioSource->PlayOneShot(_reloadSound);
    // Clears a shot that the animator hasn't played yet, so that it can't follow the reload.
    _animator->ResetTrigger(kFireTrigger);
    _animator->SetTrigger(kReloadTrigger);
    isReload = true;
    _reload = Run(Reload());  // One already running still ends on its own time.
}

// Counts from MaxBullets and not from the current size, so calls don't add up: with a MaxBullets
// of 7, a call with 3 gives 10 and a later one with 5 gives 12. The rounds already loaded stay as
// they are until the next reload.
void Gun::AddMaxBulletCount(int count) {
    // An upgrade may promise any number, and the sum must neither overflow nor be a magazine of no sane size.
    _currentMaxBullets = static_cast<int>(Clamp<int64_t>(int64_t{MaxBullets} + count, 0, kMostBullets));
    AnnounceBullets();
}

void Gun::LaunchBullet(Vec2 stray) const {
    const Pose muzzle = _bulletSpawnpoint->WorldPose();
    // Stray is added to a forward length of 1 and then scaled by the speed. At a speed of 100, a
    // stray of 0.05 is 5 metres a second sideways.
    _bulletPrefab->Instantiate(muzzle).Get<RigidBody>()->SetVelocity(muzzle.rotation * Vec3(stray, 1) * _bulletSpeed);
}

void Gun::ShowShot() {
    _animator->SetTrigger(kFireTrigger);
    _flash->SetActive(true);
    CallLater(kFlashSeconds, [this] { _flash->SetActive(false); });
    _audioSource->PlayOneShot(_shotSound);
    Run(DropShell());
}

void Gun::HoldFire(float seconds) {
    CanShoot = false;
    isWait = true;
    _wait = Run(Wait(seconds));  // One already running still ends on its own time.
}

// The magazine's size is read after the delay, so an upgrade made during the reload already
// counts. The delay is read before it, so a shorter time applies from the next reload. An upgraded
// time of 0 is a real value, which is why it is an optional.
Routine Gun::Reload() {
    co_await Seconds(_currentReloadTime.value_or(_reloadTime));
    isReload = false;
    _numberOfBullets = _currentMaxBullets;
    AnnounceBullets();
    CanShoot = true;
}

Routine Gun::Wait(float seconds) {
    co_await Seconds(seconds);
    isWait = false;
    // A wait that ends in the middle of a reload leaves the gate shut, and the reload opens it.
    if (!isReload) CanShoot = true;
}

// The two bounces sound 0.25 and 0.5 seconds after the shot.
Routine Gun::DropShell() {
    co_await Seconds(kSecondsBetweenShellSounds);
    _audioSource->PlayOneShot(AnyOfFirst(kFirstBounceSounds, _shellSounds));
    co_await Seconds(kSecondsBetweenShellSounds);
    const Ref<AudioClip> clip = AnyOfFirst(kSecondBounceSounds, _shellSounds);
    if (_shellAudioSource) _shellAudioSource->SetClip(clip);
    _audioSource->PlayOneShot(clip);
}

// Stands in for the base gun's frame, so this gun doesn't zoom. A held pointer asks for a shot on
// every frame, and CreateBullet turns down those that come too soon.
void Minigun::Frame() {
    if (IsPlayHeld()) return;
    if (Input::IsPointerHeld()) CreateBullet();
    if (Input::WasPointerReleased()) CanShoot = false;
}

// Goes straight to the launch and the effects, so it takes no rounds and never sets off a reload.
void Minigun::CreateBullet() {
    if (CanShoot) {
        LaunchBullet({});
        ShowShot();
    }
    // Also when it didn't fire: this is what frees it again after a lift.
    CanShoot = false;
    // Held fire comes here every frame, and without this check each call would start another wait,
    // whose ends would open the gate too often. With it, shots are at least 0.04 seconds apart, or
    // 25 a second at most.
    if (!IsWaiting()) HoldFire(kMinigunInterval);
}

void QueuedFireGun::Describe(Type<QueuedFireGun>& type) {
    type.Base<Gun>().Field<&QueuedFireGun::_queuePeriodTargetTime>("_queuePeriodTargetTime");
}

// The time also builds up between bursts, so the first shot after a pause leaves at once. It
// restarts from 0 and drops the excess: with a target of 0.2 and frames of 0.03 seconds, shots
// come every eighth frame, 0.24 seconds apart.
void QueuedFireGun::Frame() {
    if (_canFire && _queuePeriodTime >= _queuePeriodTargetTime) {
        _queuePeriodTime = 0;
        // Named in full because this class's own CreateBullet does nothing.
        Gun::CreateBullet();
    } else {
        _queuePeriodTime += Time::RealDelta();
    }
}

void SniperRifle::Describe(Type<SniperRifle>& type) {
    type.Base<Gun>().Field<&SniperRifle::SniperPointer>("SniperPointer").Field<&SniperRifle::ScaledDown>("ScaledDown");
}

void SniperRifle::CreateBullet() {
    if (!ScaledUp) return;
    Gun::CreateBullet();
    // Must follow the shot, since it clears the CanShoot that the shot tests.
    HoldFire(kSniperInterval);
}

// Both start from a fixed angle and not from the camera's present one. The way is 50 degrees, so a
// rate of 100 takes half a second.
Routine SniperRifle::ScaleUp(float rate) { return EaseFieldOfView(kOpenFieldOfView, kScopeFieldOfView, rate); }
Routine SniperRifle::ScaleDown(float rate) { return EaseFieldOfView(kScopeFieldOfView, kOpenFieldOfView, rate); }

void GunManager::Describe(Type<GunManager>& type) {
    type.Field<&GunManager::Guns>("Guns")
        .Required()
        .Field<&GunManager::GunIndex>("GunIndex")
        .Field<&GunManager::CurrentGun>("CurrentGun")
        .Field<&GunManager::Pointer>("Pointer")
        .Required()
        .Operation<&GunManager::SelectGun>("SelectGun")
        .Operation<&GunManager::Reload>("Reload");
}

void GunManager::SelectGun(int gunIndex) {
    // Throws on an index outside the list, before anything has changed.
    CurrentGun = Guns.at(gunIndex);
    GunIndex = gunIndex;
    for (const Ref<Gun>& gun : Guns) gun->Object().SetActive(false);
    CurrentGun->Object().SetActive(true);
    Pointer->SetActive(gunIndex != static_cast<int>(CameraMoveSettings::WeaponType::Sniper));
}

void BulletImpact::Describe(Type<BulletImpact>& type) {
    type.Field<&BulletImpact::_damage>("_damage").Field<&BulletImpact::_impulse>("_impulse");
}

void BulletImpact::OnContactBegan(const Contact& contact) {
    // A bullet can touch several things or bounce, and only its first contact counts.
    if (std::exchange(_spent, true)) return;
    const RayHit hit{contact.collider, contact.point, contact.normal};
    if (const auto victim = hit.Object().Get<Vantor::IDamageable>()) {
        // Damage is a negative change: a `_damage` of 20 is sent as -20.
        victim->TakeDamage({.Delta = -_damage,
                            .Source = FindInScene<Vantor::Player>(),
                            .DamageType = Vantor::DamageType::Bullet,
                            .HitObject = hit.Object(),
                            .HitPoint = hit.point,
                            .HitDirection = -contact.relativeVelocity.Normalized(),
                            .HitImpulse = _impulse,
                            .HitNormal = hit.normal});
    }
    // Appears on whatever was hit, whether or not it can take damage.
    Vantor::Surfaces::SurfaceManager::SpawnEffect(hit, Vantor::Surfaces::SurfaceEffects::BulletHit, 1);
}

void TraumaInducer::Describe(Type<TraumaInducer>& type) {
    type.Field<&TraumaInducer::MaximumStress>("MaximumStress").Field<&TraumaInducer::Range>("Range");
}
