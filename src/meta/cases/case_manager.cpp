/*
 * Lists the player's cases by rarity, opens the selected one for keys and rolls what it gives. The
 * saved counts are the source: UpdateData copies them into the views, and UpdateView draws texts,
 * materials and buttons from those copies, so a change of data needs both, in that order. The
 * record is loaded on waking, before Start fills the views. Open settles the roll, the counters,
 * the case and the keys first, and then hands the result to the reel, which gives the prize. The
 * settings class at the end wipes or prefills the stored records for testing.
 */
#include "meta/cases/case_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/ui/interface_tweens.h"
#include "engine/ui/text.h"
#include "foundation/shell/level_management.h"
#include "foundation/shell/save_system.h"
#include "meta/cases/case_opening.h"
#include "meta/cases/case_reel.h"
#include "meta/economy/reward_offers.h"
#include "services/analytics/custom_events.h"

namespace {

struct Odds {
    // The chance straight after the last item, as a fraction of 1.
    float itemChance;
    // Added for each opening since the last item. A common case starts at 0.1 and reaches 1.1
    // after two misses, so the third try is certain; a legendary one goes 0.5, 0.7, 0.9 and then
    // 1.1.
    float itemChancePerMiss;
    // Handed on to the reel for filling its strip; the roll itself does not use it.
    float itemMoneyRatio;
    int leastMoney, moneyLimit;  ///< The limit is excluded.
};

/// By rarity.
constexpr std::array<Odds, 3> kOdds = {{
    {0.1f, 0.5f, 0.4f, 10, 50},
    {0.25f, 0.1f, 0.5f, 100, 150},
    {0.5f, 0.2f, 0.75f, 200, 500},
}};

// This many first openings give an item whatever the odds, counted over all rarities together.
constexpr int kSureItemOpenings = 2;
constexpr int kFirstKeyOfferLevel = 3;
// A colour's hex text is cut to this length for the rich text tag, which keeps red, green and blue
// and drops any alpha digits.
constexpr size_t kRgbDigits = 6;

// Two values in range add up to 200,000,000 at most, which an int still holds, so sums of them can
// be clamped after adding.
int InRange(int count) { return std::clamp(count, 0, kLargestCaseCount); }

template <class Enum>
std::string LowerCaseName(Enum value) {
    std::string name(engine::EnumName(value));
    for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
    return name;
}

}  // namespace

void CaseManager::CaseType::Describe(engine::Type<CaseType>& type) {
    type.Field<&CaseType::rarity>("rarity").Field<&CaseType::necessaryKeyCount>("necessaryKeyCount");
}

void CaseManager::Case::Describe(engine::Type<Case>& type) {
    type.Field<&Case::caseType>("caseType")
        .Field<&Case::rarityText>("rarityText")
        .Field<&Case::amountText>("amountText")
        .Field<&Case::renderer>("renderer")
        .Field<&Case::mainMaterial>("mainMaterial")
        .Field<&Case::notAvailableMaterial>("notAvailableMaterial");
}

void CaseManager::SaveCaseData::Describe(engine::Type<SaveCaseData>& type) {
    type.Field<&SaveCaseData::rarity>("rarity").Field<&SaveCaseData::caseCount>("caseCount");
}

void CaseManager::SaveCaseData::Read(const engine::Reader& reader) {
    // Outside a save the described fields are read as usual; the lenient path below is for the
    // player's record alone.
    if (!reader.Shared().isSave) return reader.IntoFields(*this);
    // Going member by member leaves a missing value at its default and passes over unknown keys.
    for (const engine::Reader& member : reader.Members()) {
        if (member.Key() == "rarity") {
            // A saved 7 becomes Legendary and a saved -1 becomes Common.
            rarity = static_cast<Rarity>(std::clamp(member.As<int>(), 0, static_cast<int>(Rarity::Legendary)));
        } else if (member.Key() == "caseCount") {
            member.Into(caseCount);
        }
    }
}

void CaseManager::SaveData::Describe(engine::Type<SaveData>& type) {
    type.Field<&SaveData::cases>("cases")
        .Field<&SaveData::openCount>("openCount")
        .Field<&SaveData::openUntilItemCount>("openUntilItemCount");
}

