#pragma once
#include "engine/scene/layers.h"
#include "player/equipment/equipment_item.h"
#include "player/surfaces/surface_info.h"
#include "player/weapons/recoil_force.h"

namespace Vantor::Equipment {

class MeleeWeaponInfo : public EquipmentItemInfo {
public:
    struct SwingData {
        static void Describe(engine::Type<SwingData>& type);

        std::string SwingName = "Strong Attack";
        float Cooldown = 1;      ///< Seconds.
        float CastDelay = 0.4f;  ///< Seconds from the start of the swing to the blow.
        float CastRadius = 0.2f;
        float HitDamage = 15;
        float HitImpact = 30;
        int AnimationIndex = 0;
        float AnimationSpeed = 1;
        DelayedSound SwingAudio, HitAudio;
        RecoilForce SwingCamForces, HitCamForces;
    };

    struct MeleeSettingsInfo {
        static void Describe(engine::Type<MeleeSettingsInfo>& type);

        engine::LayerMask HitMask;
        float MaxHitDistance = 1.5f;
        Surfaces::SurfaceEffects ImpactEffect = Surfaces::SurfaceEffects::Slash;
        Vantor::DamageType DamageType = Vantor::DamageType::Hit;
        bool CanContinuouslyAttack = false;
        bool ResetSwingsIfNotUsed = false;  ///< After a pause it opens with the first swing again.
        float ResetSwingsDelay = 1;
        ItemSelection::Method SwingSelection = ItemSelection::Method::RandomExcludeLast;
        std::vector<SwingData> Swings;
    };

    static void Describe(engine::Type<MeleeWeaponInfo>& type);

    MeleeSettingsInfo MeleeSettings;
};

/// Swings, and a moment later strikes the first thing in reach.
class MeleeWeapon : public EquipmentItem {
public:
    using SwingData = MeleeWeaponInfo::SwingData;

    void Initialize(EquipmentHandler& handler) override;
    bool TryUseOnce(UseRays rays, int useType) override;
    bool TryUseContinuously(UseRays rays, int useType) override;

    void SphereCast(const engine::Ray& ray, SwingData& swing);

protected:
    MeleeWeaponInfo::MeleeSettingsInfo& Melee() const { return InfoAs<MeleeWeaponInfo>().MeleeSettings; }

private:
    size_t ChooseSwing();
    engine::Routine StrikeLater(size_t swingIndex);
    void KickCamera(const RecoilForce& force) const;

    std::vector<size_t> m_SwingOrder;  ///< Choosing shuffles the list, so it shuffles this and not the shared info.
    int m_LastFreeSwing = 0;
    float m_NextResetSwingSelectionTime = 0;
};

}  // namespace Vantor::Equipment
