#pragma once
#include "player/equipment/equipment_item.h"

namespace engine {
class Template;
}

namespace Vantor::Equipment {

class ThrowingWeaponInfo : public EquipmentItemInfo {
public:
    struct ThrowingInfo {
        static void Describe(engine::Type<ThrowingInfo>& type);

        engine::Ref<engine::Template> Projectile;
        float SpawnDelay = 1;  ///< Seconds, like the next, at an animation speed of 1.
        float ModelDisableDelay = 0.9f;
        engine::Vec3 SpawnOffset;
        float ThrowVelocity = 15;
        float AngularSpeed = 0;
        engine::Ref<engine::Template> ObjectToSpawn;  ///< Optional: something let go with the throw, such as a pin.
        engine::Vec3 ObjectToSpawnOffset;
        float AnimThrowSpeed = 1;
        std::vector<DelayedSound> ThrowAudio;
        std::vector<DelayedCameraForce> ThrowCamForces;
    };

    static void Describe(engine::Type<ThrowingWeaponInfo>& type);

    ThrowingInfo Throwing;
};

/// Is thrown once, which takes it out of the inventory.
class ThrowingWeapon : public EquipmentItem {
public:
    struct ThrowingWeaponSettings {
        static void Describe(engine::Type<ThrowingWeaponSettings>& type);

        engine::Ref<engine::SceneObject> FPObject;  ///< The model in the hand.
        float ModelDisableDelay = 0.9f;
    };

    static void Describe(engine::Type<ThrowingWeapon>& type);

    std::string ContentProblem() const override;
    void Initialize(EquipmentHandler& handler) override;
    void Equip(const Items::ItemPtr& item) override;
    bool TryUseOnce(UseRays rays, int useType) override;
    bool CanBeUsed() const override { return !m_IsThrown; }

private:
    ThrowingWeaponInfo::ThrowingInfo& Throwing() const { return InfoAs<ThrowingWeaponInfo>().Throwing; }
    engine::Routine Throw(Items::ItemPtr item);
    void Release();

    ThrowingWeaponSettings m_ThrowingWeaponSettings;
    bool m_IsThrown = false;
};

}  // namespace Vantor::Equipment
