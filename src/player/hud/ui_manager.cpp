/*
 * Connects the pieces of the HUD to a player and gives them a way back to it. AttachToPlayer
 * stores the player and then calls the pieces in two passes. A piece reaches the player and the
 * inventory through its manager, which it looks up when first asked.
 */
#include "player/hud/ui_manager.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "player/items/inventory.h"

namespace Vantor::UserInterface {

void UIManager::Describe(engine::Type<UIManager>& type) {
    type.Field<&UIManager::m_Canvas>("m_Canvas")
        .Required()
        .Field<&UIManager::m_AutoMoveKey>("m_AutoMoveKey")
        .Field<&UIManager::m_MainFont>("m_MainFont");
}

void UIManager::Frame() {
    if (engine::Input::WasPointerPressed()) PointerDown.Send();
}

void UIManager::AttachToPlayer(Vantor::Player& player) {
    if (m_Player == &player) return;
    m_Canvas->Object().SetActive(true);
    // Collected on the first attachment and reused for later players; pieces destroyed since are
    // skipped below.
    if (m_UIBehaviours.empty())
        m_UIBehaviours = Object().GetAllInChildren<UserInterfaceBehaviour>(engine::Inactive::Include);
    // Must precede the passes, since the pieces' Player() reads it.
    m_Player = player;

    for (const auto pass : {&UserInterfaceBehaviour::OnAttachment, &UserInterfaceBehaviour::OnPostAttachment}) {
        for (const engine::Ref<UserInterfaceBehaviour>& piece : m_UIBehaviours) {
            if (piece) engine::Guarded(piece.Identity(), [&] { std::invoke(pass, *piece); });
        }
    }
}

engine::Ref<UIManager> UserInterfaceBehaviour::UIManager() const {
    // Searches downwards before upwards, and keeps what it finds.
    if (!m_UIManager) m_UIManager = Object().GetInChildren<UserInterface::UIManager>();
    if (!m_UIManager) m_UIManager = Object().GetInParents<UserInterface::UIManager>();
    return m_UIManager;
}

engine::Ref<Player> UserInterfaceBehaviour::Player() const { return UIManager() ? UIManager()->Player() : nullptr; }

engine::Ref<Inventory> UserInterfaceBehaviour::PlayerStorage() const {
    return Player() ? Player()->Inventory() : nullptr;
}

}  // namespace Vantor::UserInterface
