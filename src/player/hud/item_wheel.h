#pragma once
#include "player/hud/item_slot_interface.h"
#include "player/hud/panel.h"

namespace Vantor::UserInterface {

/// One sector of the item wheel.
class UI_WheelSlot : public UI_ItemSlotInterface {
public:
    enum class SelectionGraphicState { Normal, Highlighted };

    static void Describe(engine::Type<UI_WheelSlot>& type);

    /// From and to, both included, in degrees counter-clockwise from straight up.
    engine::Vec2 AngleCoverage() const { return m_AngleCoverage; }

    void Select() override;
    void SetSlotHighlights(SelectionGraphicState state);

private:
    engine::Vec2 m_AngleCoverage;
    engine::Ref<engine::Image> m_SelectionGraphic;
    engine::Color m_SelectionGraphicColor = engine::Color::Grey();
    engine::Color m_SelectionGraphicSelectedColor = engine::Color::White();
    engine::Color m_SelectionGraphicHighlightedColor = engine::Color::Grey();
    SoundPlayer m_HighlightAudio;
};

/// The holster as a wheel, open while a key is held; the mouse points at the slot to take.
class UI_ItemWheel : public UserInterfaceBehaviour {
public:
    static void Describe(engine::Type<UI_ItemWheel>& type);

    void Wake() override;
    void OnAttachment() override;
    void Frame() override;

private:
    static constexpr int kNoSlot = -1;

    bool TryOpen();
    bool TryClose();
    void SetOpen(bool open);
    void FollowKey();
    void OnAppeared();

    int SlotUnderCursor();
    void Highlight(int index);
    void OnSlotSelected(int index);
    void ClearSelection();
    void ShowSlotInfo(int index);
    void EaseTimeScale(float target);
    engine::Routine EaseTimeScaleTo(float target);

    std::string m_HolsterContainerName;
    engine::Key m_ItemWheelKey = engine::Key::Q;
    engine::Ref<Panel> m_Panel;
    float m_ToggleCooldown = 0.25f;  ///< Seconds.
    float m_Sensitivity = 3;
    float m_Range = 3;
    engine::Ref<engine::Text> m_DescriptionText, m_ItemNameText;
    engine::Ref<engine::SceneObject> m_TileSeparator;
    bool m_EnableWheelArrow = false;
    engine::Ref<engine::SceneObject> m_WheelArrow;
    bool m_SlowDownTime = false;
    float m_SlowDownTimeMultiplier = 0.35f;
    float m_SlowDownTimeSpeed = 3;  ///< The share of the way covered in a frame: 1 or more is at once.
    float m_BackgroundAudioVolume = 0.25f;

    std::vector<engine::Ref<UI_WheelSlot>> m_WheelSlots;  ///< In the order of the holster's slots.
    engine::Ref<Items::ItemContainer> m_HolsterContainer;
    engine::Ref<engine::AudioSource> m_AudioSource;
    int m_LastHighlightedSlot = 0;
    int m_LastSelectedSlot = kNoSlot;
    engine::Vec2 m_DirectionOfSelection;
    float m_NextTimeCanToggleWheel = 0;
    bool m_IsVisible = false;
};

}  // namespace Vantor::UserInterface
