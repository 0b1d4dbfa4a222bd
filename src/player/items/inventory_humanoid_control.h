#pragma once
#include "engine/scene/layers.h"
#include "foundation/framework/sound_player.h"
#include "player/control/player.h"

namespace Vantor::Items {

/// Drops a humanoid's items into the world as pickups, on request and when it dies.
class InventoryHumanoidControl : public HumanoidComponent {
public:
    static void Describe(engine::Type<InventoryHumanoidControl>& type);

    void OnEntityStart() override;
    bool TryDropItem(ItemPtr item);

private:
    void Throw(const ItemPtr& item, float heightFactor);
    void Release(engine::SceneObject& pickup, bool thrown);
    void OnDeath();

    engine::LayerMask m_WallsLayer;
    bool m_DropItemsOnDeath = true;
    engine::Vec3 m_DropOffset = {0, 0, 0.8f};  ///< Local.
    float m_CrouchHeightDropMod = 0.5f;
    float m_DropAngularFactor = 150;
    float m_DropSpeed = 8;
    SoundPlayer m_DropSounds;

    engine::Ref<Inventory> m_Inventory;
};

}  // namespace Vantor::Items
