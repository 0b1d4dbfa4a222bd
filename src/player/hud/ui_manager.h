#pragma once
#include "engine/input/input_source.h"
#include "player/control/player.h"

namespace engine {
class Canvas;
class Font;
}  // namespace engine

namespace Vantor::UserInterface {

class UserInterfaceBehaviour;

/// The root of the HUD, which binds the pieces below it to the player.
class UIManager : public engine::Component {
public:
    static void Describe(engine::Type<UIManager>& type);

    void Frame() override;

    /// Does nothing for the player that it already has: more than one hook may ask after a load.
    void AttachToPlayer(Vantor::Player& player);

    engine::Ref<Vantor::Player> Player() const { return m_Player; }
    engine::Ref<engine::Canvas> Canvas() const { return m_Canvas; }
    engine::Key AutoMoveKey() const { return m_AutoMoveKey; }
    engine::Ref<engine::Font> MainFont() const { return m_MainFont; }

    Value<bool> Dragging, DraggingItem;
    Message<> PointerDown;
    Activity OnConsoleOpened, ItemWheel;

private:
    engine::Ref<engine::Canvas> m_Canvas;
    engine::Key m_AutoMoveKey = engine::Key::None;
    engine::Ref<engine::Font> m_MainFont;

    engine::Ref<Vantor::Player> m_Player;
    std::vector<engine::Ref<UserInterfaceBehaviour>> m_UIBehaviours;
};

/// A piece of the HUD.
class UserInterfaceBehaviour : public engine::Component {
public:
    /// Called on every piece, inactive ones included; then the second is called on every piece.
    virtual void OnAttachment() {}
    virtual void OnPostAttachment() {}

    engine::Ref<UserInterface::UIManager> UIManager() const;
    /// Both are empty before the attachment.
    engine::Ref<Vantor::Player> Player() const;
    engine::Ref<Inventory> PlayerStorage() const;

private:
    mutable engine::Ref<UserInterface::UIManager> m_UIManager;
};

}  // namespace Vantor::UserInterface
