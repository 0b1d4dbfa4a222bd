/*
 * Switches a light on or off with each use, after a delay that lets the animation play first.
 * `TryUseOnce` gives the feedback and flips the state at once, then starts `SwitchLight`, which
 * waits before it touches the light. The same duration spaces the uses and delays the light.
 */
#include "player/equipment/flashlight.h"

#include "player/control/camera_physics_handler.h"
#include "player/equipment/equipment_handler.h"
#include "player/equipment/light_effect.h"

namespace Vantor::Equipment {

namespace {
constexpr engine::AnimatorName kUse = "Use";
constexpr engine::AnimatorName kUseSpeed = "Use Speed";
}  // namespace

void FlashlightInfo::FlashlightSettingsInfo::Describe(engine::Type<FlashlightSettingsInfo>& type) {
    type.Field<&FlashlightSettingsInfo::SwitchDuration>("SwitchDuration")
        .Field<&FlashlightSettingsInfo::AnimSwitchSpeed>("AnimSwitchSpeed")
        .Field<&FlashlightSettingsInfo::SwitchOnClip>("SwitchOnClip")
        .Field<&FlashlightSettingsInfo::SwitchOffClip>("SwitchOffClip")
        .Field<&FlashlightSettingsInfo::SwitchPressCamForce>("SwitchPressCamForce");
}

void FlashlightInfo::Describe(engine::Type<FlashlightInfo>& type) {
    type.Base<EquipmentItemInfo>().Field<&FlashlightInfo::FlashlightSettings>("FlashlightSettings");
}

void Flashlight::FlashlightSettings::Describe(engine::Type<FlashlightSettings>& type) {
    type.Field<&FlashlightSettings::Light>("Light").Field<&FlashlightSettings::LightFadeIn>("LightFadeIn");
}

void Flashlight::Describe(engine::Type<Flashlight>& type) {
    type.Base<EquipmentItem>().Field<&Flashlight::m_FlashlightSettings>("m_FlashlightSettings");
}

void Flashlight::Initialize(EquipmentHandler& handler) {
    EquipmentItem::Initialize(handler);
    // Read once here, while `SwitchLight` reads the duration again at each use.
    m_UseThreshold = Settings().SwitchDuration;
}

void Flashlight::Equip(const Items::ItemPtr& item) {
    EquipmentItem::Equip(item);
    // Healing items drive the same animator parameter, so the flashlight writes its own speed
    // whenever it is equipped.
    EHandler()->Animator_SetFloat(kUseSpeed, Settings().AnimSwitchSpeed);
}

bool Flashlight::TryUseOnce(UseRays /*rays*/, int /*useType*/) {
    if (m_NextTimeCanUse > engine::Time::Now()) return false;
    m_NextTimeCanUse = engine::Time::Now() + m_UseThreshold;

    // The sound has to be chosen before the flip below: a state of false means that this use
    // switches on, so it plays `SwitchOnClip`.
    EHandler()->PlayDelayedSound(m_LastSwitchState ? Settings().SwitchOffClip : Settings().SwitchOnClip);
    EHandler()->Animator_SetTrigger(kUse);
    CameraPhysics().PlayDelayedCameraForce(Settings().SwitchPressCamForce);

    m_LastSwitchState = !m_LastSwitchState;
    // The new state is passed by value, so the routine keeps the direction of its own use. It uses
    // `Light` without a check, hence the test here.
    if (m_FlashlightSettings.Light) Run(SwitchLight(m_LastSwitchState));
    return true;
}

engine::Routine Flashlight::SwitchLight(bool on) {
    co_await engine::Seconds(Settings().SwitchDuration);
    Events().OnUse.Raise();
    if (on) {
        m_FlashlightSettings.Light->Play(m_FlashlightSettings.LightFadeIn);
    } else {
        m_FlashlightSettings.Light->Stop(m_FlashlightSettings.LightFadeIn);
    }
}

}  // namespace Vantor::Equipment
