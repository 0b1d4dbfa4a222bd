/*
 * Keeps a saved progress value for each weapon and moves one selected weapon forward at a time.
 * `Start` loads every record before it restores or picks the selection; `LaunchProgress` adds a
 * step on the next frame, and `Finish` hands the weapon over if its record is full. `OpenItem`
 * then empties the selection, which stays empty until `SelectNewItem` or another `Start`. Progress
 * and selection are saved under separate keys.
 */
#include "meta/weapons/unlock_progress.h"

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "foundation/shell/save_system.h"
#include "services/analytics/custom_events.h"

namespace {

constexpr std::string_view kSelectionKey = "item_progressing";
// Three steps of 0.33 come to about 0.99, which counts as full even if rounding leaves the sum
// slightly short.
constexpr float kAsGoodAsFull = 0.99f - 1e-6f;  // With room for the error of a sum of steps.
constexpr float kSecondsBeforeReveal = 0.25f;
constexpr float kSecondsBeforeOpened = 1;

float Settled(float progress) { return progress >= kAsGoodAsFull ? 1 : std::max(progress, 0.0f); }

}  // namespace

void ProgressBaseItemData::Describe(engine::Type<ProgressBaseItemData>& type) {
    type.Field<&ProgressBaseItemData::ProgressItemData>("ProgressItemData")
        .Field<&ProgressBaseItemData::ProgressStep>("ProgressStep")
        .Operation<&ProgressBaseItemData::Clear>("Clear")
        .Operation<&ProgressBaseItemData::Default>("Default");
}

void ProgressBaseItemData::Initialize() {
    Load();
    OnProgressChanged.Raise(Progress());
}

void ProgressBaseItemData::Load() { _progress = Settled(Saves::SaveSystem::Load(SaveKey(), 0.0f)); }
void ProgressBaseItemData::Save() const { Saves::SaveSystem::Save(_progress, SaveKey()); }
// Touches only the save: `_progress` keeps its value in memory until `Default` or the next `Load`.
void ProgressBaseItemData::Clear() const { Saves::SaveSystem::Clear(SaveKey()); }

void ProgressBaseItemData::AddProgress(float count) {
    // A full record stops here, so one filling raises `OnProgressCompleted` only once.
    if (count <= 0 || !AvailableToOpen()) return;
    _progress = Settled(_progress + count);
    // Completion is announced before the change, and both before saving. Listeners already read
    // the new value from `Progress()`.
    if (!AvailableToOpen()) OnProgressCompleted.Raise(this);
    OnProgressChanged.Raise(Progress());
    Save();
}

void ItemProgressSettings::ItemState::Describe(engine::Type<ItemState>& type) { type.Field<&ItemState::item>("item"); }

void ItemProgressSettings::Describe(engine::Type<ItemProgressSettings>& type) {
    type.Base<ScriptableSetting>().Field<&ItemProgressSettings::_itemStates>("_itemStates");
}

void ItemProgressSettings::ClearSaves() {
    for (const ItemState& entry : _itemStates) {
        entry.item->Clear();
        entry.item->ProgressItemData->ClearState();
    }
}

void ItemProgressSettings::SetDefaultSetup() {
    for (const ItemState& entry : _itemStates) entry.item->Default();
}

void ItemProgressManagement::Describe(engine::Type<ItemProgressManagement>& type) {
    using Self = ItemProgressManagement;
    type.Field<&Self::_progressItemData>("_progressItemData")
        .Field<&Self::_itemTakeType>("_itemTakeType")
        .Field<&Self::onProgressStart>("onProgressStart")
        .Field<&Self::onProgressFinished>("onProgressFinished")
        .Field<&Self::onProgressFinishedWithProgressFull>("onProgressFinishedWithProgressFull")
        .Field<&Self::onItemOpened>("onItemOpened")
        .Field<&Self::onItemOpenPredict>("onItemOpenPredict")
        .Operation<&Self::LaunchProgress>("LaunchProgress")
        .Operation<&Self::Finish>("Finish")
        .Operation<&Self::OpenItem>("OpenItem")
        .Operation<&Self::SelectNewItem>("SelectNewItem");
}

