/*
 * Runs the strip of cells that reveals the prize of an opened case. Prepare pays off the previous
 * prize, resets and fills the strip, and already hands over an item or notes the money owed.
 * StartReel then lets Frame pull the strip towards a stop computed in advance, moving cells from
 * its end to its front on the way, until Finish enlarges the prize and sees to the money. The
 * prize sits in a cell chosen beforehand, so the motion does not decide the outcome. A run
 * reorders _cells, which is why the initial order and positions are kept and restored.
 */
#include "meta/cases/case_reel.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/layers.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_tweens.h"
#include "engine/ui/text.h"
#include "foundation/shell/economics.h"
#include "foundation/shell/event_manager.h"
#include "meta/economy/currency_obtain_animation.h"

namespace {

// The marker stands at the second cell from the strip's end; StopPosition brings the prize there.
constexpr int kMarkerPlaceFromEnd = 2;
// Serves both as the distance between wraps and as the number of cells each one moves; the two
// must agree, or gaps open in the strip.
constexpr int kCellsPerWrap = 3;
// As a multiple of kCellsPerWrap, it brings the cells back to their first order after the full
// laps, whatever the strip's length. Ten cells travel 30 places, which is 10 wraps.
constexpr int kLaps = 3;
// The easing only creeps up on its target, so the run ends once the strip is this close.
constexpr float kStopDistance = 10;  // Pixels.
constexpr int kCellsPerWeapon = 10;  // On average.

// The sums on the other money cells, in terms of the prize.
constexpr float kLeastDecoyShare = 1.0f / 3, kLeastDecoyFactor = 2, kMostDecoyFactor = 5;
constexpr float kMoneyLabelDrop = 90;
constexpr float kMoneyLabelSize = 56;
constexpr float kMoneyLabelOutline = 5;
constexpr engine::Color kMoneyLabelOutlineColor = {0.106f, 0.137f, 0.251f};
constexpr std::string_view kReelPool = "reel";
constexpr float kMoneyFlightDelay = 1;  // Real seconds.

constexpr float kPrizeScale = 3;
constexpr float kPrizeMoveSeconds = 0.15f, kPrizeGrowSeconds = 0.5f, kPrizeTurnSeconds = 1;

void Show(ReelCell& cell, CustomItem& item) {
    using ObjectType = CustomItemView::InitialSettings::ObjectType;
    // The cast gives null for other kinds of item, which are then shown as models.
    const auto* extended = dynamic_cast<ExtendedCustomItem*>(&item);
    const bool flat = extended && extended->UseSprite;
    cell.Initialize(item, {.objectType = flat ? ObjectType::Sprite : ObjectType::Model, .useRotation = !flat});
}

}  // namespace

void ReelCell::Describe(engine::Type<ReelCell>& type) {
    type.Base<CustomItemView>().Field<&ReelCell::_image>("_image").Operation<&ReelCell::ChangeColor>("ChangeColor");
}

engine::RectTransform& ReelCell::Rect() const { return engine::RectTransform::Of(Object()); }

void ReelCell::ChangeColor(engine::Color color) { _image->SetColor(color); }

void CaseReel::RarityMaterial::Describe(engine::Type<RarityMaterial>& type) {
    type.Field<&RarityMaterial::rarity>("rarity")
        .Field<&RarityMaterial::material>("material")
        .Field<&RarityMaterial::mesh>("mesh");
}

