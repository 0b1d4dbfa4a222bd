#pragma once
#include "engine/core/curve.h"
#include "player/equipment/equipment_item_info.h"

namespace Vantor::Equipment {

/// How a magazine weapon fires and reloads. All durations are seconds of game time.
class ProjectileWeaponInfo : public EquipmentItemInfo {
public:
    enum class FireMode { None = 0, Safety = 1, SemiAuto = 2, Burst = 4, FullAuto = 8, All = -1 };
    enum class ReloadType { Once, Progressive };

    struct ShootingInfo {
        static void Describe(engine::Type<ShootingInfo>& type);

        bool Allows(FireMode mode) const { return (static_cast<int>(Modes) & static_cast<int>(mode)) != 0; }

        /// Each round in a magazine has its effects made ready and its mark in the hud.
        static constexpr int kMostRounds = 500;

        bool EnableAmmo = true;
        int MagazineSize = 30;
        FireMode Modes = FireMode::SemiAuto;                          ///< Those that it may be switched to.
        engine::Curve FireRateOverTime = engine::Curve::Constant(1);  ///< Over the magazines fired in one streak.
        float RateOfFireBlend = 1;                                    ///< A factor on the time between shots.
        float FireDuration = 0.22f;                                   ///< Between single shots.
        int BurstLength = 3;
        float BurstDuration = 0.3f;
        float BurstPause = 0.35f;
        int RoundsPerMinute = 450;
        bool HasDryFireAnim = false;
        bool HasAlternativeFireAnim = false;
        float FireAnimationSpeed = 1;
        SoundPlayer ShootAudio;
        SoundPlayer ShootTailAudio;  ///< At the end of a streak.
        SoundPlayer DryShootAudio;
        DelayedSound FireModeChangeAudio;
        std::vector<DelayedSound> HandlingAudio;
        std::vector<DelayedSound> CasingDropAudio;
        std::vector<DelayedCameraForce> HandlingCamForces;
    };

    struct ReloadingInfo {
        static void Describe(engine::Type<ReloadingInfo>& type);

        float OverallReloadSpeed = 1;  ///< Doesn't shorten the start and the end of a progressive reload.
        ProjectileWeaponInfo::ReloadType ReloadType = ProjectileWeaponInfo::ReloadType::Once;
        float ReloadStartDuration = 0;
        float ReloadDuration = 2.5f;  ///< Of the whole magazine, or of one cartridge when progressive.
        float ReloadEndDuration = 0;
        bool HasEmptyReload = false;
        float EmptyReloadDuration = 3;
        bool ProgressiveEmptyReload = false;  ///< Without it, an empty magazine is filled in one go.
        float ReloadAnimationSpeed = 1;
        float EmptyReloadAnimationSpeed = 1;
        std::vector<DelayedSound> ReloadSounds, ReloadStartSounds, ReloadEndSounds, EmptyReloadSounds;
        std::vector<DelayedCameraForce> ReloadLoopCamForces, ReloadStartCamForces, ReloadEndCamForces,
            EmptyReloadLoopCamForces;
    };

    static void Describe(engine::Type<ProjectileWeaponInfo>& type);

    ShootingInfo Shooting;
    ReloadingInfo Reloading;
};

}  // namespace Vantor::Equipment
