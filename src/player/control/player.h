#pragma once
#include <memory>
#include <optional>

#include "foundation/framework/activity.h"
#include "foundation/framework/entity.h"
#include "player/items/raycast_info.h"

namespace Vantor::Items {
class Item;
}
namespace Vantor::Equipment {
class EquipmentItem;
}

namespace Vantor {

class PlayerCamera;

namespace Items {
using ItemPtr = std::shared_ptr<Item>;
}

/// The board of any armed character. It has no behaviour: the component that owns a rule installs
/// itself as the approver, and all others only listen or read.
class Humanoid : public Entity {
public:
    Value<float> MovementSpeedFactor{1.0f};
    Value<Items::ItemPtr> EquippedItem;  ///< Null for empty hands.
    Value<engine::Ref<Equipment::EquipmentItem>> ActiveEquipmentItem;
    Value<bool> Interact;

    Attempt<Items::ItemPtr, bool> EquipItem;  ///< (item, instantly)
    Attempt<Items::ItemPtr> SwapItem;
    Attempt<Items::ItemPtr> DropItem;
    Attempt<bool, int> UseItem;  ///< (continuously, use type)

    Activity Walk, Run, Crouch, Prone, Jump, Aim, Reload, Healing;
};

/// The player's board: what other code sets, tries and listens to in order to drive the player.
class Player : public Humanoid {
public:
    static constexpr float kFullStamina = 100;

    static void Describe(engine::Type<Player>& type);

    engine::Ref<PlayerCamera> Camera() const { return m_PlayerCamera; }
    /// Faster than the drift of standing still.
    bool IsMoving() const { return Velocity.Get().SquaredLength() > kStillSpeedSquared; }

    Activity Pause;
    Value<float> MoveCycle;  ///< How far into the present step, 0 to 1.
    Message<> MoveCycleEnded;
    Value<std::optional<Vantor::RaycastInfo>> RaycastInfo;
    Value<engine::Ref<engine::Collider>> ObjectInProximity;
    Value<bool> ViewLocked;
    Value<float> Stamina{kFullStamina};
    Value<engine::Vec2> MoveInput;  ///< x sideways, y forward.
    Value<engine::Vec2> LookInput;
    Value<float> ScrollValue;
    Attempt<> DestroyEquippedItem;
    Attempt<> ChangeUseMode;
    Activity Swimming, OnLadder, Sliding;

private:
    static constexpr float kStillSpeedSquared = 0.2f;

    engine::Ref<PlayerCamera> m_PlayerCamera;
};

class HumanoidComponent : public EntityComponent {
public:
    /// On this object or the nearest above it.
    engine::Ref<Vantor::Humanoid> Humanoid() const { return Nearest(m_Humanoid); }

private:
    mutable engine::Ref<Vantor::Humanoid> m_Humanoid;
};

class PlayerComponent : public EntityComponent {
public:
    /// On this object or the nearest above it.
    engine::Ref<Vantor::Player> Player() const { return Nearest(m_Player); }

private:
    mutable engine::Ref<Vantor::Player> m_Player;
};

}  // namespace Vantor