// The cell size is kept at 1 or more, because the wrap loop in Frame tests against multiples of it
// and would not end at zero.
void CaseReel::Describe(engine::Type<CaseReel>& type) {
    type.Field<&CaseReel::_list>("_list")
        .Field<&CaseReel::_itemsData>("_itemsData")
        .Field<&CaseReel::_moneyData>("_moneyData")
        .Field<&CaseReel::_weaponData>("_weaponData")
        .Field<&CaseReel::_moneyFont>("_moneyFont")
        .Field<&CaseReel::_cells>("_cells")
        .Field<&CaseReel::_reelNavigation>("_reelNavigation")
        .Field<&CaseReel::_obtainedNavigation>("_obtainedNavigation")
        .Field<&CaseReel::_title>("_title")
        .Field<&CaseReel::_caseRenderers>("_caseRenderers")
        .Field<&CaseReel::_caseMaterials>("_caseMaterials")
        .Field<&CaseReel::_offsetRandomizeMin>("_offsetRandomizeMin")
        .Field<&CaseReel::_offsetRandomizeMax>("_offsetRandomizeMax")
        .Field<&CaseReel::_lerpSpeed>("_lerpSpeed")
        .Field<&CaseReel::_selectedCellIndexReduce>("_selectedCellIndexReduce")
        .Field<&CaseReel::_pausing>("_pausing")
        .Field<&CaseReel::_reduceFrameRate>("_reduceFrameRate")
        .Field<&CaseReel::_acceleration>("_acceleration")
        .Field<&CaseReel::_currencyObtainAnimation>("_currencyObtainAnimation")
        .Field<&CaseReel::_finalItemViewObject>("_finalItemViewObject")
        .Field<&CaseReel::_cellSize>("_cellSize")
        .Range(1, 10000)
        .Field<&CaseReel::onItemObtained>("onItemObtained")
        .Field<&CaseReel::onHasNoItems>("onHasNoItems")
        .Field<&CaseReel::onPrepare>("onPrepare")
        .Field<&CaseReel::onStart>("onStart")
        .Field<&CaseReel::onReset>("onReset")
        .Operation<&CaseReel::StartReel>("StartReel")
        .Operation<&CaseReel::ChangePosition>("ChangePosition")
        .Operation<&CaseReel::Finish>("Finish")
        .Operation<&CaseReel::ResetData>("ResetData");
}

void CaseReel::Shuffle(std::vector<engine::Ref<CustomItem>>& list) {
    engine::RandomStream random(engine::Random().Bits());
    // Each slot from the back is swapped with a random one at or before it, itself included. Lists
    // of none or one stay as they are.
    for (size_t left = list.size(); left > 1; --left) std::swap(list[left - 1], list[random.Index(left)]);
}

void CaseReel::Wake() {
    // Taken before the first wrap, since ChangePosition reorders _cells and moves their rects.
    _initialCellsOrdered = _cells;
    for (const auto& cell : _cells) _cellsInitializePositions.push_back(cell->Rect().AnchoredPosition());
}

void CaseReel::OnEnabled() { EventManager::onLevelWon.Add(this, &CaseReel::OnLevelWon); }

void CaseReel::OnDisabled() { EventManager::onLevelWon.Remove(this, &CaseReel::OnLevelWon); }

void CaseReel::Prepare(const OpenCaseData& data) {
    // A prize whose money is still on its way is paid now, before OfferMoney overwrites the owed
    // sum.
    PayMoney();
    onReset.Raise();
    ResetData();
    Initialize(data);
    onPrepare.Raise();
}

void CaseReel::ResetData() {
    // Before the first Initialize there is no selected cell to give a prize back to.
    if (!_initialized) return;
    _list->SetAnchoredPosition({});
    _title->SetText("");
    // The order has to come back before the positions, which are matched by index. It also lets
    // _selectedCellIndexReduce point at the same cell in each run.
    _cells = _initialCellsOrdered;
    for (size_t i = 0; i < _cells.size(); ++i) _cells[i]->Rect().SetAnchoredPosition(_cellsInitializePositions[i]);
    // The first wrap is due after three cells of travel, not at the start.
    _distanceDoneCount = 1;
    _isOpening = false;

    // A growth still running would go on changing the holder after it is put back below.
    _prizeGrowth.Kill();
    if (!_finalItemViewObject) return;
    // Back to the pose it took from the pivot first, so that the prize leaves it as it came, not enlarged and turned.
    engine::SceneObject& holder = *_finalItemViewObject;
    holder.SetWorldPose(_selectedReel->MeshPivot().WorldPose());
    holder.SetLocalScale(engine::Vec3::One());
    // The holder is empty if the last run did not finish or its cell had no object to enlarge.
    if (holder.ChildCount() > 0) holder.Child(0).SetParent(_selectedReel->MeshPivot());
    holder.SetActive(false);
}

