#pragma once
#include "engine/animation/animator_controller.h"
#include "player/control/motion_modules.h"
#include "player/equipment/delayed_sound.h"

namespace engine {
class Animator;
}

namespace Vantor {

/// A controller, and the clips to play in place of some of its own.
struct AnimationOverrideClips {
    static void Describe(engine::Type<AnimationOverrideClips>& type);

    /// Does nothing without an animator or a controller.
    void AssignTo(engine::Ref<engine::Animator> animator) const;

    engine::Ref<engine::AnimatorController> Controller;
    std::vector<engine::ClipOverride> Clips;
};

}  // namespace Vantor

namespace Vantor::Equipment {

/// What every first-person item has in common; each weapon family's info derives from it.
class EquipmentItemInfo : public engine::Asset {
public:
    struct GeneralInfo {
        static void Describe(engine::Type<GeneralInfo>& type);

        bool UseWhileAirborne = false;
        bool UseWhileRunning = false;
        bool CanStopReloading = false;  ///< A single use cuts a reload short, if there is something to fire.
        int CrosshairID = 0;
        float StaminaTakePerUse = 0;
        float MovementSpeedMod = 1;
    };

    struct ToggleWeaponStateModule {
        static void Describe(engine::Type<ToggleWeaponStateModule>& type);

        float Duration = 0.6f;  ///< Seconds.
        float AnimationSpeed = 1;
        std::vector<DelayedSound> Audio;
        std::vector<DelayedCameraForce> CameraForces;
    };

    struct AimingInfo {
        static void Describe(engine::Type<AimingInfo>& type);

        bool Enabled = false;
        float AimThreshold = 0;  ///< Seconds from one start of aiming to the next.
        float AimCamHeadbobMod = 0;
        float AimMovementSpeedMod = 1;
        bool AimWhileAirborne = false;
        bool UseAimBlur = false;
        SoundPlayer AimSounds;
    };

    static void Describe(engine::Type<EquipmentItemInfo>& type);

    GeneralInfo General;
    ToggleWeaponStateModule Equipping;
    ToggleWeaponStateModule Unequipping;
    AimingInfo Aiming;
};

/// The clips of one item: those of its own model, and those of the arms that hold it.
class EquipmentAnimationInfo : public engine::Asset {
public:
    static void Describe(engine::Type<EquipmentAnimationInfo>& type);

    void AssignEquipmentAnimation(engine::Ref<engine::Animator> animator) const { m_EquipmentClips.AssignTo(animator); }
    void AssignArmAnimations(engine::Ref<engine::Animator> animator) const { m_FPArmsClips.AssignTo(animator); }

private:
    AnimationOverrideClips m_EquipmentClips;
    AnimationOverrideClips m_FPArmsClips;
};

}  // namespace Vantor::Equipment
