#pragma once
#include "player/weapons/projectile_weapon.h"

namespace engine {
class MeshRenderer;
class Template;
}  // namespace engine

namespace Vantor::Equipment {

/// One cartridge that can be seen in a weapon, live or spent.
class CartridgeObject : public engine::Component {
public:
    static void Describe(engine::Type<CartridgeObject>& type);

    void ChangeState(bool live);
    void SetFOV(float fov);

private:
    std::string m_FOVProperty = "_FOV";
    engine::Ref<engine::MeshRenderer> m_ObjectToDisable;  ///< Shown while it is live.
    engine::Ref<engine::MeshRenderer> m_ObjectToEnable;   ///< Shown once it is spent.
};

/// Keeps a weapon's model true to its magazine: the cartridges that show, and the parts that lock
/// back when it is empty.
class WeaponCorrector : public engine::Component, public IEquipmentComponent {
public:
    /// The offsets go on top of the animated pose, so the animator must write the part every frame.
    struct MovingPart {
        static void Describe(engine::Type<MovingPart>& type);

        engine::Ref<engine::SceneObject> MovingPartTransform;
        engine::Vec3 EmptyPosition;
        engine::Vec3 EmptyRotation;
    };

    struct MovingPartsCorrector {
        static void Describe(engine::Type<MovingPartsCorrector>& type);

        float MoveDelay = 0.1f;  ///< Seconds after the last shot.
        std::vector<MovingPart> MovingParts;
    };

    struct CartridgeCorrector {
        static void Describe(engine::Type<CartridgeCorrector>& type);

        engine::Ref<engine::Template> CartridgePrefab;
        std::vector<engine::Ref<engine::SceneObject>> CartridgeTransforms;
        bool ReloadReverseOrderUpdate = false;
        float ReloadUpdateDelay = 0.5f;  ///< Seconds into a reload.
        std::vector<engine::Ref<CartridgeObject>> Cartridges;
    };

    static void Describe(engine::Type<WeaponCorrector>& type);

    void AfterFrame() override;
    void OnDisabled() override;

    void Initialize(EquipmentItem& item) override;
    void OnSelected() override;

protected:
    virtual void OnCartridgeFired(int cartridgesLeft);
    virtual void OnReload();
    bool IsReloading() const { return m_Weapon->Player()->Reload.Active(); }

private:
    void OnAmmoChanged(const ProjectileWeapon::AmmoInfo& ammo);
    engine::Routine ShowCartridgesLater(int count);

    MovingPartsCorrector m_MovingPartsCorrector;
    CartridgeCorrector m_CartridgeCorrector;

    engine::Ref<ProjectileWeapon> m_Weapon;
    bool m_UpdateMovingParts = false;
    float m_CanUpdateMovingPartsTime = 0;
};

/// Also turns a revolver's cylinder on by one chamber after each shot.
class RevolverCyllinderCorrector : public WeaponCorrector {
public:
    struct CyllinderCorrector {
        static void Describe(engine::Type<CyllinderCorrector>& type);

        engine::Ref<engine::SceneObject> Cyllinder;
        engine::Vec3 RotationAxis;   ///< The turn from one chamber to the next, in degrees.
        float RotationDelay = 0.5f;  ///< Seconds after a shot.
        float RotationSpeed = 1;
        float ReloadResetCyllinderDelay = 0;
    };

    static void Describe(engine::Type<RevolverCyllinderCorrector>& type);

    void AfterFrame() override;

protected:
    void OnCartridgeFired(int cartridgesLeft) override;
    void OnReload() override;

private:
    engine::Routine TurnLater();
    engine::Routine ResetLater();

    CyllinderCorrector m_CyllinderCorrector;
    engine::Vec3 m_CyllinderRot;
    engine::Vec3 m_NewCyllinderRot;
};

}  // namespace Vantor::Equipment