CaseManager::SaveData CaseManager::SaveData::Repaired() const {
    SaveData repaired{.openCount = InRange(openCount), .openUntilItemCount = InRange(openUntilItemCount)};
    // One zero entry for each rarity in enum order, so that the rarity's number serves as the
    // index. UpdateData and ChangeCount rely on this.
    for (const CaseType& type : kCaseTypes) repaired.cases.push_back({type.rarity});
    for (const SaveCaseData& entry : cases) {
        const Rarity rarity = std::clamp(entry.rarity, Rarity::Common, Rarity::Legendary);
        int& count = repaired.cases[static_cast<size_t>(rarity)].caseCount;
        // Entries for the same rarity are added up, so Common with 3 and again with 4 gives 7. A
        // negative count is raised to zero before the sum and takes nothing from the others.
        count = InRange(count + InRange(entry.caseCount));
    }
    return repaired;
}

void CaseManager::Describe(engine::Type<CaseManager>& type) {
    type.Field<&CaseManager::_caseReel>("_caseReel")
        .Field<&CaseManager::_cases>("_cases")
        .Field<&CaseManager::_commonColor>("_commonColor")
        .Field<&CaseManager::_rareColor>("_rareColor")
        .Field<&CaseManager::_legendaryColor>("_legendaryColor")
        .Field<&CaseManager::_scrollRect>("_scrollRect")
        .Field<&CaseManager::_scrollOffset>("_scrollOffset")
        .Field<&CaseManager::_scrollDuration>("_scrollDuration")
        .Field<&CaseManager::_scrollEase>("_scrollEase")
        .Field<&CaseManager::_keyCountText>("_keyCountText")
        .Field<&CaseManager::_openButton>("_openButton")
        .Field<&CaseManager::_addKeysButton>("_addKeysButton")
        .Field<&CaseManager::_hideObjects>("_hideObjects")
        .Field<&CaseManager::_showObjects>("_showObjects")
        .Field<&CaseManager::_previousArrow>("_previousArrow")
        .Field<&CaseManager::_nextArrow>("_nextArrow")
        .Field<&CaseManager::_adsGainKEyCount>("_adsGainKEyCount")
        .Field<&CaseManager::onOpenConcrete>("onOpenConcrete")
        .Operation<&CaseManager::AddCase>("AddCase")
        .Operation<&CaseManager::WasteCase>("WasteCase")
        .Operation<&CaseManager::Open>("Open")
        .Operation<&CaseManager::GetKeyAds>("GetKeyAds")
        .Operation<&CaseManager::OpenConcrete>("OpenConcrete")
        .Operation<&CaseManager::ScrollNext>("ScrollNext")
        .Operation<&CaseManager::ScrollPrev>("ScrollPrev")
        .Operation<&CaseManager::UpdateData>("UpdateData")
        .Operation<&CaseManager::UpdateView>("UpdateView");
}

std::string CaseManager::ReportedName(Rarity rarity) { return LowerCaseName(rarity); }

void CaseManager::Start() {
    UpdateData();
    UpdateView();
}

void CaseManager::OnEnabled() {
    _openButton->onClicked.Add(this, &CaseManager::Open);
    _addKeysButton->onClicked.Add(this, &CaseManager::GetKeyAds);
}

void CaseManager::OnDisabled() {
    // The checks let this run when a button is already gone.
    if (_openButton) _openButton->onClicked.Remove(this, &CaseManager::Open);
    if (_addKeysButton) _addKeysButton->onClicked.Remove(this, &CaseManager::GetKeyAds);
}

engine::Color CaseManager::GetColorByRarity(Rarity rarity) const {
    if (rarity == Rarity::Common) return _commonColor;
    if (rarity == Rarity::Rare) return _rareColor;
    return rarity == Rarity::Legendary ? _legendaryColor : engine::Color::White();
}

