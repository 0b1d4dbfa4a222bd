/*
 * Draws the strip of levels around the running one, with pictures of this location and the next.
 * Start leads through UpdateView to Preview, which works out the block of levels and hands each
 * LevelCell its number, state and icon. Locations and special levels are found by searching scene
 * and level names for configured titles, so the view depends on how those are named. The Cell
 * methods style a second layout from the colours held here.
 */
#include "meta/ui-kit/level_bundle_view.h"

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/shell/level_management.h"
#include "meta/weapons/unlock_progress.h"

using engine::Ref;
using engine::Sprite;

namespace {

constexpr float kMainCellSize = 150;
constexpr float kSecondaryCellSize = 100;

// Case counts, and an empty part is found in any text, so an entry with an empty title or event
// name matches whatever name is looked up.
bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

/// Empty beyond the next pattern, which is what ends a search.
std::string NameOfLevel(int level) {
    // Without a LevelManagement the name is empty too, so GetNextLocation's search still ends.
    const auto levels = LevelManagement::Instance();
    return levels ? levels->GetLevelName(level) : "";
}

void ShowIfAny(engine::Image& image, Ref<Sprite> sprite) {
    image.SetSprite(sprite);
    image.Object().SetActive(static_cast<bool>(sprite));
}

}  // namespace

void LevelCell::Describe(engine::Type<LevelCell>& type) {
    type.Field<&LevelCell::_cellImage>("_cellImage")
        .Field<&LevelCell::_completedColor>("_completedColor")
        .Field<&LevelCell::_uncompletedColor>("_uncompletedColor")
        .Field<&LevelCell::_currentColor>("_currentColor")
        .Field<&LevelCell::_levelText>("_levelText")
        .Field<&LevelCell::_completeObject>("_completeObject")
        .Field<&LevelCell::_currentObject>("_currentObject")
        .Field<&LevelCell::_additionalImage>("_additionalImage");
}

void LevelCell::ChangeState(int level, State state, Ref<Sprite> additionalIcon) {
    _currentLevel = level;
    _currentState = state;
    _additionalIcon = additionalIcon;
    UpdateView();
}

void LevelCell::UpdateView() {
    const bool completed = _currentState == State::Completed;
    const bool current = _currentState == State::Current;
    _cellImage->SetColor(completed ? _completedColor : (current ? _currentColor : _uncompletedColor));
    _levelText->SetNumber(_currentLevel);
    _levelText->Object().SetActive(!completed);
    _completeObject->SetActive(completed);
    _currentObject->SetActive(current);
    // Hides the icon of a completed cell whatever was passed in, though Preview already passes
    // none.
    ShowIfAny(*_additionalImage, completed ? nullptr : _additionalIcon);
}

void LevelBundleView::LocationView::Describe(engine::Type<LocationView>& type) {
    type.Field<&LocationView::title>("title").Field<&LocationView::sprite>("sprite");
}

void LevelBundleView::LevelEvents::Describe(engine::Type<LevelEvents>& type) {
    type.Field<&LevelEvents::eventName>("eventName").Field<&LevelEvents::sprite>("sprite");
}

void LevelBundleView::Describe(engine::Type<LevelBundleView>& type) {
    using Self = LevelBundleView;
    // The range starts at 1 because Preview takes a remainder by _levelCountInSet, which mustn't
    // be 0.
    type.Field<&Self::_levelNameText>("_levelNameText")
        .Field<&Self::_levelImage>("_levelImage")
        .Field<&Self::_nextLocationImage>("_nextLocationImage")
        .Field<&Self::_nextLocationLevelText>("_nextLocationLevelText")
        .Field<&Self::_locationViews>("_locationViews")
        .Field<&Self::_levelEvents>("_levelEvents")
        .Field<&Self::_progressItemData>("_progressItemData")
        .Field<&Self::_levelCells>("_levelCells")
        .Field<&Self::_completedColor>("_completedColor")
        .Field<&Self::_unCompletedColor>("_unCompletedColor")
        .Field<&Self::_completedColorBack>("_completedColorBack")
        .Field<&Self::_unCompletedColorBack>("_unCompletedColorBack")
        .Field<&Self::_mainColor>("_mainColor")
        .Field<&Self::_mainColorBack>("_mainColorBack")
        .Field<&Self::_levelCountInSet>("_levelCountInSet")
        .Range(1, 100)
        .Operation<&Self::UpdateView>("UpdateView")
        .Operation<&Self::Preview>("Preview");
}

std::string LevelBundleView::GetSceneName() {
    const std::string& name = engine::Scenes::ActiveName();
    const size_t open = name.find('[');
    const size_t close = name.find(']');
    // For "Level 05 [Desert]" the brackets are at 9 and 16, so 6 characters from 10 give "Desert".
    // A missing bracket is npos: without '[' the first test fails, without ']' the second.
    return open < close && close != std::string::npos ? name.substr(open + 1, close - open - 1) : "";
}

