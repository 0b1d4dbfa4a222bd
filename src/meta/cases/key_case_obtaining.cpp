/*
 * Gives the win screen's gift and keeps its place in two saved counters, one for the round of key
 * and cases, one for the cycle of rarities. Give loads both, moves the first on, hands out a key
 * or a case, and saves. A case goes into the stock before the player is offered to open it, and
 * that offer is made only if there are enough keys. CheckOld stands apart: it picks the rarity by
 * level and leaves both counters alone.
 */
#include "meta/cases/key_case_obtaining.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/shell/level_management.h"
#include "foundation/shell/save_system.h"
#include "meta/cases/case_opening.h"
#include "services/analytics/custom_events.h"

namespace {

using enum CaseManager::CaseType::Rarity;

constexpr int kCasesPerKey = 2;
// Seven places, taken in order: a rare case comes fourth and a legendary one seventh, the rest
// being common.
constexpr std::array kRarityCycle = {Common, Common, Common, Rare, Common, Common, Legendary};

// Level 10 is legendary, as are 30 and 45. Level 15 fails the "greater than" test and, being a
// multiple of 5, is rare like 20; level 7 is common.
CaseManager::Rarity RarityOfLevel(int level) {
    constexpr int kFirstLegendaryLevel = 10, kLevelsPerLegendary = 15, kLevelsPerRare = 5;
    const bool laterLegendary = level > kLevelsPerLegendary && level % kLevelsPerLegendary == 0;
    if (level == kFirstLegendaryLevel || laterLegendary) return Legendary;
    return level % kLevelsPerRare == 0 ? Rare : Common;
}

}  // namespace

void KeyCaseObtaining::SaveData::Describe(engine::Type<SaveData>& type) {
    type.Field<&SaveData::overallAttempts>("overallAttempts").Field<&SaveData::caseAttempts>("caseAttempts");
}

void KeyCaseObtaining::Describe(engine::Type<KeyCaseObtaining>& type) {
    type.Field<&KeyCaseObtaining::_commonCaseIcon>("_commonCaseIcon")
        .Field<&KeyCaseObtaining::_rareCaseIcon>("_rareCaseIcon")
        .Field<&KeyCaseObtaining::_legendaryCaseIcon>("_legendaryCaseIcon")
        .Field<&KeyCaseObtaining::_keyIcon>("_keyIcon")
        .Field<&KeyCaseObtaining::_obtainImage>("_obtainImage")
        .Field<&KeyCaseObtaining::_title>("_title")
        .Field<&KeyCaseObtaining::_obtainTitle>("_obtainTitle")
        .Field<&KeyCaseObtaining::onObtain>("onObtain")
        .Field<&KeyCaseObtaining::_openCaseDelay>("_openCaseDelay")
        .Operation<&KeyCaseObtaining::Check>("Check")
        .Operation<&KeyCaseObtaining::CheckOld>("CheckOld")
        .Operation<&KeyCaseObtaining::CancelOpenCase>("CancelOpenCase")
        .Operation<&KeyCaseObtaining::ObtainKey>("ObtainKey")
        .Operation<&KeyCaseObtaining::ObtainCase>("ObtainCase");
}

void KeyCaseObtaining::Start() {
    _level = LevelManagement::RunningLevel();
    Load();
}

engine::Routine KeyCaseObtaining::GiveNextFrame() {
    co_await engine::NextFrame();
    Give();
}

// From a fresh save the counter runs -1, 0, 1, 2, 0: a key, two cases, then a key again. It is
// moved before the gift is handed out.
void KeyCaseObtaining::Give() {
    _given = true;
    Load();  // On a screen that is still inactive, it has not started.
    const bool keyIsDue = _attempts < 0 || _attempts == kCasesPerKey;
    _attempts = keyIsDue ? 0 : _attempts + 1;
    keyIsDue ? ObtainKey() : ObtainCase();
    // Saved last, because ObtainCase has by now moved the place in the rarity cycle too.
    Save();
}

// Uses the level read in Start. Its offer to open ignores CancelOpenCase, and onObtain is not
// raised.
void KeyCaseObtaining::CheckOld() {
    GiveCase(RarityOfLevel(_level));
    OfferToOpen(RarityOfLevel(_level), false);
}

void KeyCaseObtaining::ObtainKey() {
    CaseOpening& keys = *CaseOpening::Instance();
    _obtainImage->SetSprite(_keyIcon);
    _obtainTitle->SetText("");
    _title->SetText("Got key");
    keys.AddFreeKey(1);
    onObtain.Raise();
    CustomEvents::SendNamePlacementParams("keys_obtain", {{"placement", "win_screen"},
                                                          {"amount", "1"},
                                                          {"result", "free"},
                                                          {"overall_key_count", std::to_string(keys.KeyCount())}});
}

void KeyCaseObtaining::ObtainCase() {
    const CaseManager::Rarity rarity = kRarityCycle[_caseAttempts];
    // After the last place, 6, comes (6 + 1) % 7 = 0, so the index stays within the cycle.
    _caseAttempts = (_caseAttempts + 1) % static_cast<int>(std::size(kRarityCycle));
    _title->SetText("Got chest");
    GiveCase(rarity);
    onObtain.Raise();
    OfferToOpen(rarity, true);
    CustomEvents::SendNamePlacementParams(
        "case_obtain", {{"placement", "win_screen"},
                        {"rarity", CaseManager::ReportedName(rarity)},
                        {"amount", "1"},
                        {"result", "free"},
                        {"overall_case_count", std::to_string(CaseManager::Instance()->OverallCaseCount())}});
}

void KeyCaseObtaining::GiveCase(CaseManager::Rarity rarity) {
    CaseManager& cases = *CaseManager::Instance();
    _obtainImage->SetSprite(rarity == Common ? _commonCaseIcon : rarity == Rare ? _rareCaseIcon : _legendaryCaseIcon);
    _obtainTitle->SetText(engine::EnumName(rarity));
    _obtainTitle->SetColor(cases.GetColorByRarity(rarity));
    cases.AddCase(rarity);
}

void KeyCaseObtaining::OfferToOpen(CaseManager::Rarity rarity, bool cancellable) {
    // The rarity's numeric value is the index here, so the table of case types must keep the order
    // of the enum.
    const int price = CaseManager::kCaseTypes[static_cast<size_t>(rarity)].necessaryKeyCount;
    if (CaseOpening::Instance()->KeyCount() < price) return;
    // The keys are counted now but the cancellation is looked up when the delay ends, so
    // CancelOpenCase still works while the delay runs.
    engine::DelayedCall(*this, _openCaseDelay, [this, rarity, cancellable] {
        if (!cancellable || !_openCaseCancelled) CaseManager::Instance()->OpenConcrete(rarity);
    });
}

void KeyCaseObtaining::Save() const { Saves::SaveSystem::Save(SaveData{_attempts, _caseAttempts}, kSaveKey); }

// The present values serve as defaults, so with nothing saved the counters keep them. Clamping
// keeps the rarity index inside the cycle and the round reachable: a saved 5 becomes 2, which
// makes a key due.
void KeyCaseObtaining::Load() {
    const SaveData saved = Saves::SaveSystem::Load(kSaveKey, SaveData{_attempts, _caseAttempts});
    _attempts = std::clamp(saved.overallAttempts, -1, kCasesPerKey);
    _caseAttempts = std::clamp<int>(saved.caseAttempts, 0, kRarityCycle.size() - 1);
}
