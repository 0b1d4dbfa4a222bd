/*
 * Builds a row of slot views by cloning a template, keeps at most one of them as the current
 * selection, and forwards their events. GenerateSlots clears the old row, clones the template and
 * calls Relay on each copy, so a listener to the row's messages needs no hookup to single slots
 * and survives a rebuild. The item container version sizes the row to a container and links each
 * view to one of its slots.
 */
#pragma once
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "player/hud/item_slot_interface.h"

namespace Vantor::UserInterface {

/// A row of slots of type `T`, copied from a template, whose messages it passes on.
template <class T>
class UI_ContainerInterface : public UserInterfaceBehaviour {
public:
    // The type depends on T, so the compiler needs the template keyword before each member
    // template.
    static void Describe(engine::Type<UI_ContainerInterface>& type) {
        type.template Field<&UI_ContainerInterface::m_SlotTemplate>("m_SlotTemplate")
            .template Field<&UI_ContainerInterface::m_SlotsParent>("m_SlotsParent")
            .template Field<&UI_ContainerInterface::m_DefaultSlotCount>("m_DefaultSlotCount")
            .template Field<&UI_ContainerInterface::m_DisableTemplateAfterGen>("m_DisableTemplateAfterGen")
            .template Operation<&UI_ContainerInterface::DeselectAll>("DeselectAll");
    }

    const std::vector<engine::Ref<T>>& SlotInterfaces() const { return m_SlotInterfaces; }

    bool GenerateSlots() { return GenerateSlots(m_DefaultSlotCount); }

    /// Replaces the slots that are there.
    bool GenerateSlots(int count) {
        if (!m_SlotTemplate) {
            engine::LogError("No slot template is provided, can't generate any slots.");
            return false;
        }
        if (!m_SlotsParent) engine::LogWarning("The slots parent is not assigned. Will parent them under this object.");
        engine::SceneObject& parent = m_SlotsParent ? *m_SlotsParent : Object();
        engine::SceneObject& original = m_SlotTemplate->Object();
        for (engine::SceneObject* child : parent.Children()) {
            // The template may sit among the slots and must survive, as it is cloned below.
            // Children without a T component are left alone.
            if (child != &original && child->Get<T>()) child->Destroy();
        }

        const bool wasActive = original.IsActiveSelf();
        // The template is switched on while it is cloned, so that the copies come out active even
        // if it was hidden.
        original.SetActive(true);
        m_SlotInterfaces.clear();
        // A count of 0 leaves an empty row and still reports success.
        for (int i = 0; i < count; ++i) Relay(*m_SlotInterfaces.emplace_back(original.Clone(parent).Get<T>()));
        engine::RectTransform::Of(original).SetAnchoredPosition({});
        // Puts the template back as it was, or hides it if asked to; one that was hidden stays
        // hidden either way.
        original.SetActive(wasActive && !m_DisableTemplateAfterGen);
        return true;
    }

    void Select(int index) {
        // An index out of range is ignored, and the current selection stays.
        if (Extensions::IndexIsValid(m_SlotInterfaces, index)) Select(*m_SlotInterfaces[index]);
    }

    void Select(T& slot) {
        // Selecting the current slot again does nothing, so it gets no second Select call.
        if (m_Selected == &slot) return;
        if (m_Selected) m_Selected->Deselect();
        m_Selected = slot;
        slot.Select();
    }

    void DeselectAll() {
        for (const engine::Ref<T>& slot : m_SlotInterfaces) slot->Deselect();
        // Cleared so that the slot selected last can be selected again; Select would otherwise
        // return early.
        m_Selected = nullptr;
    }

    Message<T&> SlotInterfaceRefresh;
    Message<T&, engine::PointerEvent> SlotPointerDown, SlotPointerUp;
    // Here the event comes first and the slot second, the reverse of the pointer messages above.
    Message<engine::PointerEvent, T&> SlotBeginDrag, SlotDrag, SlotEndDrag;

private:
    // Each listener ignores the plain UI_Slot it is given and sends the captured slot instead, so
    // receivers get the full type T. The lambdas hold references to the slot and to this row's
    // message, not copies.
    void Relay(T& slot) {
        const auto pointer = [&slot](auto& message) {
            return [&slot, &message](UI_Slot&, const engine::PointerEvent& event) { message.Send(slot, event); };
        };
        const auto drag = [&slot](auto& message) {
            return [&slot, &message](const engine::PointerEvent& event, UI_Slot&) { message.Send(event, slot); };
        };
        slot.Refresh.AddListener(this, [this, &slot] { SlotInterfaceRefresh.Send(slot); });
        slot.PointerDown.AddListener(this, pointer(SlotPointerDown));
        slot.PointerUp.AddListener(this, pointer(SlotPointerUp));
        slot.BeginDrag.AddListener(this, drag(SlotBeginDrag));
        slot.Drag.AddListener(this, drag(SlotDrag));
        slot.EndDrag.AddListener(this, drag(SlotEndDrag));
    }

    engine::Ref<T> m_SlotTemplate;
    engine::Ref<engine::SceneObject> m_SlotsParent;
    int m_DefaultSlotCount = 1;
    bool m_DisableTemplateAfterGen = false;

    std::vector<engine::Ref<T>> m_SlotInterfaces;
    engine::Ref<T> m_Selected;
};

/// A row that shows an item container, by default one of the player's.
class UI_ItemContainerInterface : public UI_ContainerInterface<UI_ItemSlotInterface> {
public:
    static void Describe(engine::Type<UI_ItemContainerInterface>& type);

    void OnAttachment() override;

    /// An error when it has none.
    engine::Ref<Items::ItemContainer> ItemContainer() const;
    void AttachToContainer(Items::ItemContainer& container);
    void DetachFromContainer();

private:
    // When false, OnAttachment does nothing and the container has to be supplied through
    // AttachToContainer.
    bool m_IsPlayerContainer = true;
    std::string m_ContainerName;

    // Null until AttachToContainer has succeeded once.
    engine::Ref<Items::ItemContainer> m_ItemContainer;
};

}  // namespace Vantor::UserInterface
