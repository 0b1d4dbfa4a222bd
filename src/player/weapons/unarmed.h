/*
 * Declares the bare-handed weapon and its settings on top of the melee weapon; the arms'
 * visibility and the time to hide them are the state its methods share.
 */
#pragma once
#include "player/weapons/melee_weapon.h"

namespace Vantor::Equipment {

class UnarmedInfo : public MeleeWeaponInfo {
public:
    struct UnarmedSettingsInfo {
        static void Describe(engine::Type<UnarmedSettingsInfo>& type);

        // When set, the timer in Frame doesn't lower the arms.
        bool AlwaysShowArms = false;
        float ArmsShowDuration = 3;  ///< Seconds after the last use.
        DelayedSound ShowArmsAudio;
        float RunAnimSpeed = 1;
        float RunAnimStartTime = 0.5f;
    };

    static void Describe(engine::Type<UnarmedInfo>& type);

    UnarmedSettingsInfo UnarmedSettings;
};

/// Empty hands: the first use raises the fists, later ones punch, and left alone they drop again.
class Unarmed : public MeleeWeapon {
public:
    void Frame() override;
    void OnDisabled() override { StopListening(); }

    void Equip(const Items::ItemPtr& item) override;
    void Unequip() override;
    bool TryUseOnce(UseRays rays, int useType) override;

    bool ArmsAreVisible() const { return m_ArmsAreVisible; }
    // Sets the flag and the animator's bool together; the Hide trigger is left to the caller.
    void ChangeArmsVisibility(bool show);

private:
    // The info must be an UnarmedInfo.
    UnarmedInfo::UnarmedSettingsInfo& Settings() const { return InfoAs<UnarmedInfo>().UnarmedSettings; }
    void StopListening();
    void WaitOneSwing();
    void OnStartFalling(bool grounded);
    void OnStartRunning();
    void OnStopRunning();
    void OnStartJumping();

    // Compared with engine::Time::Now(); TryUseOnce moves it on.
    float m_NextTimeToHideArms = 1;
    bool m_ArmsAreVisible = false;
};

}  // namespace Vantor::Equipment
