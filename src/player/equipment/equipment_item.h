#pragma once
#include <span>

#include "engine/core/geometry.h"
#include "player/control/player.h"
#include "player/equipment/equipment_item_info.h"
#include "player/equipment/equipment_model_handler.h"

namespace Vantor {
class CameraPhysicsHandler;
}

namespace Vantor::Equipment {

class EquipmentHandler;
class EquipmentItem;
class EquipmentPhysicsInfo;

/// The rays of one use. They hold until the handler builds the next ones.
using UseRays = std::span<const engine::Ray>;

/// A component that rides on an equipment item's object.
class IEquipmentComponent {
public:
    virtual ~IEquipmentComponent() = default;

    /// Once, when the handler wakes; that may be long before the component does.
    virtual void Initialize(EquipmentItem& item) = 0;
    /// Whenever the item is about to be equipped.
    virtual void OnSelected() = 0;
};

/// Something held in first person. The handler drives it; each family overrides the hooks it needs.
class EquipmentItem : public PlayerComponent {
public:
    struct GeneralInfo {
        static void Describe(engine::Type<GeneralInfo>& type);

        std::string CorrespondingItem;  ///< The name of the inventory item that it stands for.
        engine::Ref<EquipmentItemInfo> EquipmentInfo;
        engine::Ref<Equipment::EquipmentAnimationInfo> EquipmentAnimationInfo;
        engine::Ref<engine::Animator> Animator;
        engine::Ref<Equipment::EquipmentPhysicsInfo> EquipmentPhysicsInfo;
        engine::Ref<engine::SceneObject> PhysicsPivot;  ///< What sway and recoil turn it about.
        EquipmentModelHandler EquipmentModel;
    };

    struct GeneralEvents {
        static void Describe(engine::Type<GeneralEvents>& type);

        engine::Event<bool> OnEquipped, OnReload, OnAim;
        engine::Event<> OnUse, OnChangeUseMode;
    };

    static void Describe(engine::Type<EquipmentItem>& type);

    engine::Ref<EquipmentHandler> EHandler() const { return m_Handler; }
    const std::string& CorrespondingItemName() const { return m_GeneralInfo.CorrespondingItem; }
    engine::Ref<EquipmentItemInfo> EInfo() const { return m_GeneralInfo.EquipmentInfo; }
    engine::Ref<EquipmentAnimationInfo> EAnimation() const { return m_GeneralInfo.EquipmentAnimationInfo; }
    engine::Ref<engine::Animator> Animator() const { return m_GeneralInfo.Animator; }
    engine::Ref<EquipmentPhysicsInfo> EPhysics() const { return m_GeneralInfo.EquipmentPhysicsInfo; }
    engine::Ref<engine::SceneObject> PhysicsPivot() const { return m_GeneralInfo.PhysicsPivot; }
    EquipmentModelHandler& EModel() { return m_GeneralInfo.EquipmentModel; }
    GeneralEvents& Events() { return m_GeneralEvents; }

    virtual void Initialize(EquipmentHandler& handler);
    /// `item` is null for empty hands.
    virtual void Equip(const Items::ItemPtr& item);
    virtual void Unequip();

    virtual bool TryUseOnce(UseRays /*rays*/, int /*useType*/) { return false; }
    virtual bool TryUseContinuously(UseRays /*rays*/, int /*useType*/) { return false; }
    /// The start and the end of a streak of uses.
    virtual void OnUseStart() {}
    virtual void OnUseEnd() {}
    virtual bool TryChangeUseMode() { return false; }
    /// Degrees.
    virtual float GetUseRaySpreadMod() const { return 1; }
    virtual float GetTimeBetweenUses() const { return m_UseThreshold; }
    virtual bool CanBeUsed() const { return true; }
    virtual int GetUseRaysAmount() const { return 1; }

    virtual bool TryStartReload() { return false; }
    /// Asked every frame of a reload, which it advances.
    virtual bool IsDoneReloading() { return false; }
    virtual void OnReloadStop() {}

    virtual bool CanAim() const { return m_NextTimeCanAim < engine::Time::Now(); }
    virtual void OnAimStart();
    virtual void OnAimStop();

protected:
    /// Its info as that of its family; throws when content has given it another kind.
    template <class Info>
    Info& InfoAs() const {
        return *EInfo().As<Info>();
    }
    CameraPhysicsHandler& CameraPhysics() const;
    void AssignArmAnimations() const;
    void UpdateModel(const Items::ItemPtr& item);

    float m_UseThreshold = 0.1f;  ///< Seconds between uses.
    float m_NextTimeCanUse = 0;

private:
    GeneralInfo m_GeneralInfo;
    GeneralEvents m_GeneralEvents;

    engine::Ref<EquipmentHandler> m_Handler;
    float m_NextTimeCanAim = 0;
};

}  // namespace Vantor::Equipment