void CaseManager::Open() {
    // There has to be a view at _scrollIndex, since at() throws on an empty list.
    const Case& selected = _cases.at(_scrollIndex);
    const auto [rarity, price] = selected.caseType;
    if (_caseReel->IsOpening() || CaseOpening::Instance()->KeyCount() < price || selected.caseCount <= 0) return;

    // Rolled before the counters move, because Roll reads the openings and misses as they stood
    // before this one.
    const OpenCaseData roll = Roll(rarity);
    // Kept for the analytics event, which reports the misses before this opening.
    const int misses = _saveData.openUntilItemCount;
    _saveData.openUntilItemCount = roll.prediction == OpenCaseData::Predict::Item ? 0 : misses + 1;
    ++_saveData.openCount;
    // ChangeCount saves the whole record, so the two counters above must be updated first to be
    // stored with it.
    WasteCase(rarity);
    CaseOpening::Instance()->RemoveKeys(price);
    // WasteCase has already redrawn the screen, but with the keys not yet paid. With 3 keys and a
    // price of 2, only this second pass sees the 1 left and disables the button.
    UpdateView();
    _caseReel->Prepare(roll);

    CustomEvents::SendNamePlacementParams("case_open",
                                          {{"placement", _openedConcrete ? "win_screen" : "case_list_screen"},
                                           {"rarity", ReportedName(rarity)},
                                           {"result", LowerCaseName(roll.prediction)},
                                           {"opening_tries_until_item_drop", std::to_string(misses)},
                                           {"overall_opening_count", std::to_string(_saveData.openCount)}});
}

CaseManager::OpenCaseData CaseManager::Roll(Rarity rarity) const {
    const Odds& odds = kOdds.at(static_cast<size_t>(rarity));
    // Drawn for an item too, because the reel pays this sum when no locked item is left. A common
    // case gives 10 to 49.
    const int money = engine::Random().Range(odds.leastMoney, odds.moneyLimit);
    const bool sure = _saveData.openCount < kSureItemOpenings;
    if (sure) engine::Log("This is ITEM!!!!!");
    // Misses are counted across rarities, so two common misses also raise a rare case from 0.25 to
    // 0.45. A chance above 1 simply means certain.
    const float chance = sure ? 1 : odds.itemChance + odds.itemChancePerMiss * _saveData.openUntilItemCount;
    engine::Log("itemDropChance {0}", chance);
    // The sure item is tested apart from the comparison, so it holds even if the draw comes out as
    // exactly 1.
    const bool item = engine::Random().Value() < chance || sure;
    return {odds.itemMoneyRatio, item ? OpenCaseData::Predict::Item : OpenCaseData::Predict::Money, money, rarity};
}

void CaseManager::OpenConcrete(Rarity rarity) {
    _openedConcrete = true;
    for (const auto& object : _hideObjects) object->SetActive(false);
    for (const auto& object : _showObjects) object->SetActive(true);
    // Brings in the case just won before ScrollTo redraws the views.
    UpdateData();
    const auto view = std::ranges::find(_cases, rarity, [](const Case& each) { return each.caseType.rarity; });
    // A rarity without a view leaves the selection where it was. Zero seconds puts the list in
    // place without a visible scroll.
    ScrollTo(view == _cases.end() ? _scrollIndex : static_cast<int>(view - _cases.begin()), 0);
    onOpenConcrete.Raise();
}

void CaseManager::GetKeyAds() {
    // The default of 5 keys gives the offer name ads_key_x5. The keys are added in the callback,
    // not here.
    RewardOffers::Show(*this, fmt::format("ads_key_x{0}", _adsGainKEyCount), [this] { GiveAdvertKeys(); });
}

void CaseManager::GiveAdvertKeys() {
    CaseOpening& keys = *CaseOpening::Instance();
    keys.AddFreeKey(_adsGainKEyCount);
    UpdateData();
    // The new keys may make the selected case affordable, which hides the advert button and
    // enables the open button.
    UpdateView();
    CustomEvents::SendNamePlacementParams("keys_obtain", {{"placement", "case_list_screen"},
                                                          {"amount", std::to_string(_adsGainKEyCount)},
                                                          {"result", "ads"},
                                                          {"overall_key_count", std::to_string(keys.KeyCount())}});
}

void CaseManager::ScrollNext() {
    // The signed size matters with no views: the test is then 1 < 0 and nothing scrolls.
    if (_scrollIndex + 1 < std::ssize(_cases)) ScrollTo(_scrollIndex + 1, _scrollDuration);
}

