#pragma once
#include "player/items/interactive_object.h"
#include "player/items/item_container.h"

namespace Vantor {

/// An item lying in the world, taken by using it or by walking over it.
class ItemPickup : public InteractiveObject {
public:
    enum class PickUpMethod { TriggerBased, InteractionBased };

    static void Describe(engine::Type<ItemPickup>& type);

    void Wake() override;
    void OnTriggerEntered(engine::Collider& other) override;
    void OnInteractionEnd(Humanoid& humanoid) override;

    const Items::ItemPtr& ItemInstance() const { return m_ItemInstance; }
    void SetItem(Items::ItemPtr item);
    /// `interactProgress` is the seconds for which the interaction was held.
    void TryPickUp(Humanoid& humanoid, float interactProgress);

protected:
    enum class Outcome { Refused, Added, Swapped };

    virtual Outcome GiveTo(Humanoid& humanoid, float interactProgress);
    Items::ItemContainerFlags TargetContainers() const { return m_TargetContainers; }

private:
    void ShowInteractionText();
    std::string PickedUpMessage(int count) const;
    void PushMessage(const std::string& message) const;

    std::string m_Item;
    int m_ItemCount = 1;
    Items::ItemContainerFlags m_TargetContainers = Items::ItemContainerFlags::Storage;
    PickUpMethod m_PickUpMethod = PickUpMethod::InteractionBased;
    float m_TriggerRadius = 0.5f;
    engine::Color m_BaseMessageColor = {1, 1, 1, 0.678f};
    engine::Color m_ItemCountColor = {0.976f, 0.6f, 0.129f};
    engine::Color m_InventoryFullColor = engine::Color::Red();

    Items::ItemPtr m_ItemInstance;
    std::string m_InitialInteractionText;  ///< "{0}" stands for the item's name.
};

/// A pickup for the hands: a long press swaps it for what they hold.
class EquipmentPickup : public ItemPickup {
protected:
    Outcome GiveTo(Humanoid& humanoid, float interactProgress) override;
};

}  // namespace Vantor
