#pragma once
#include "engine/scene/component.h"

class ProgressBaseItemData;

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

/// One level of the strip.
class LevelCell : public engine::Component {
public:
    enum class State { Uncompleted, Completed, Current };

    static void Describe(engine::Type<LevelCell>& type);

    void ChangeState(int level, State state, engine::Ref<engine::Sprite> additionalIcon);
    void UpdateView();

private:
    engine::Ref<engine::Image> _cellImage;
    engine::Color _completedColor, _uncompletedColor, _currentColor;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::SceneObject> _completeObject, _currentObject;
    engine::Ref<engine::Image> _additionalImage;
    State _currentState = State::Uncompleted;
    int _currentLevel = 0;
    engine::Ref<engine::Sprite> _additionalIcon;
};

/// The block of levels that the player is in, between this location and the next. Both locations and
/// special levels are told from scene names, such as "Level 05 [Desert]".
class LevelBundleView : public engine::Component {
public:
    struct LocationView {
        static void Describe(engine::Type<LocationView>& type);

        std::string title;
        engine::Ref<engine::Sprite> sprite;
    };

    struct LevelEvents {
        static void Describe(engine::Type<LevelEvents>& type);

        std::string eventName;
        engine::Ref<engine::Sprite> sprite;
    };

    /// A cell of the strip's other layout, in which a level may stand out with a prize.
    struct Cell {
        engine::Ref<engine::RectTransform> rect, rectSeparator;
        engine::Ref<engine::Text> levelNumberText;
        engine::Ref<engine::Image> faceImage, backImage, faceSeparatorImage, backSeparatorImage;
        engine::Ref<engine::SceneObject> shineObject;
        engine::Ref<engine::Image> itemImage;
        engine::Ref<engine::SceneObject> check;
        bool isMainCell = false;
    };

    static void Describe(engine::Type<LevelBundleView>& type);
    /// The active scene's location; empty when its name has none.
    static std::string GetSceneName();

    void Start() override { UpdateView(); }
    void UpdateView();
    /// `levelIndex` counts from 0.
    void Preview(int levelIndex);

    engine::Ref<engine::Sprite> GetLocationSprite(std::string_view currentLocationName) const;
    engine::Ref<engine::Sprite> GetEventSprite(int level) const;
    /// Also writes the number of the level at which it begins.
    engine::Ref<engine::Sprite> GetNextLocation();

    void Enable(const Cell& cell) const { Show(cell, true); }
    void Disable(const Cell& cell) const { Show(cell, false); }
    void MakeMain(const Cell& cell, engine::Ref<engine::Sprite> itemSprite) const;
    void MakeSecondary(const Cell& cell) const { Emphasise(cell, false); }
    void Complete(const Cell& cell) const { Mark(cell, true); }
    void UnComplete(const Cell& cell) const;

private:
    static void Show(const Cell& cell, bool shown);
    static void Emphasise(const Cell& cell, bool main);
    void Mark(const Cell& cell, bool completed) const;
    void ShowLocations();

    engine::Ref<engine::Text> _levelNameText;
    engine::Ref<engine::Image> _levelImage, _nextLocationImage;
    engine::Ref<engine::Text> _nextLocationLevelText;
    std::vector<LocationView> _locationViews;
    std::vector<LevelEvents> _levelEvents;
    std::vector<engine::Ref<ProgressBaseItemData>> _progressItemData;  ///< May be set, to no effect.
    std::vector<engine::Ref<LevelCell>> _levelCells;
    engine::Color _completedColor, _unCompletedColor, _completedColorBack, _unCompletedColorBack;
    engine::Color _mainColor, _mainColorBack;
    int _levelCountInSet = 5;
};
