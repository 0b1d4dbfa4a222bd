/*
 * Runs the firing and reloading of a weapon with a magazine. A use passes the timing and ammo
 * checks in TryUseOnce() and ends in the virtual Shoot(), directly or through the burst routine. A
 * reload is a small state machine: TryStartReload() sets the first deadline, repeated calls to
 * IsDoneReloading() advance it phase by phase, and OnReloadStop() resets it. The cartridge count
 * lives in a property of the equipped item, so Equip() must come before shooting or reloading, and
 * UpdateAmmoInfo() publishes the count to listeners.
 */
#include "player/weapons/projectile_weapon.h"

#include "engine/core/log.h"
#include "player/control/camera_physics_handler.h"
#include "player/equipment/equipment_handler.h"
#include "player/items/inventory.h"

namespace Vantor::Equipment {

namespace Time = engine::Time;

namespace {
constexpr engine::AnimatorName kFire = "Fire";
constexpr engine::AnimatorName kFireSpeed = "Fire Speed";
constexpr engine::AnimatorName kFireIndex = "Fire Index";
constexpr engine::AnimatorName kReload = "Reload";
constexpr engine::AnimatorName kEmptyReload = "Empty Reload";
constexpr engine::AnimatorName kStartReload = "Start Reload";
constexpr engine::AnimatorName kEndReload = "End Reload";
constexpr engine::AnimatorName kReloadSpeed = "Reload Speed";
constexpr engine::AnimatorName kEmptyReloadSpeed = "Empty Reload Speed";

constexpr float kDryFireIndex = 4;  // After hip and aimed, twice over.
constexpr float kSecondsBetweenDryFires = 0.1f;
constexpr float kLargestRateChange = 10;
constexpr float kSecondsInMinute = 60;
}  // namespace

std::string ProjectileWeapon::AmmoInfo::ToString() const {
    return fmt::format("Ammo In Mag: {}. Total Ammo: {}", CurrentInMagazine, CurrentInStorage);
}

void ProjectileWeapon::Describe(engine::Type<ProjectileWeapon>& type) {
    type.Base<EquipmentItem>()
        .Field<&ProjectileWeapon::m_SelectedFireMode>("SelectedFireMode")
        .Operation<&ProjectileWeapon::ChangeAmmoManually>("ChangeAmmoManually")
        .Operation<&ProjectileWeapon::Validate>("Validate");
}

void ProjectileWeapon::OnEnabled() {
    // Spare cartridges can change without this weapon's doing, so the published ammo info follows
    // the inventory for as long as the weapon is enabled.
    Player()->Inventory()->ContainerChanged.AddListener(this, &ProjectileWeapon::UpdateAmmoInfo);
}

void ProjectileWeapon::OnDisabled() {
    Player()->Inventory()->ContainerChanged.RemoveListener(this, &ProjectileWeapon::UpdateAmmoInfo);
}

void ProjectileWeapon::Initialize(EquipmentHandler& handler) {
    EquipmentItem::Initialize(handler);
    UpdateFireModeSettings(m_SelectedFireMode);
}

void ProjectileWeapon::Validate() {
    // Without a handler the weapon has not been initialized yet, and Initialize() will apply the
    // fire mode itself.
    if (!EHandler()) return;
    UpdateFireModeSettings(m_SelectedFireMode);
    if (EHandler()->EquipmentItem() == this) SetAnimationSpeeds();  // The animators are the shown item's.
}

// Sets the base time between two uses for the mode. At 600 rounds a minute full auto gives 60 /
// 600 = 0.1 s; a burst lasting 0.3 s with a pause of 0.2 s gives 0.5 s, as the whole burst is one
// use. A mode not named here keeps the previous threshold.
void ProjectileWeapon::UpdateFireModeSettings(FireMode mode) {
    const ProjectileWeaponInfo::ShootingInfo& shooting = WeaponInfo().Shooting;
    m_SelectedFireMode = mode;
    if (mode == FireMode::Safety || mode == FireMode::SemiAuto) {
        m_UseThreshold = shooting.FireDuration;
    } else if (mode == FireMode::Burst) {
        m_UseThreshold = shooting.BurstDuration + shooting.BurstPause;
    } else if (mode == FireMode::FullAuto) {
        m_UseThreshold = kSecondsInMinute / static_cast<float>(shooting.RoundsPerMinute);
    }
}

void ProjectileWeapon::Equip(const Items::ItemPtr& item) {
    EquipmentItem::Equip(item);
    m_AmmoProperty = item->GetProperty(EHandler()->ItemProperties().AmmoProperty);
    m_AmmoTypeProperty = item->GetProperty(EHandler()->ItemProperties().AmmoTypeProperty);
    if (AmmoEnabled()) FitMagazine();
    SetAnimationSpeeds();
}

void ProjectileWeapon::FitMagazine() {
    if (m_AmmoProperty) {
        // The surplus has to be worked out before the property is clamped, since Cartridges()
        // reads that same property. With 35 cartridges and a magazine of 30, the property becomes
        // 30 and 5 go to storage. A negative count is raised to 0.
        const int surplus = Cartridges() - MagazineSize();
        m_AmmoProperty->SetInteger(engine::Clamp(Cartridges(), 0, MagazineSize()));
        if (surplus > 0) AddAmmoToInventory(surplus);
    } else {
        engine::LogError("Equipment item with name '{}' has ammo enabled but no ammo property found on the item.",
                         Object().Name());
    }
    UpdateAmmoInfo();
}

void ProjectileWeapon::SetAnimationSpeeds() {
    const ProjectileWeaponInfo::ReloadingInfo& reloading = WeaponInfo().Reloading;
    EHandler()->Animator_SetFloat(kFireSpeed, WeaponInfo().Shooting.FireAnimationSpeed);
    // Both reload animations are scaled by OverallReloadSpeed, and the matching durations are
    // divided by it, so changing it keeps picture and timing together.
    EHandler()->Animator_SetFloat(kEmptyReloadSpeed,
                                  reloading.OverallReloadSpeed * reloading.EmptyReloadAnimationSpeed);
    EHandler()->Animator_SetFloat(kReloadSpeed, reloading.OverallReloadSpeed * reloading.ReloadAnimationSpeed);
}

void ProjectileWeapon::OnAimStart() {
    EquipmentItem::OnAimStart();
    EHandler()->PlaySound(WeaponInfo().Aiming.AimSounds);
}

int ProjectileWeapon::Cartridges() const { return m_AmmoProperty ? m_AmmoProperty->Integer() : 0; }

void ProjectileWeapon::UpdateAmmoInfo() {
    if (AmmoEnabled()) CurrentAmmoInfo.Set({Cartridges(), GetAmmoCount()});
}

int ProjectileWeapon::GetAmmoCount() const {
    return m_AmmoTypeProperty ? Player()->Inventory()->GetItemCount(m_AmmoTypeProperty->ItemId()) : 0;
}

int ProjectileWeapon::AddAmmoToInventory(int amount) {
    if (!m_AmmoTypeProperty) return 0;
    return Player()->Inventory()->AddItem(m_AmmoTypeProperty->ItemId(), amount, Items::ItemContainerFlags::Storage);
}

int ProjectileWeapon::GetAmmoFromInventory(int amount) {
    if (!m_AmmoTypeProperty) return 0;
    return Player()->Inventory()->RemoveItemsWithID(m_AmmoTypeProperty->ItemId(), amount,
                                                    Items::ItemContainerFlags::Storage);
}

void ProjectileWeapon::ChangeAmmoManually(int count) {
    if (m_AmmoProperty) m_AmmoProperty->SetInteger(count);
}

float ProjectileWeapon::StreakFraction() const {
    // Fifteen uses with a magazine of 30 give 0.5. The lower bound of 1 prevents a division by
    // zero when the magazine size is 0.
    return static_cast<float>(EHandler()->ContinuouslyUsedTimes()) / static_cast<float>(std::max(MagazineSize(), 1));
}

float ProjectileWeapon::GetTimeBetweenUses() const {
    const ProjectileWeaponInfo::ShootingInfo& shooting = WeaponInfo().Shooting;
    // The curve gives a rate, while the result is a time, hence the reciprocal. A curve value of 2
    // turns a threshold of 0.1 s into 0.05 s at a blend of 1. The clamp keeps the factor between
    // 0.1 and 10, so a curve that drops to 0 slows the weapon tenfold instead of stopping it for
    // good.
    const float slowness = 1 / shooting.FireRateOverTime.Evaluate(StreakFraction());
    return shooting.RateOfFireBlend * m_UseThreshold *
           engine::Clamp(slowness, 1 / kLargestRateChange, kLargestRateChange);
}

bool ProjectileWeapon::TryUseOnce(UseRays rays, int /*useType*/) {
    if (Time::Now() <= m_NextTimeCanUse) return false;
    if (!CanBeUsed() || m_SelectedFireMode == FireMode::Safety) {
        // During a reload the trigger does nothing, without even a dry click.
        if (!Player()->Reload.Active()) FireDry();
        return false;
    }

    m_NextTimeCanUse = Time::Now() + GetTimeBetweenUses();
    if (m_SelectedFireMode == FireMode::Burst) {
        // The rays passed in are not used for a burst, because each of its shots makes its own.
        // OnUse below is still raised once for the whole burst.
        Run(FireBurst());
    } else {
        Shoot(rays);
    }
    Events().OnUse.Raise();
    return true;
}

bool ProjectileWeapon::TryUseContinuously(UseRays rays, int useType) {
    // CanBeUsed() is tested first so that holding the trigger on an empty magazine does not reach
    // the dry fire in TryUseOnce().
    return CanBeUsed() && m_SelectedFireMode == FireMode::FullAuto && TryUseOnce(rays, useType);
}

engine::Routine ProjectileWeapon::FireBurst() {
    const ProjectileWeaponInfo::ShootingInfo& shooting = WeaponInfo().Shooting;
    // Ammo is checked again before each shot, so a burst of three with two cartridges left fires
    // twice. A BurstDuration of 0.3 s spaces three shots 0.1 s apart.
    for (int shot = 0; shot < shooting.BurstLength && CanBeUsed(); ++shot) {
        Shoot(EHandler()->GenerateItemUseRays(GetUseRaysAmount(), GetUseRaySpreadMod()));
        co_await engine::Seconds(shooting.BurstDuration / static_cast<float>(shooting.BurstLength));
    }
}

void ProjectileWeapon::FireDry() {
    EHandler()->PlaySound(WeaponInfo().Shooting.DryShootAudio);
    if (WeaponInfo().Shooting.HasDryFireAnim) {
        EHandler()->Animator_SetFloat(kFireIndex, kDryFireIndex);
        EHandler()->Animator_SetTrigger(kFire);
    }
    DryFire.Send();
    // Repeated attempts are held back by the same timer as real shots, which keeps the click from
    // sounding on every call.
    m_NextTimeCanUse = Time::Now() + kSecondsBetweenDryFires;
}

// Covers what shots have in common: sound, animation, camera forces and the spent cartridge. The
// rays are left to overrides, which call this and add their own effect, as LauncherWeapon does.
void ProjectileWeapon::Shoot(UseRays /*rays*/) {
    ProjectileWeaponInfo::ShootingInfo& shooting = WeaponInfo().Shooting;
    EquipmentHandler& handler = *EHandler();
    handler.PlaySound(shooting.ShootAudio);
    handler.PlayDelayedSounds(shooting.HandlingAudio);
    if (Player()->IsGrounded.Get()) handler.PlayDelayedSounds(shooting.CasingDropAudio);

    // Even indexes are fired from the hip and odd ones aimed, so the alternative animation while
    // aiming gives 2 * 1 + 1 = 3.
    handler.Animator_SetFloat(kFireIndex, static_cast<float>(2 * m_CurrentFireAnimIndex + Player()->Aim.Active()));
    handler.Animator_SetTrigger(kFire);
    if (shooting.HasAlternativeFireAnim) m_CurrentFireAnimIndex = 1 - m_CurrentFireAnimIndex;

    CameraPhysics().PlayDelayedCameraForces(shooting.HandlingCamForces);
    // The property needs no null check here: with ammo enabled, the callers have passed
    // CanBeUsed(), which requires a count above 0, and without a property the count is 0.
    if (AmmoEnabled()) m_AmmoProperty->SetInteger(Cartridges() - 1);
}

void ProjectileWeapon::OnUseEnd() { EHandler()->PlayPersistentAudio(WeaponInfo().Shooting.ShootTailAudio); }

bool ProjectileWeapon::IsProgressive() const {
    return WeaponInfo().Reloading.ReloadType == ProjectileWeaponInfo::ReloadType::Progressive;
}

// Reads the live count, so the answer changes as soon as the first cartridge is loaded, even in
// the middle of a reload.
bool ProjectileWeapon::NeedsEmptyReload() const { return Cartridges() == 0 && WeaponInfo().Reloading.HasEmptyReload; }

bool ProjectileWeapon::TryStartReload() {
    if (Time::Now() <= m_ReloadLoopEndTime || !AmmoEnabled() || !m_AmmoProperty) return false;
    if (Cartridges() >= MagazineSize()) return false;
    m_AmmoToAdd = MagazineSize() - Cartridges();
    // Drops sounds still waiting from earlier shots. It must happen before the reload phases below
    // queue their own.
    EHandler()->ClearDelayedSounds();

    ProjectileWeaponInfo::ReloadingInfo& reloading = WeaponInfo().Reloading;
    if (NeedsEmptyReload()) {
        const float endTime = Time::Now() + reloading.EmptyReloadDuration / reloading.OverallReloadSpeed;
        (IsProgressive() ? m_ReloadStartTime : m_ReloadLoopEndTime) = endTime;
        PlayReloadPhase(kEmptyReload, reloading.EmptyReloadLoopCamForces, reloading.EmptyReloadSounds);
    } else if (IsProgressive()) {
        m_ReloadStartTime = Time::Now() + reloading.ReloadStartDuration;
        PlayReloadStart();
    } else {
        PlayReloadPass();
    }

    UpdateAmmoInfo();
    Events().OnReload.Raise(true);
    return true;
}

// Has to be called repeatedly while reloading, as each call advances by one step at most. A
// progressive reload from 4 to 6 cartridges goes through the start phase, two passes that load one
// each, and the end phase, and only then returns true.
bool ProjectileWeapon::IsDoneReloading() {
    if (!m_ReloadLoopStarted) return Time::Now() > m_ReloadStartTime && BeginReloadLoop();
    if (Time::Now() < m_ReloadLoopEndTime) return false;

    FinishReloadPass();
    UpdateAmmoInfo();
    return !m_EndReload && m_AmmoToAdd == 0;
}

bool ProjectileWeapon::BeginReloadLoop() {
    const ProjectileWeaponInfo::ReloadingInfo& reloading = WeaponInfo().Reloading;
    m_ReloadLoopStarted = true;

    if (!NeedsEmptyReload()) {
        PlayReloadPass();
    } else if (IsProgressive() && reloading.ProgressiveEmptyReload) {
        // With a single cartridge to load, the empty reload that has just played is enough, and no
        // loop follows.
        if (m_AmmoToAdd <= 1) {
            LoadCartridges(1);
            return true;
        }
        // This start phase takes the place of the first pass: when it ends, FinishReloadPass()
        // loads one cartridge. An empty magazine of 6 therefore needs five passes after it.
        m_ReloadLoopEndTime = Time::Now() + reloading.ReloadStartDuration;
        PlayReloadStart();
    }
    return false;
}

void ProjectileWeapon::FinishReloadPass() {
    if (m_EndReload) {
        m_EndReload = false;
    } else if (!IsProgressive() || (NeedsEmptyReload() && !WeaponInfo().Reloading.ProgressiveEmptyReload)) {
        LoadCartridges(m_AmmoToAdd);
    } else {
        LoadCartridges(1);
        m_AmmoToAdd > 0 ? PlayReloadPass() : PlayReloadEnd();
    }
}

void ProjectileWeapon::LoadCartridges(int count) {
    m_AmmoToAdd -= count;
    // The magazine is filled even from empty pockets: nobody is left without a shot.
    GetAmmoFromInventory(count);
    ChangeAmmoManually(std::min(Cartridges() + count, MagazineSize()));
}

// Sets no deadline itself. The caller does, since this phase delays the loop in a normal reload
// but counts as part of it after an empty one.
void ProjectileWeapon::PlayReloadStart() {
    ProjectileWeaponInfo::ReloadingInfo& reloading = WeaponInfo().Reloading;
    PlayReloadPhase(kStartReload, reloading.ReloadStartCamForces, reloading.ReloadStartSounds);
}

void ProjectileWeapon::PlayReloadPass() {
    ProjectileWeaponInfo::ReloadingInfo& reloading = WeaponInfo().Reloading;
    m_ReloadLoopEndTime = Time::Now() + reloading.ReloadDuration / reloading.OverallReloadSpeed;
    PlayReloadPhase(kReload, reloading.ReloadLoopCamForces, reloading.ReloadSounds);
}

void ProjectileWeapon::PlayReloadEnd() {
    ProjectileWeaponInfo::ReloadingInfo& reloading = WeaponInfo().Reloading;
    // Nothing is left to load by now, so this flag is what keeps IsDoneReloading() from reporting
    // the end before the closing phase has played out.
    m_EndReload = true;
    m_ReloadLoopEndTime = Time::Now() + reloading.ReloadEndDuration;
    PlayReloadPhase(kEndReload, reloading.ReloadEndCamForces, reloading.ReloadEndSounds);
}

void ProjectileWeapon::PlayReloadPhase(engine::AnimatorName trigger, std::span<const DelayedCameraForce> forces,
                                       std::span<DelayedSound> sounds) {
    EHandler()->Animator_SetTrigger(trigger);
    CameraPhysics().PlayDelayedCameraForces(forces);
    EHandler()->PlayDelayedSounds(sounds);
}

void ProjectileWeapon::OnReloadStop() {
    // Needed when a reload is cut short: one of 3 s stopped after 1 s would otherwise make
    // TryStartReload() refuse for another 2 s. Cartridges already loaded stay in the magazine, and
    // m_AmmoToAdd is worked out afresh next time.
    m_ReloadLoopEndTime = Time::Now();
    m_EndReload = m_ReloadLoopStarted = false;
    EHandler()->ClearDelayedSounds();
    Events().OnReload.Raise(false);
}

}  // namespace Vantor::Equipment
