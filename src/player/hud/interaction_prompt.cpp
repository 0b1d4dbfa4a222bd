/*
 * A new raycast result or a change of the equipped item runs ShowTarget, which leaves the old
 * target and chooses between two prompts. A pickup that could replace the equipped item gets the
 * swap prompt with both icons; another target gets its own text. From then on the target's
 * progress or text events update the prompt until the next choice.
 */
#include "player/hud/interaction_prompt.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/items/inventory.h"

namespace Vantor::UserInterface {

namespace {

// Holds shorter than this leave the swap icon empty, so a quick tap doesn't make it flicker.
constexpr float kTapSeconds = 0.1f;
constexpr float kFullSwapSeconds = 0.5f;

}  // namespace

void UI_PlayerInteraction::Describe(engine::Type<UI_PlayerInteraction>& type) {
    type.Field<&UI_PlayerInteraction::m_GenericInteractionAnimator>("m_GenericInteractionAnimator")
        .Field<&UI_PlayerInteraction::m_GenericText>("m_GenericText")
        .Required()
        .Field<&UI_PlayerInteraction::m_HolsterContainerName>("m_HolsterContainerName")
        .Field<&UI_PlayerInteraction::m_EquipmentInteractionAnimator>("m_EquipmentInteractionAnimator")
        .Field<&UI_PlayerInteraction::m_SwapIcon>("m_SwapIcon")
        .Required()
        .Field<&UI_PlayerInteraction::m_EquippedItemImg>("m_EquippedItemImg")
        .Required()
        .Field<&UI_PlayerInteraction::m_GroundItemImg>("m_GroundItemImg")
        .Required();
}

void UI_PlayerInteraction::OnPostAttachment() {
    Player()->RaycastInfo.AddChangeListener(this, &UI_PlayerInteraction::ShowTarget);
    Player()->EquippedItem.AddChangeListener(this, &UI_PlayerInteraction::ShowTarget);
    m_HolsterContainer = PlayerStorage()->GetContainerWithName(m_HolsterContainerName);
}

void UI_PlayerInteraction::ShowTarget() {
    // Which prompt the old target had is not stored, so both listeners are removed. This is needed
    // also when the target stays the same and just the equipped item changes, or its listener
    // would be added twice.
    if (m_Target) {
        m_Target->InteractionText.RemoveChangeListener(this, &UI_PlayerInteraction::ShowText);
        m_Target->InteractionProgress.RemoveChangeListener(this, &UI_PlayerInteraction::ShowProgress);
    }
    // No raycast result is treated as a default RaycastInfo, so one path handles both cases.
    m_Target = Player()->RaycastInfo.Get().value_or(RaycastInfo()).InteractiveObject;

    const engine::Ref<ItemPickup> pickup = m_Target.As<ItemPickup>();
    const bool swap = IsSwappable(pickup);
    // At most one of the two animators is told to show; without a target, neither is.
    if (m_GenericInteractionAnimator) m_GenericInteractionAnimator->SetBool("Show", m_Target && !swap);
    if (m_EquipmentInteractionAnimator) m_EquipmentInteractionAnimator->SetBool("Show", swap);

    if (swap) {
        pickup->InteractionProgress.AddChangeListener(this, &UI_PlayerInteraction::ShowProgress);
        // The icon may still hold the fill of an earlier target, so it is emptied before new
        // progress comes in.
        ShowProgress(0);
        m_EquippedItemImg->SetSprite(Player()->EquippedItem.Get()->Info().Icon());
        m_GroundItemImg->SetSprite(pickup->ItemInstance()->Info().Icon());
    } else if (m_Target) {
        m_Target->InteractionText.AddChangeListener(this, &UI_PlayerInteraction::ShowText);
        ShowText(m_Target->InteractionText.Get());
    }
}

// The tests run from left to right, each guarding the dereferences after it. Without a holster
// container nothing counts as swappable, and a pickup gets the generic prompt.
bool UI_PlayerInteraction::IsSwappable(engine::Ref<ItemPickup> pickup) const {
    return pickup && pickup->ItemInstance() && Player()->EquippedItem.Get() && m_HolsterContainer &&
           m_HolsterContainer->AllowsItem(*pickup->ItemInstance());
}

void UI_PlayerInteraction::ShowText(const std::string& text) { m_GenericText->SetText(text); }

void UI_PlayerInteraction::ShowProgress(float secondsHeld) {
    // A hold of 0.05 seconds gives 0, one of 0.1 starts at 0.2, and 0.25 gives half; 0.5 fills the
    // icon.
    m_SwapIcon->SetFillAmount(secondsHeld < kTapSeconds ? 0 : secondsHeld / kFullSwapSeconds);
}

}  // namespace Vantor::UserInterface