void LevelBundleView::UpdateView() {
    const int levelIndex = LevelManagement::RunningLevel() - 1;
    engine::Log("<color=#f35f12>UpdateView {0}</color>", levelIndex);
    Preview(levelIndex);
}

void LevelBundleView::Preview(int levelIndex) {
    if (_levelNameText) _levelNameText->SetText(GetSceneName());
    if (_levelImage) ShowLocations();

    using enum LevelCell::State;
    // Steps back to the first level of the block. With 5 to a set, index 7 gives 7 - 2 = 5: the
    // cells show 6 and 7 completed, 8 current, 9 and 10 uncompleted. The number of cells sets how
    // far the strip runs, so more than _levelCountInSet of them would reach into the next block.
    int index = levelIndex - levelIndex % _levelCountInSet;
    for (const Ref<LevelCell>& cell : _levelCells) {
        const auto state = index < levelIndex ? Completed : (index == levelIndex ? Current : Uncompleted);
        const int level = ++index;
        cell->ChangeState(level, state, state == Completed ? nullptr : GetEventSprite(level));
    }
}

void LevelBundleView::ShowLocations() {
    // GetNextLocation also writes the label, even when it finds no sprite, and the image then
    // keeps its former one. With _levelImage set, the label has to be set as well.
    if (const Ref<Sprite> next = GetNextLocation()) _nextLocationImage->SetSprite(next);
    ShowIfAny(*_levelImage, GetLocationSprite(GetSceneName()));
}

Ref<Sprite> LevelBundleView::GetLocationSprite(std::string_view currentLocationName) const {
    for (const LocationView& location : _locationViews) {
        // The first match wins, so a title contained in another belongs after it.
        if (Contains(currentLocationName, location.title)) return location.sprite;
    }
    return nullptr;
}

Ref<Sprite> LevelBundleView::GetEventSprite(int level) const {
    const std::string name = NameOfLevel(level);
    for (const LevelEvents& event : _levelEvents) {
        if (Contains(name, event.eventName)) return event.sprite;
    }
    return nullptr;
}

Ref<Sprite> LevelBundleView::GetNextLocation() {
    const std::string location = GetSceneName();
    // Looks for the first later level whose name lacks this location. If 6 and 7 are in Desert and
    // 8 is in Forest, running level 5 in Desert gives 8.
    for (int level = LevelManagement::RunningLevel() + 1;; ++level) {
        const std::string name = NameOfLevel(level);
        if (name.empty()) break;
        if (Contains(name, location)) continue;
        _nextLocationLevelText->SetNumber(level);
        return GetLocationSprite(name);
    }
    _nextLocationLevelText->SetText("");
    return nullptr;
}

// A main cell without a prize falls back to the uncompleted colours and the secondary size.
void LevelBundleView::MakeMain(const Cell& cell, Ref<Sprite> itemSprite) const {
    cell.faceImage->SetColor(itemSprite ? _mainColor : _unCompletedColor);
    cell.backImage->SetColor(itemSprite ? _mainColorBack : _unCompletedColorBack);
    cell.itemImage->SetSprite(itemSprite);
    Emphasise(cell, static_cast<bool>(itemSprite));
}

void LevelBundleView::UnComplete(const Cell& cell) const {
    // Mark would bring back the number that MakeMain hides, so main cells are left alone.
    if (!cell.isMainCell) Mark(cell, false);
}

void LevelBundleView::Show(const Cell& cell, bool shown) {
    cell.rect->Object().SetActive(shown);
    if (cell.rectSeparator) cell.rectSeparator->Object().SetActive(shown);
}

void LevelBundleView::Emphasise(const Cell& cell, bool main) {
    cell.rect->SetSize(engine::Vec2::One() * (main ? kMainCellSize : kSecondaryCellSize));
    // Turns the number on for a secondary cell even if it is completed, so MakeSecondary belongs
    // before Complete.
    cell.levelNumberText->Object().SetActive(!main);
    cell.shineObject->SetActive(main);
    cell.itemImage->Object().SetActive(main);
}

void LevelBundleView::Mark(const Cell& cell, bool completed) const {
    cell.levelNumberText->Object().SetActive(!completed);
    cell.check->SetActive(completed);
    for (const auto& face : {cell.faceImage, cell.faceSeparatorImage}) {
        if (face) face->SetColor(completed ? _completedColor : _unCompletedColor);
    }
    for (const auto& back : {cell.backImage, cell.backSeparatorImage}) {
        if (back) back->SetColor(completed ? _completedColorBack : _unCompletedColorBack);
    }
}
