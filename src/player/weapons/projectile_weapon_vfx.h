#pragma once
#include "player/weapons/projectile_weapon.h"

namespace engine {
class Template;
}
namespace Vantor {
class LightEffect;
}

namespace Vantor::Equipment {

/// Every template is optional.
class ProjectileWeaponVFXInfo : public engine::Asset {
public:
    struct ParticleEffectsInfo {
        static void Describe(engine::Type<ParticleEffectsInfo>& type);

        engine::Ref<engine::Template> MuzzleFlashPrefab;
        engine::Vec3 MuzzleFlashOffset;
        engine::Vec2 MuzzleFlashRandomScale{1, 1};  ///< The least and the most.
        engine::Vec3 MuzzleFlashRandomRot;          ///< Degrees either way.
        engine::Ref<engine::Template> TracerPrefab;
        engine::Vec3 TracerOffset;
    };

    struct CasingEjectionInfo {
        static void Describe(engine::Type<CasingEjectionInfo>& type);

        engine::Ref<engine::Template> CasingPrefab;
        float SpawnDelay = 0;
        float CasingScale = 1;
        float Spin = 0;  ///< Radians a second, at most.
        engine::Vec3 SpawnOffset, AimSpawnOffset;
        engine::Vec3 SpawnVelocity;
    };

    struct MagazineEjectionInfo {
        static void Describe(engine::Type<MagazineEjectionInfo>& type);

        engine::Ref<engine::Template> MagazinePrefab;
        float SpawnDelay = 0;
        engine::Vec3 MagazineVelocity;         ///< Applied as a force for one step.
        engine::Vec3 MagazineAngularVelocity;  ///< Likewise, as a torque.
    };

    static void Describe(engine::Type<ProjectileWeaponVFXInfo>& type);

    ParticleEffectsInfo ParticleEffects;
    CasingEjectionInfo CasingEjection;
    MagazineEjectionInfo MagazineEjection;
};

/// A weapon's tracers, muzzle flash and light, casings and dropped magazines, all from pools.
class ProjectileWeaponVFX : public PlayerComponent, public IEquipmentComponent {
public:
    static void Describe(engine::Type<ProjectileWeaponVFX>& type);

    std::string ContentProblem() const override;
    void OnDisabled() override;

    void Initialize(EquipmentItem& item) override;
    void OnSelected() override;
    /// Takes the objects named "Muzzle", "Light", "MagazineEjection" and "CasingEjection" below it.
    void TryAutoFillObjectReferences();

private:
    void SpawnEffects(ProjectileWeapon::HitPoints points);
    void SpawnTracer(engine::Vec3 target);
    void SpawnMuzzleFlash();
    engine::Routine EjectCasing();
    void SpawnMagazine();
    engine::Routine DropMagazine();

    engine::Ref<ProjectileWeaponVFXInfo> m_VFXInfo;
    engine::Ref<engine::SceneObject> m_Muzzle;
    engine::Ref<engine::SceneObject> m_CasingEjectionPoint;
    engine::Ref<engine::SceneObject> m_MagazineEjectionPoint;
    engine::Ref<LightEffect> m_LightEffect;

    engine::Ref<ProjectileWeapon> m_Weapon;
};

}  // namespace Vantor::Equipment
