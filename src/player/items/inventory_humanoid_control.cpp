/*
 * Turns an inventory item into a physical pickup in front of its humanoid. A drop request reaches
 * TryDropItem through the tryer set in OnEntityStart; it checks and removes the item, Throw places
 * the pickup, and Release hands it to physics. Death takes the same path slot by slot.
 */
#include "player/items/inventory_humanoid_control.h"

#include "engine/content/template.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "player/items/inventory.h"
#include "player/items/item_pickup.h"

namespace Vantor::Items {

namespace {

constexpr float kDropCooldown = 0.5f;  // Seconds after a drop or an equip.
constexpr float kStepBackFromWall = 0.2f;

}  // namespace

void InventoryHumanoidControl::Describe(engine::Type<InventoryHumanoidControl>& type) {
    type.Field<&InventoryHumanoidControl::m_WallsLayer>("m_WallsLayer")
        .Field<&InventoryHumanoidControl::m_DropItemsOnDeath>("m_DropItemsOnDeath")
        .Field<&InventoryHumanoidControl::m_DropOffset>("m_DropOffset")
        .Field<&InventoryHumanoidControl::m_CrouchHeightDropMod>("m_CrouchHeightDropMod")
        .Field<&InventoryHumanoidControl::m_DropAngularFactor>("m_DropAngularFactor")
        .Field<&InventoryHumanoidControl::m_DropSpeed>("m_DropSpeed")
        .Field<&InventoryHumanoidControl::m_DropSounds>("m_DropSounds");
}

void InventoryHumanoidControl::OnEntityStart() {
    // Used unchecked by the drop and death code, so the inventory must sit on the same object.
    m_Inventory = Object().Get<Inventory>();
    Humanoid()->DropItem.SetTryer(this, &InventoryHumanoidControl::TryDropItem);
    Humanoid()->Death.AddListener(this, &InventoryHumanoidControl::OnDeath);
    // A drop waits out the last equip, timed by the attempt's last success, which it notes only while somebody listens.
    Humanoid()->EquipItem.AddListener(this, [] {});
}

// A copy: the item must outlive its removal from the slot that the caller may have it from.
bool InventoryHumanoidControl::TryDropItem(ItemPtr item) {  // NOLINT(performance-unnecessary-value-param)
    if (!item || !item->Info().Pickup()) return false;
    const Vantor::Humanoid& humanoid = *Humanoid();
    const float lastChange = std::max(humanoid.DropItem.LastExecutionTime(), humanoid.EquipItem.LastExecutionTime());
    // The wait is tested first, so a drop refused for being too early leaves the inventory
    // untouched. With a drop at 10.0 and an equip at 10.2, a try at 10.5 fails and one at 10.8
    // goes on. Failing to remove the item also ends the drop, so no pickup appears for something
    // the inventory did not hold.
    if (engine::Time::Now() <= lastChange + kDropCooldown || !m_Inventory->RemoveItem(item)) return false;
    Throw(item, humanoid.Crouch.Active() ? m_CrouchHeightDropMod : 1);
    return true;
}

void InventoryHumanoidControl::Throw(const ItemPtr& item, float heightFactor) {
    const engine::SceneObject& body = Humanoid()->Object();
    // The ray is as long as the forward drop offset, so it finds walls between the body and the
    // place where the pickup would appear.
    const bool atWall =
        engine::Physics::Raycast({body.Position(), body.Forward()}, m_DropOffset.z, m_WallsLayer).has_value();

    const float height = m_DropOffset.y * heightFactor;
    // At a wall the pickup appears 0.2 behind the body's origin instead of ahead of it, at the
    // same height.
    const engine::Vec3 offset = atWall ? engine::Vec3(0, height, -kStepBackFromWall) : m_DropOffset.WithY(height);
    const engine::Quat rotation =
        atWall ? engine::Quat::Look(Humanoid()->LookDirection.Get()) : engine::Random().Rotation();
    engine::SceneObject& dropped = item->Info().Pickup()->Instantiate({body.TransformPoint(offset), rotation});

    Release(dropped, !atWall);
    m_DropSounds.Play2D(ItemSelection::Method::RandomExcludeLast, 1);
    // The pickup gets the very item that was removed, so its stack and property values go with it.
    if (const engine::Ref<ItemPickup> pickup = dropped.Get<ItemPickup>()) pickup->SetItem(item);
}

void InventoryHumanoidControl::Release(engine::SceneObject& pickup, bool thrown) {
    const engine::Ref<engine::RigidBody> body = pickup.Get<engine::RigidBody>();
    // Without a rigid body the pickup simply stays where it was placed.
    if (!body) return;
    const engine::Ref<engine::Collider> its = pickup.Get<engine::Collider>(),
                                        own = Humanoid()->Object().Get<engine::Collider>();
    // The pickup starts close to the humanoid, and the two would otherwise push each other apart.
    if (its && own) engine::Physics::IgnoreCollision(*its, *own);
    // Has to precede the torque and force, which a kinematic body does not respond to.
    body->SetKinematic(false);
    if (!thrown) return;
    body->AddTorque(engine::Random().Rotation().EulerAngles() * m_DropAngularFactor);
    body->AddForce(Humanoid()->LookDirection.Get() * m_DropSpeed, engine::ForceMode::VelocityChange);
}

void InventoryHumanoidControl::OnDeath() {
    if (!m_DropItemsOnDeath) return;
    for (const engine::Ref<ItemContainer>& container : m_Inventory->Containers()) {
        for (ItemSlot& slot : *container) {
            // An empty slot is harmless here, as TryDropItem turns down null.
            TryDropItem(slot.Item());
            // Clears the slot even when nothing was dropped, as with an item whose kind has no
            // pickup.
            slot.SetItem(nullptr);
        }
    }
}

}  // namespace Vantor::Items