void CaseReel::Initialize(const OpenCaseData& data) {
    for (const auto& label : std::exchange(_moneyTextList, {})) label->Object().Destroy();
    // Chosen before the fillers, because DrawFillers leaves this item out of the ones it deals.
    _selectedItem = GetLockedRandom();
    if (!_selectedItem) {
        // With nothing left to unlock, even a roll for an item ends in money.
        _selectedItem = _moneyData;
        onHasNoItems.Raise();
    }
    ShowCase(data.rarity);

    const std::vector<engine::Ref<CustomItem>> fillers = DrawFillers(data.itemMoneyRatio);
    // The reduce value has to be negative, as it counts from the end: with 10 cells and -4 the
    // prize goes to index 6. Beyond the strip, at() throws.
    _selectedReel = _cells.at(std::ssize(_cells) + _selectedCellIndexReduce);
    for (size_t i = 0; i < _cells.size(); ++i) {
        if (_cells[i] != _selectedReel) ShowFiller(*_cells[i], *fillers[i], data.moneyCount);
    }
    _initialized = true;

    if (data.prediction == OpenCaseData::Predict::Random) {
        if (_selectedReel->ItemObject) _selectedReel->ItemObject->SetActive(false);
    } else if (data.prediction == OpenCaseData::Predict::Money || _selectedItem == _moneyData) {
        OfferMoney(data.moneyCount);
    } else {
        GiveOutfit();
    }
}

std::vector<engine::Ref<CustomItem>> CaseReel::DrawFillers(float itemShare) const {
    engine::RandomStream& random = engine::Random();
    std::vector<engine::Ref<CustomItem>> candidates;
    const auto takeCandidate = [&] {
        // Refilled only when used up, so an item comes back after the others have been dealt.
        if (candidates.empty()) {
            candidates = _itemsData;
            std::erase(candidates, _selectedItem);
        }
        // The prize may have been the only item, and then the cell shows money.
        if (candidates.empty()) return _moneyData;
        const auto taken = candidates.begin() + static_cast<std::ptrdiff_t>(random.Index(candidates.size() - 1));
        const engine::Ref<CustomItem> item = *taken;
        candidates.erase(taken);
        return item;
    };

    // Rounded down: 30 cells with a share of 0.75 give 22 item cells, before weapons take some of
    // the places.
    const int itemCells = engine::TruncateToInt(_cells.size() * itemShare);
    std::vector<engine::Ref<CustomItem>> fillers;
    // The prize's cell gets a filler too, which goes unused but keeps both lists matched by index.
    for (int i = 0; i < std::ssize(_cells); ++i) {
        if (random.Range(0, kCellsPerWeapon) == 0 && !_weaponData.empty()) {
            fillers.push_back(_weaponData[random.Index(_weaponData.size())]);
        } else {
            fillers.push_back(i < itemCells ? takeCandidate() : _moneyData);
        }
    }
    // Items were dealt to the first places, so without this they would stand together at one end.
    Shuffle(fillers);
    return fillers;
}

void CaseReel::ShowFiller(ReelCell& cell, CustomItem& item, int moneyCount) {
    if (item.ID == _moneyData->ID) {
        // The upper bound is drawn first, then a sum below it. For a prize of 30 the bound lies
        // between 60 and 150, and the label between 10 and that bound.
        const float most = engine::Random().Range(kLeastDecoyFactor, kMostDecoyFactor) * moneyCount;
        AddMoneyLabel(cell, engine::TruncateToInt(engine::Random().Range(moneyCount * kLeastDecoyShare, most)));
    }
    Show(cell, item);
}

