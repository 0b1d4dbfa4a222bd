#pragma once
#include "player/control/player.h"

namespace engine {
class Camera;
}

namespace Vantor::Equipment {

class EquipmentHandler;

/// Approves the player's equipment attempts: it holds the rules about the player as a whole
/// (stamina, movement, reloading) and leaves the rest to the active handler.
class PlayerEquipmentController : public PlayerComponent {
public:
    static void Describe(engine::Type<PlayerEquipmentController>& type);

    void Wake() override;
    void Frame() override;

    engine::Ref<EquipmentHandler> ActiveEHandler() const { return m_ActiveHandler; }
    bool ContainsEquipmentItem(const Items::ItemPtr& item) const { return static_cast<bool>(HandlerOf(item)); }
    bool CanUseItem(engine::Ref<EquipmentItem> item) const;

    /// Puts the held item away now; `Equip` follows when that is done, or on the next frame.
    void ChangeItem(const Items::ItemPtr& item, bool instantly);
    void Equip(const Items::ItemPtr& item);
    bool TryUseContinuously(int useIndex) { return TryUse(true, useIndex); }
    bool TryUseNotContinuously(int useIndex) { return TryUse(false, useIndex); }

private:
    engine::Ref<EquipmentHandler> HandlerOf(const Items::ItemPtr& item) const;

    bool TryChangeItem(const Items::ItemPtr& item, bool instantly);
    bool TrySwapItems(const Items::ItemPtr& item);
    bool TryDestroyHeldItem();
    bool TryUse(bool continuously, int useIndex);
    bool TryChangeUseMode();
    bool TryStartAim();
    void OnAimStop();
    bool OnReloadStart();
    void OnReloadStop();
    void OnGroundedChange(bool grounded);
    void OnChanged_ObjectInProximity(engine::Ref<engine::Collider> collider);
    void OnDeath();

    engine::Ref<engine::Camera> m_FPCamera;  ///< Optional: a camera of its own for what is held.
    bool m_AimWhileReloading = false;
    bool m_ReloadWhileProne = false;
    bool m_AutoReloadOnEmpty = true;  ///< On a single use; a continuous one never reloads.
    std::vector<engine::Ref<EquipmentHandler>> m_EquipmentHandlers;

    engine::Ref<EquipmentHandler> m_ActiveHandler;
    float m_NextTimeCanAutoReload = 0;
    float m_NextTimeToEquip = 0;
    bool m_WaitingToEquip = false;
};

}  // namespace Vantor::Equipment
