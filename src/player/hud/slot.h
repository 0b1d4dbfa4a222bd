#pragma once
#include "engine/ui/pointer_handler.h"
#include "foundation/framework/sound_player.h"
#include "player/hud/ui_manager.h"

namespace engine {
class Graphic;
}

namespace Vantor::UserInterface {

template <class T>
class UI_ContainerInterface;

/// A selectable pointer target, which shows its state by tinting a graphic.
class UI_Slot : public UserInterfaceBehaviour, public engine::PointerHandler {
public:
    enum class State { Normal, Highlighted, Pressed };

    struct Transition {
        static void Describe(engine::Type<Transition>& type);

        engine::Color NormalColor = engine::Color::Grey();
        engine::Color HighlightedColor = engine::Color::Grey();  ///< Also while selected.
        engine::Color PressedColor = engine::Color::Grey();
        float FadeDuration = 0.1f;  ///< Real seconds.
    };

    static void Describe(engine::Type<UI_Slot>& type);

    void OnEnabled() override;
    void OnDisabled() override;

    /// The row of plain slots that it is part of, if any.
    engine::Ref<UI_ContainerInterface<UI_Slot>> BaseParent() const;

    virtual void Select();
    virtual void Deselect();
    bool IsSelected() const { return m_Selected; }

    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override { BeginDrag.Send(event, *this); }
    void OnDrag(const engine::PointerEvent& event) override { Drag.Send(event, *this); }
    void OnEndDrag(const engine::PointerEvent& event) override { EndDrag.Send(event, *this); }

    Message<UI_Slot&> Refresh;
    Message<UI_Slot&, engine::PointerEvent> PointerDown, PointerUp;
    Message<engine::PointerEvent, UI_Slot&> BeginDrag, Drag, EndDrag;
    Message<State> StateChanged;

protected:
    /// Its own object's, unless content has named another; may be empty.
    engine::Ref<engine::Graphic> Graphic();

private:
    engine::Color StateColor() const;
    void RefreshState(State state);

    engine::Ref<engine::Graphic> _graphic;
    Transition m_Transition;
    SoundPlayer m_PointerDownAudio;

    State m_State = State::Normal;
    bool m_Pressed = false;
    bool m_Selected = false;
    bool m_PointerHovering = false;
};

/// Keeps one of its slots selected: the one on which the pointer was last released.
class UI_SlotGroup : public engine::Component {
public:
    static void Describe(engine::Type<UI_SlotGroup>& type);

    void Start() override;

    void SetSlots(std::vector<engine::Ref<UI_Slot>> slots);
    void SelectSlot(UI_Slot& slot);

    Message<UI_Slot&> SlotSelected;

private:
    void OnSlotPointerUp(UI_Slot& slot, const engine::PointerEvent&) { SelectSlot(slot); }

    bool m_FindChildrenAtStart = true;
    bool m_SelectFirstChildAtStart = true;
    engine::Ref<engine::SceneObject> m_SelectionFrame;

    std::vector<engine::Ref<UI_Slot>> m_Slots;
    engine::Ref<UI_Slot> m_SelectedSlot;
};

}  // namespace Vantor::UserInterface