void CaseReel::OfferMoney(int amount) {
    _selectedItem = _moneyData;
    _moneyData->description = fmt::format("Money: {0}$", amount);
    _title->SetText(_moneyData->description);
    // Only notes what is owed; PayMoney hands it to the wallet after the run.
    _targetObtainMoney = amount;
    // After a win the pools belong to the level's earnings, which can still be multiplied.
    _moneyIsPooled = Economics::Instance() && !_isOpenedAfterLevelWin;
    if (_moneyIsPooled) Economics::Instance()->Add(amount, kReelPool);
    AddMoneyLabel(*_selectedReel, amount);
    Show(*_selectedReel, *_moneyData);
}

void CaseReel::GiveOutfit() {
    // The item is unlocked and put in use while the strip is still being prepared, so the run only
    // shows a result that is already settled.
    _selectedItem->Unlock();
    _selectedItem->Use();
    _title->SetText(_selectedItem->Title);
    Show(*_selectedReel, *_selectedItem);
}

void CaseReel::AddMoneyLabel(ReelCell& cell, int amount) {
    engine::SceneObject& object = engine::SceneObject::Create("Money", cell.MeshPivot().Parent());
    object.SetLayer(engine::kInterfaceLayer);
    // For a cell size of 200 the label lies 100 to the left and 90 down.
    object.SetLocalPosition({-_cellSize / 2.0f, -kMoneyLabelDrop, 0});
    object.Add<engine::RectTransform>();
    engine::Text& label = object.Add<engine::Text>();
    label.SetFont(_moneyFont);
    label.SetFontSize(kMoneyLabelSize);
    label.SetOutline(kMoneyLabelOutline, kMoneyLabelOutlineColor);
    label.SetText(fmt::format("{}$", amount));
    // Kept so that Initialize can remove the label before the next run.
    _moneyTextList.push_back(label);
}

void CaseReel::StartReel() {
    if (!_initialized) return;
    _isOpening = true;
    onStart.Raise();
    // Shifts the stop to either side, so the strip does not halt at the same point of the cell
    // each time.
    _offset = engine::Random().Range(_offsetRandomizeMin, _offsetRandomizeMax);
    if (engine::Random().Range(0, 2) == 0) _offset = -_offset;
}

float CaseReel::StopPosition() const {
    // With 10 cells and a reduce value of -4 the prize is fourth from the end and has two cells to
    // go. Three laps add 30, so cells of 200 stop at 6400 plus the offset.
    const int cellsToMarker = -_selectedCellIndexReduce - kMarkerPlaceFromEnd;
    return (std::ssize(_cells) * kLaps + cellsToMarker) * _cellSize + _offset;
}

void CaseReel::Frame() {
    if (!_isOpening) return;
    const float target = StopPosition();
    // Each frame covers a share of the way that is left, so the strip starts fast and slows down
    // near the stop.
    const engine::Vec2 position = Lerp(_list->AnchoredPosition(), {target, 0}, engine::Time::Delta() * _lerpSpeed);
    _list->SetAnchoredPosition(position);
    // A long frame passes several wraps, and the prize stops under the marker only if none is missed.
    for (; position.x >= _distanceDoneCount * kCellsPerWrap * _cellSize; ++_distanceDoneCount) ChangePosition();
    if (position.x >= target - kStopDistance) Finish();
}

void CaseReel::ChangePosition() {
    const engine::Vec2 lap(std::ssize(_cells) * _cellSize, 0);
    for (int i = 0; i < kCellsPerWrap; ++i) {
        engine::RectTransform& last = _cells.back()->Rect();
        last.SetAnchoredPosition(last.AnchoredPosition() - lap);
        // Taking the cells one by one from the end keeps their sequence: A B C D E F becomes D E F
        // A B C, with the moved ones a whole strip length further left, just before A.
        std::rotate(_cells.begin(), _cells.end() - 1, _cells.end());
    }
}

void CaseReel::Finish() {
    _isOpening = false;
    if (_selectedReel->ItemObject) EnlargePrize();
    _reelNavigation->Close();
    if (_targetObtainMoney > 0) {
        engine::Log("IST A MONEY");
        // After a win an animation runs first and PayMoney follows its end; otherwise the money is
        // paid at once.
        _isOpenedAfterLevelWin ? FlyMoney() : PayMoney();
    }
    _obtainedNavigation->Open();
    if (_selectedItem) onItemObtained.Raise();
}

