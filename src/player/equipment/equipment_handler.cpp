/*
 * Switches between the player's first-person items and passes the player's actions to the one
 * being shown. Wake collects the items and hides them; EquipItem then picks one by inventory id,
 * and using, aiming and reloading are refused while none is shown. Equipping and unequipping both
 * push back m_NextTimeCanUseItem, which holds off use and aiming until the move is over.
 * Successful uses form a streak, which Frame ends after too long a gap. Frame also plays the
 * queued sounds once they are due.
 */
#include "player/equipment/equipment_handler.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "foundation/framework/audio_utils.h"
#include "player/control/camera_physics_handler.h"
#include "player/control/player_camera.h"
#include "player/equipment/equipment_physics_handler.h"
#include "player/equipment/fp_arms_handler.h"
#include "player/items/item.h"
#include "player/items/item_database.h"
#include "player/weapons/unarmed.h"

namespace Vantor::Equipment {

namespace Time = engine::Time;

namespace {
constexpr int kEmptyHandsId = 0;
constexpr float kStreakGapInUses = 2;      // A streak survives one missed use...
constexpr float kLongestStreakGap = 0.3f;  // ...but no more seconds than these.
constexpr float kPersistentAudioMinDistance = 2.5f;
}  // namespace

void EquipmentHandler::UseRaySpread::Describe(engine::Type<UseRaySpread>& type) {
    type.Field<&UseRaySpread::JumpSpreadMod>("JumpSpreadMod")
        .Field<&UseRaySpread::RunSpreadMod>("RunSpreadMod")
        .Field<&UseRaySpread::CrouchSpreadMod>("CrouchSpreadMod")
        .Field<&UseRaySpread::ProneSpreadMod>("ProneSpreadMod")
        .Field<&UseRaySpread::WalkSpreadMod>("WalkSpreadMod")
        .Field<&UseRaySpread::AimSpreadMod>("AimSpreadMod");
}

// Only the first active state in this order counts, and aiming multiplies it. With AimSpreadMod
// 0.5 and RunSpreadMod 2, running while aiming gives 1, even if Walk is active too.
float EquipmentHandler::UseRaySpread::For(const Humanoid& humanoid) const {
    const float aim = humanoid.Aim.Active() ? AimSpreadMod : 1;
    if (humanoid.Jump.Active()) return aim * JumpSpreadMod;
    if (humanoid.Run.Active()) return aim * RunSpreadMod;
    if (humanoid.Crouch.Active()) return aim * CrouchSpreadMod;
    if (humanoid.Prone.Active()) return aim * ProneSpreadMod;
    if (humanoid.Walk.Active()) return aim * WalkSpreadMod;
    return aim;
}

void EquipmentHandler::ItemPropertiesDictionary::Describe(engine::Type<ItemPropertiesDictionary>& type) {
    type.Field<&ItemPropertiesDictionary::AmmoProperty>("m_AmmoProperty")
        .Field<&ItemPropertiesDictionary::AmmoTypeProperty>("m_AmmoTypeProperty")
        .Field<&ItemPropertiesDictionary::FireModeProperty>("m_FireModeProperty");
}

void EquipmentHandler::Describe(engine::Type<EquipmentHandler>& type) {
    type.Field<&EquipmentHandler::m_FPArmsHandler>("m_FPArmsHandler")
        .Field<&EquipmentHandler::m_ItemUseTransform>("m_ItemUseTransform")
        .Required()
        .Field<&EquipmentHandler::m_UseRaySpread>("m_UseRaySpread")
        .Field<&EquipmentHandler::m_ItemProperties>("m_ItemProperties")
        .Operation<&EquipmentHandler::UnequipItem>("UnequipItem")
        .Operation<&EquipmentHandler::Reset>("Reset");
}

void EquipmentHandler::Wake() {
    m_Unarmed = Object().GetInChildren<Unarmed>(engine::Inactive::Include);
    m_EquipmentPhysicsHandler = Object().Get<EquipmentPhysicsHandler>();
    for (const auto& item : Object().GetAllInChildren<Equipment::EquipmentItem>()) Adopt(*item);
    // The empty hands are adopted here only if the loop above missed them; a handler already set
    // shows that it didn't.
    if (m_Unarmed && !m_Unarmed->EHandler()) Adopt(*m_Unarmed);

    m_AudioSource = AudioUtils::CreateAudioSource("Audio Source", Object());
    m_PersistentAudioSource =
        AudioUtils::CreateAudioSource("Persistent Audio Source", Object(), {}, true, 1, kPersistentAudioMinDistance);

    // Streaks are timed by the attempt's last success, which it notes only while somebody listens.
    Player()->UseItem.AddListener(this, [] {});
}

// The item gets its handler before its companions are initialized with it, so they can already
// reach the handler through it. The empty hands stay out of the map, since GetEquipmentItem finds
// them through m_Unarmed.
void EquipmentHandler::Adopt(Equipment::EquipmentItem& item) {
    if (m_Unarmed != &item) Register(item);
    item.Initialize(*this);
    for (const auto& companion : item.Object().GetAll<IEquipmentComponent>()) companion->Initialize(item);
    item.Object().SetActive(false);
}

void EquipmentHandler::Register(Equipment::EquipmentItem& item) {
    const Items::ItemInfo* kind = Items::ItemDatabase::GetItemByName(item.CorrespondingItemName());
    // The first item registered for an id keeps it, and a later one only causes the warning. An
    // item whose name isn't in the database is left out of the map without a message.
    if (kind && !m_EquipmentItems.try_emplace(kind->Id(), item).second) {
        engine::LogWarning("There are multiple equipment items that correspond to the same item under '{}'",
                           Object().Name());
    }
}

void EquipmentHandler::Frame() {
    // Comes before the early return, which would otherwise hold back queued sounds whenever no
    // streak is running.
    PlayDueSounds();
    if (!ShowsItem() || !UsingItem.Active()) return;

    // At 0.1 seconds between uses the gap is 0.2. At 0.5 it would be 1 but is cut to 0.3, so the
    // streak ends before the next use and each use starts a new one.
    const float gap =
        engine::Clamp(kStreakGapInUses * m_AttachedEquipmentItem->GetTimeBetweenUses(), 0.0f, kLongestStreakGap);
    if (Time::Now() > Player()->UseItem.LastExecutionTime() + gap) EndUseStreak();
}

engine::Ref<EquipmentItem> EquipmentHandler::GetEquipmentItem(int itemId) const {
    if (itemId == kEmptyHandsId) return m_Unarmed;
    const auto found = m_EquipmentItems.find(itemId);
    return found == m_EquipmentItems.end() ? nullptr : found->second;
}

// A copy: callers may hand in the player's own equipped value, which the announcements below can change.
void EquipmentHandler::EquipItem(Items::ItemPtr item) {  // NOLINT(performance-unnecessary-value-param)
    // What the previous item left queued is dropped before the new item's Equip, at the end,
    // queues its own.
    ClearDelayedSounds();
    ClearDelayedCamForces();
    m_AttachedItem = item;

    if (ShowsItem()) m_AttachedEquipmentItem->Object().SetActive(false);
    // An id without an equipment item gives null here, and then nothing is shown, not even the
    // empty hands.
    m_AttachedEquipmentItem = GetEquipmentItem(item ? item->Id() : kEmptyHandsId);
    if (!ShowsItem()) return;

    Equipment::EquipmentItem& shown = *m_AttachedEquipmentItem;
    shown.Object().SetActive(true);
    for (const auto& companion : shown.Object().GetAll<IEquipmentComponent>()) companion->OnSelected();

    // Must follow the change of m_AttachedEquipmentItem, whose own speed factor is multiplied in.
    // An aim carried over from the last item takes on the new item's aiming speed.
    SetCharacterMovementSpeed(Player()->Aim.Active() ? shown.EInfo()->Aiming.AimMovementSpeedMod : 1);
    m_NextTimeCanUseItem = Time::Now() + shown.EInfo()->Equipping.Duration;
    OnChangeItem.Send();
    shown.Equip(item);
}

void EquipmentHandler::UnequipItem() {
    if (!ShowsItem()) return;
    // Only the inventory item is let go, so Item() falls back to the player's equipped value while
    // the model is still being put away.
    m_AttachedItem = nullptr;
    m_NextTimeCanUseItem = Time::Now() + m_AttachedEquipmentItem->EInfo()->Unequipping.Duration;
    m_AttachedEquipmentItem->Unequip();
}

void EquipmentHandler::Reset() {
    // The order matters: ending the streak and unequipping both need the item still shown.
    // Unequipping also sets a new use time and queues camera forces, so those are reset after it.
    EndUseStreak();
    UnequipItem();
    if (ShowsItem()) std::exchange(m_AttachedEquipmentItem, nullptr)->Object().SetActive(false);
    m_AttachedItem = nullptr;
    m_NextTimeCanUseItem = -1;
    ClearDelayedCamForces();
    ClearDelayedSounds();
}

bool EquipmentHandler::TryUse(bool continuously, int useType) {
    if (!ShowsItem() || m_NextTimeCanUseItem >= Time::Now()) return false;

    Equipment::EquipmentItem& item = *m_AttachedEquipmentItem;
    // The rays are drawn before the item accepts or refuses, so a refused use consumes random
    // numbers too.
    const UseRays rays = GenerateItemUseRays(item.GetUseRaysAmount(), item.GetUseRaySpreadMod());
    const bool used = continuously ? item.TryUseContinuously(rays, useType) : item.TryUseOnce(rays, useType);
    if (!used) return false;

    // The first successful use opens the streak, so OnUseStart comes after that use and once per
    // streak. While the item handles a use, the count still leaves that use out: it reads 0 during
    // the first.
    if (!UsingItem.Active()) {
        UsingItem.ForceStart();
        item.OnUseStart();
    }
    ++m_ContinuouslyUsedTimes;
    return true;
}

void EquipmentHandler::EndUseStreak() {
    if (!UsingItem.Active()) return;
    UsingItem.ForceStop();
    // The item hears of the end before the count is cleared, so it can still read how long the
    // streak was.
    if (ShowsItem()) m_AttachedEquipmentItem->OnUseEnd();
    m_ContinuouslyUsedTimes = 0;
}

UseRays EquipmentHandler::GenerateItemUseRays(const Humanoid& humanoid, const engine::SceneObject& anchor,
                                              int raysAmount, float equipmentSpreadMod) {
    const float spread = m_UseRaySpread.For(humanoid) * equipmentSpreadMod;
    // Even a request for 0 rays yields one. The buffer is shared by both overloads and overwritten
    // by the next call.
    m_UseRays.resize(std::max(raysAmount, 1));
    for (engine::Ray& ray : m_UseRays) {
        // Pitch and yaw are drawn separately, so the shots fill a square rather than a circle. A
        // player factor of 1.5 and an item factor of 2 let each angle run from -3 to 3.
        const float pitch = engine::Random().Range(-spread, spread);
        const float yaw = engine::Random().Range(-spread, spread);
        // The angles are meant along the anchor's own axes, so they are turned into world space
        // before they rotate its forward direction.
        ray = {anchor.Position(), engine::Quat::Euler(anchor.TransformVector({pitch, yaw, 0})) * anchor.Forward()};
    }
    return m_UseRays;
}

UseRays EquipmentHandler::GenerateItemUseRays(int raysAmount, float equipmentSpreadMod) {
    return GenerateItemUseRays(*Player(), *m_ItemUseTransform, raysAmount, equipmentSpreadMod);
}

bool EquipmentHandler::TryStartAim() {
    if (!ShowsItem() || m_NextTimeCanUseItem > Time::Now()) return false;
    const EquipmentItemInfo::AimingInfo& aiming = m_AttachedEquipmentItem->EInfo()->Aiming;
    if (!aiming.AimWhileAirborne && !Player()->IsGrounded.Get()) return false;
    if (!aiming.Enabled || !m_AttachedEquipmentItem->CanAim()) return false;

    SetCharacterMovementSpeed(aiming.AimMovementSpeedMod);
    m_AttachedEquipmentItem->OnAimStart();
    return true;
}

void EquipmentHandler::OnAimStop() {
    // Goes back to the item's own movement factor, which need not be 1.
    SetCharacterMovementSpeed(1);
    if (ShowsItem()) m_AttachedEquipmentItem->OnAimStop();
}

void EquipmentHandler::OnReloadStop() {
    // Keeps the camera forces of a reload that was cut short from playing on; queued sounds are
    // left alone.
    ClearDelayedCamForces();
    if (ShowsItem()) m_AttachedEquipmentItem->OnReloadStop();
}

void EquipmentHandler::OnGroundedChange(bool grounded) {
    // Applies the rule of TryStartAim to an aim already under way: leaving the ground ends it
    // unless the item allows aiming in the air.
    if (ShowsItem() && !grounded && !m_AttachedEquipmentItem->EInfo()->Aiming.AimWhileAirborne) {
        Player()->Aim.ForceStop();
    }
}

void EquipmentHandler::SetCharacterMovementSpeed(float multiplier) {
    // The two factors multiply: an item factor of 0.9 with an aiming factor of 0.5 gives 0.45.
    const float itemFactor = ShowsItem() ? m_AttachedEquipmentItem->EInfo()->General.MovementSpeedMod : 1;
    Player()->MovementSpeedFactor.Set(itemFactor * multiplier);
}

void EquipmentHandler::PlaySound(SoundPlayer& sound, float volume, ItemSelection::Method selection) {
    sound.Play(selection, m_AudioSource, volume);
}

void EquipmentHandler::PlayPersistentAudio(SoundPlayer& sound, float volume, ItemSelection::Method selection) {
    sound.Play(selection, m_PersistentAudioSource, volume);
}

void EquipmentHandler::PlayPersistentAudio(engine::Ref<engine::AudioClip> clip, float volume) {
    m_PersistentAudioSource->PlayOneShot(clip, volume);
}

void EquipmentHandler::PlayDelayedSound(DelayedSound& sound) {
    // Only a pointer is queued, so the sound must stay at its address until it plays or the queue
    // is cleared. A delay of 0 still waits for the next PlayDueSounds.
    m_QueuedSounds.push_back({&sound, Time::Now() + sound.Delay});
}

void EquipmentHandler::PlayDelayedSounds(std::span<DelayedSound> sounds) {
    for (DelayedSound& sound : sounds) PlayDelayedSound(sound);
}

void EquipmentHandler::PlayDueSounds() {
    const auto isDue = [](const QueuedSound& queued) { return queued.PlayTime <= Time::Now(); };
    // Sounds that are due together play in the order they were queued, not by their due time.
    for (const QueuedSound& queued : m_QueuedSounds) {
        if (isDue(queued)) PlaySound(queued.Sound->Sound);
    }
    std::erase_if(m_QueuedSounds, isDue);
}

void EquipmentHandler::ClearDelayedCamForces() { Player()->Camera()->Physics()->ClearQueuedCamForces(); }

// Either animator may be missing, and the other still gets the change.
template <class Action>
void EquipmentHandler::ForBothAnimators(Action action) {
    if (ShowsItem() && m_AttachedEquipmentItem->Animator()) action(*m_AttachedEquipmentItem->Animator());
    if (m_FPArmsHandler && m_FPArmsHandler->Animator()) action(*m_FPArmsHandler->Animator());
}

void EquipmentHandler::Animator_SetTrigger(engine::AnimatorName parameter) {
    ForBothAnimators([&](engine::Animator& animator) { animator.SetTrigger(parameter); });
}

void EquipmentHandler::Animator_SetBool(engine::AnimatorName parameter, bool value) {
    ForBothAnimators([&](engine::Animator& animator) { animator.SetBool(parameter, value); });
}

void EquipmentHandler::Animator_SetInteger(engine::AnimatorName parameter, int value) {
    ForBothAnimators([&](engine::Animator& animator) { animator.SetInteger(parameter, value); });
}

void EquipmentHandler::Animator_SetFloat(engine::AnimatorName parameter, float value) {
    ForBothAnimators([&](engine::Animator& animator) { animator.SetFloat(parameter, value); });
}

}  // namespace Vantor::Equipment
