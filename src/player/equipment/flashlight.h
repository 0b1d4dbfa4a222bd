/*
 * Declares a flashlight item and its settings, split between the item's info, which holds timing,
 * sounds and camera force, and the item itself, which holds the light to drive.
 */
#pragma once
#include "player/equipment/equipment_item.h"

namespace Vantor {
class LightEffect;
}

namespace Vantor::Equipment {

class FlashlightInfo : public EquipmentItemInfo {
public:
    struct FlashlightSettingsInfo {
        static void Describe(engine::Type<FlashlightSettingsInfo>& type);

        float SwitchDuration = 0.5f;  ///< Seconds from the use to the change of the light.
        float AnimSwitchSpeed = 1;
        DelayedSound SwitchOnClip, SwitchOffClip;
        DelayedCameraForce SwitchPressCamForce;
    };

    static void Describe(engine::Type<FlashlightInfo>& type);

    FlashlightSettingsInfo FlashlightSettings;
};

/// Each use switches its light on or off.
class Flashlight : public EquipmentItem {
public:
    struct FlashlightSettings {
        static void Describe(engine::Type<FlashlightSettings>& type);

        engine::Ref<LightEffect> Light;
        // Handed to both `Play` and `Stop`, so it decides about fading out as well.
        bool LightFadeIn = false;
    };

    static void Describe(engine::Type<Flashlight>& type);

    void Initialize(EquipmentHandler& handler) override;
    void Equip(const Items::ItemPtr& item) override;
    bool TryUseOnce(UseRays rays, int useType) override;

private:
    // Needs the item's info to be a `FlashlightInfo`. It returns a reference into that info, not a
    // copy.
    FlashlightInfo::FlashlightSettingsInfo& Settings() const { return InfoAs<FlashlightInfo>().FlashlightSettings; }
    engine::Routine SwitchLight(bool on);

    FlashlightSettings m_FlashlightSettings;
    // What the last use asked for. It runs ahead of the light by `SwitchDuration`.
    bool m_LastSwitchState = false;
};

}  // namespace Vantor::Equipment