void CaseReel::EnlargePrize() {
    if (!_finalItemViewObject) {
        _finalItemViewObject = engine::SceneObject::Create("Prize", Object().Parent());
        _finalItemViewObject->Add<engine::RectTransform>();
    }
    engine::SceneObject& holder = *_finalItemViewObject;
    engine::RectTransform& rect = engine::RectTransform::Of(holder);
    holder.SetActive(true);
    // Starting from the pivot's pose makes the growth begin where the strip stopped, and ResetData
    // returns to the same pose to undo it.
    holder.SetWorldPose(_selectedReel->MeshPivot().WorldPose());
    holder.SetLocalScale(engine::Vec3::One());
    _selectedReel->ItemObject->SetParent(holder);

    // A turn by the opposite of the current yaw: from 30 degrees it adds -30, which brings the
    // prize to the front.
    const engine::Vec3 turnToFront(0, -holder.EulerAngles().y, 0);
    // Move, growth and turn start together and take 0.15, 0.5 and 1 second.
    _prizeGrowth =
        engine::Sequence(*this)
            .Append(engine::TweenAnchoredPosition(*this, rect, {}, kPrizeMoveSeconds))
            .Join(engine::TweenScale(*this, holder, kPrizeScale, kPrizeGrowSeconds).SetEase(engine::Ease::InOutSine))
            .Join(
                engine::TweenLocalRotation(*this, holder, turnToFront, kPrizeTurnSeconds, engine::RotateMode::AddLocal)
                    .SetEase(engine::Ease::InOutSine));
}

void CaseReel::FlyMoney() {
    _flyDelay = engine::DelayedCall(*this, kMoneyFlightDelay, [this] {
        // Subscribed only when the animation begins. PayMoney removes the subscription again, so a
        // later animation does not call it for this prize.
        _currencyObtainAnimation->onAnimationFinished.Add(this, &CaseReel::PayMoney);
        _currencyObtainAnimation->Animate();
    });
}

void CaseReel::PayMoney() {
    // Cancels an animation that has not begun, as this call may come from the next Prepare.
    _flyDelay.Kill();
    if (_currencyObtainAnimation) _currencyObtainAnimation->onAnimationFinished.Remove(this, &CaseReel::PayMoney);
    // Cleared before anything is paid, so the first call pays and later ones find zero.
    const int owed = std::exchange(_targetObtainMoney, 0);
    const engine::Ref<Economics> wallet = Economics::Instance();
    // Pooled money is taken out of its pool as it is paid, so the sum does not stay in both
    // places.
    if (wallet && owed > 0) wallet->AddCurrency(_moneyIsPooled ? wallet->PopSeparate(kReelPool) : owed);
}

void CaseReel::ShowCase(CaseManager::Rarity rarity) {
    const auto entry = std::ranges::find(_caseMaterials, rarity, &RarityMaterial::rarity);
    for (const auto& renderer : _caseRenderers) {
        renderer->SetSharedMaterial(GetMaterialByRarity(rarity));
        const auto model = renderer.As<engine::MeshRenderer>();
        // The mesh changes only where the entry has one and the renderer can hold it; the others
        // get the material alone.
        if (entry != _caseMaterials.end() && entry->mesh && model) model->SetSharedMesh(entry->mesh);
    }
}

engine::Ref<engine::Material> CaseReel::GetMaterialByRarity(CaseManager::Rarity rarity) const {
    const auto entry = std::ranges::find(_caseMaterials, rarity, &RarityMaterial::rarity);
    return entry == _caseMaterials.end() ? nullptr : entry->material;
}

engine::Ref<CustomItem> CaseReel::GetLockedRandom() const {
    // Takes the first locked item without any draw, so the order of _itemsData decides which is
    // won next. The result is null when none is locked.
    const auto locked = std::ranges::find(_itemsData, CustomItem::State::Locked,
                                          [](const engine::Ref<CustomItem>& item) { return item->ItemState(); });
    return locked == _itemsData.end() ? nullptr : *locked;
}