void CaseManager::ScrollPrev() {
    if (_scrollIndex > 0) ScrollTo(_scrollIndex - 1, _scrollDuration);
}

void CaseManager::ScrollTo(int index, float seconds) {
    // The index changes at once and not when the motion ends, so a second press during the scroll
    // goes one view further.
    _scrollIndex = index;
    // Otherwise two tweens would pull the same rect to different places.
    _scrollTween.Kill();
    // The list moves left as the index grows: view 2 with an offset of 300 lies at -600.
    _scrollTween = engine::TweenAnchoredX(*this, _scrollRect, -index * _scrollOffset, seconds).SetEase(_scrollEase);
    UpdateView();
}

void CaseManager::UpdateData() {
    _overallCaseCount = 0;
    for (Case& view : _cases) {
        view.caseCount = _saveData.cases.at(static_cast<size_t>(view.caseType.rarity)).caseCount;
        _overallCaseCount += view.caseCount;
    }
    // Raised on every refresh, even when the total is the same, so listeners cannot take it as a
    // sign of a gain.
    OnCaseCountChanged.Raise(_overallCaseCount);
}

void CaseManager::UpdateView() {
    for (const Case& view : _cases) {
        const Rarity rarity = view.caseType.rarity;
        view.amountText->SetText(fmt::format("amount: {0}", view.caseCount));
        view.rarityText->SetText(fmt::format("<color=#{0}>{1}</color>",
                                             GetColorByRarity(rarity).ToHex().substr(0, kRgbDigits),
                                             engine::EnumName(rarity)));
        view.renderer->SetSharedMaterial(view.caseCount > 0 ? view.mainMaterial : view.notAvailableMaterial);
    }

    const Case& selected = _cases.at(_scrollIndex);
    const bool owned = selected.caseCount > 0;
    const bool affordable = CaseOpening::Instance()->KeyCount() >= selected.caseType.necessaryKeyCount;
    _keyCountText->SetNumber(selected.caseType.necessaryKeyCount);
    _openButton->SetInteractable(owned && affordable);
    _openButton->ValidateInteractable();
    // Keys are offered only when they are all that is missing: without a case in stock, more keys
    // would not help.
    _addKeysButton->Object().SetActive(owned && !affordable && LevelManagement::RunningLevel() >= kFirstKeyOfferLevel);
    if (_previousArrow) _previousArrow->SetActive(_scrollIndex > 0);
    if (_nextArrow) _nextArrow->SetActive(_scrollIndex + 1 < std::ssize(_cases));
}

void CaseManager::Save() const { Saves::SaveSystem::Save(_saveData, SAVE_KEY); }

void CaseManager::Load() { _saveData = Saves::SaveSystem::Load(SAVE_KEY, SaveData()).Repaired(); }

void CaseManager::ChangeCount(Rarity rarity, int change) {
    int& count = _saveData.cases.at(static_cast<size_t>(rarity)).caseCount;
    // Wasting a case at zero leaves zero.
    count = InRange(count + change);
    Save();
    UpdateData();
    UpdateView();
}

void CaseDataManagement::Describe(engine::Type<CaseDataManagement>& type) {
    type.Base<ScriptableSetting>()
        .Field<&CaseDataManagement::_testKeyCount>("_testKeyCount")
        .Field<&CaseDataManagement::_testCases>("_testCases");
}

void CaseDataManagement::ClearSaves() {
    Saves::SaveSystem::Clear(CaseOpening::SAVE_KEY);
    Saves::SaveSystem::Clear(CaseManager::SAVE_KEY);
}

void CaseDataManagement::SetDefaultSetup() {
    // Replaces the whole wallet, so the list of taken boxes becomes empty too.
    Saves::SaveSystem::Save(CaseOpening::SaveData{.keyCount = _testKeyCount}, CaseOpening::SAVE_KEY);
    // The openings count from zero again, so the first two from this setup are sure items. The
    // repair lets the test list omit or repeat rarities.
    Saves::SaveSystem::Save(CaseManager::SaveData{.cases = _testCases}.Repaired(), CaseManager::SAVE_KEY);
}
