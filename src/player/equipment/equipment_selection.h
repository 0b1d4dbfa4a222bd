#pragma once
#include "player/control/player.h"

namespace Vantor::Items {
class ItemContainer;
class ItemSlot;
enum class SlotChangeType;
}  // namespace Vantor::Items

namespace Vantor::Equipment {

/// Chooses which item of the holster is equipped: the first-selected one at the start, then
/// whatever the digit keys or the wheel pick, or whatever arrives there.
class EquipmentSelection : public PlayerComponent {
public:
    static void Describe(engine::Type<EquipmentSelection>& type);

    void Start() override { Run(BeginSelecting()); }
    void Frame() override;

    /// Counted from 1.
    int FirstSelected() const { return m_FirstSelected; }
    engine::Ref<Items::ItemContainer> HolsterContainer() const;
    /// Counted from 0: the last index given to `TrySelectSlot`.
    int CurrentSelectionIndex() const { return m_CurrentSelectionIndex; }

    void TrySelectSlot(int index);

private:
    engine::Routine BeginSelecting();
    void SelectByDigits();
    void SelectByScrolling();
    void StepCursor(int direction);

    void OnPlayerDropItem();
    void OnPlayerRespawn() { TrySelectSlot(m_FirstSelected - 1); }
    void OnHolsterContainerUpdate(Items::ItemSlot& slot, Items::SlotChangeType change);

    std::string m_HolsterContainerName;
    int m_FirstSelected = 1;
    bool m_EnableScrolling = true;
    bool m_InvertScrollDirection = false;
    float m_ScrollThreshold = 0.3f;  ///< The scrolling that makes one step.
    float m_ScrollPause = 0.3f;      ///< Seconds after a step.
    bool m_ScrollThroughEmptySlots = false;
    bool m_SelectByDigits = true;
    float m_SelectThreshold = 0.3f;  ///< Seconds after a key.

    mutable engine::Ref<Items::ItemContainer> m_HolsterContainer;
    int m_CurrentScrollIndex = 0;
    int m_CurrentSelectionIndex = 0;
    bool m_HasSelected = false;
    float m_CurScrollValue = 0;
    float m_NextTimeCanSelect = 0;
    float m_CanSelectTime = 0;  ///< What arrives in the holster before this is part of the starting kit.
};

}  // namespace Vantor::Equipment