void ItemProgressManagement::Start() {
    for (const Record& record : _progressItemData) {
        // Has to run for all records before `Load` below, which rejects a saved selection whose
        // record is full.
        record->Initialize();
        // A full record is never selected again, so its weapon must not be left locked.
        if (!record->AvailableToOpen()) record->ProgressItemData->MakeForAds();
    }
    if (!Load()) SelectNewItem();
}

bool ItemProgressManagement::Load() {
    const std::string id = Saves::SaveSystem::Load(kSelectionKey, std::string());
    const auto found =
        std::ranges::find_if(_progressItemData, [&](const Record& record) { return record->WeaponId() == id; });
    // An id that matches no record, or a record that has been filled, makes `Start` choose a new
    // one.
    if (found == _progressItemData.end() || !(*found)->AvailableToOpen()) return false;
    _selectedBaseItemData = *found;
    return true;
}

void ItemProgressManagement::Save() const {
    Saves::SaveSystem::Save(_selectedBaseItemData ? _selectedBaseItemData->WeaponId() : std::string(), kSelectionKey);
}

void ItemProgressManagement::SelectNewItem() {
    _selectedBaseItemData = GetAvailableData();
    Save();
}

ItemProgressManagement::Record ItemProgressManagement::GetAvailableData() const {
    std::vector<Record> open = _progressItemData;
    // Erasing keeps the list's order, so `Cycled` gives the first unfinished weapon: with records
    // at 1, 0.4 and 0, the second.
    std::erase_if(open, [](const Record& record) { return !record->AvailableToOpen(); });
    if (open.empty()) return nullptr;
    return open[_itemTakeType == ItemTakeType::Random ? engine::Random().Index(open.size()) : 0];
}

void ItemProgressManagement::LaunchProgress() {
    // With nothing selected, `Finish` just raises `onProgressFinished`, so the caller's flow still
    // comes to an end.
    if (NotAvailable()) return Finish();
    onProgressStart.Raise(_selectedBaseItemData);
    RunTask(AdvanceNextFrame(_selectedBaseItemData));
}

engine::Routine ItemProgressManagement::AdvanceNextFrame(Record record) {
    co_await engine::NextFrame();
    // Runs a frame after `onProgressStart`, so a listener can show the old value before it
    // changes. The record is the one chosen at launch, even if the selection has changed since.
    record->AddProgress();
    if (!record->AvailableToOpen()) {
        onItemOpenPredict.Raise();
        record->ProgressItemData->MakeForAds();
    }
    // `AddProgress` has saved the amount; this saves which weapon is selected.
    Save();
}

void ItemProgressManagement::Finish() {
    if (!IsSelectionFull()) return onProgressFinished.Raise();
    // Taken before `OpenItem`, which sets the selection to null long before the delayed call needs
    // the weapon.
    const auto weapon = _selectedBaseItemData->ProgressItemData->ItemData.As<WeaponBaseItem>();
    engine::DelayedCall(*this, kSecondsBeforeReveal,
                        [this, weapon] { onProgressFinishedWithProgressFull.Raise(weapon); });
    OpenItem();
}

void ItemProgressManagement::OpenItem() {
    if (!IsSelectionFull()) return;
    CustomEvents::SendNamePlacementParams("ads_open_weapon", {{"result", "get_ads"}, {"placement", "win_screen"}});
    _selectedBaseItemData->ProgressItemData->OpenForAdsAndEquip();
    engine::DelayedCall(*this, kSecondsBeforeOpened, [this] { onItemOpened.Raise(); });
    // Makes a repeated call do nothing, as `IsSelectionFull` is false without a selection.
    _selectedBaseItemData = nullptr;
}
