/*
 * The count is summed anew from the container's slots when the container changes or healing stops,
 * while the prompt depends on health alone.
 */
#include "player/hud/heals_info.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "player/items/inventory.h"

namespace Vantor::UserInterface {

void UI_HealsInfo::Describe(engine::Type<UI_HealsInfo>& type) {
    type.Field<&UI_HealsInfo::m_HealsAmountText>("m_HealsAmountText")
        .Required()
        .Field<&UI_HealsInfo::m_HealsContainerName>("m_HealsContainerName")
        .Field<&UI_HealsInfo::m_LowHealthThreshold>("m_LowHealthThreshold")
        .Field<&UI_HealsInfo::m_HealCanvas>("m_HealCanvas")
        .Required();
}

void UI_HealsInfo::OnPostAttachment() {
    m_HealsContainer = PlayerStorage()->GetContainerWithName(m_HealsContainerName);
    m_HealsContainer->Changed.AddListener(this, &UI_HealsInfo::ShowCount);
    Player()->Healing.AddStopListener(this, &UI_HealsInfo::ShowCount);
    Player()->Health.AddChangeListener(this, &UI_HealsInfo::ShowPrompt);
    // The listeners report later events, so the first count and prompt are set by hand.
    ShowCount();
    ShowPrompt(Player()->Health.Get());
}

void UI_HealsInfo::ShowCount() {
    int count = 0;
    for (const Items::ItemSlot& slot : *m_HealsContainer) {
        // Stacks are added up, not slots: stacks of 3 and 2 beside an empty slot show "x 5".
        if (slot.HasItem()) count += slot.Item()->CurrentStackSize();
    }
    m_HealsAmountText->SetText(fmt::format("x {}", count));
}

void UI_HealsInfo::ShowPrompt(float health) {
    // Both bounds are strict, so a dead player gets no prompt, and a threshold of 0 keeps it
    // hidden at any health.
    m_HealCanvas->SetAlpha(health > 0 && health < m_LowHealthThreshold ? 1 : 0);
}

}  // namespace Vantor::UserInterface
