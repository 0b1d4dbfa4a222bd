/*
 * Fills one menu cell from two records: title and sprite from one, state-dependent switchers from
 * the other. `Initialize` stores both, draws them and then listens for state changes, each of
 * which comes back through `SpecificStateUpdate` to `UpdateState`. The subscription is dropped on
 * disabling and renewed on enabling, when the state is redrawn as well because changes may have
 * been missed in between. What the buttons do is left to the caller.
 */
#include "meta/weapons/item_view.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/ui-kit/switchers.h"

using engine::Ref;

void ItemView::StateAction::Describe(engine::Type<StateAction>& type) {
    type.Field<&StateAction::state>("state").Field<&StateAction::button>("button").Field<&StateAction::switchers>(
        "switchers");
}

void ItemView::Describe(engine::Type<ItemView>& type) {
    type.Field<&ItemView::_title>("_title")
        .Field<&ItemView::_image>("_image")
        .Field<&ItemView::_stateActions>("_stateActions")
        .Field<&ItemView::onSetAsUnequipable>("onSetAsUnequipable")
        .Field<&ItemView::_itemData>("_itemData")
        .Field<&ItemView::_equipableItemData>("_equipableItemData")
        .Operation<&ItemView::UpdateView>("UpdateView")
        .Operation<&ItemView::UpdateState>("UpdateState")
        .Operation<&ItemView::SubscribeStateChanging>("SubscribeStateChanging")
        .Operation<&ItemView::UnsubscribeStateChanging>("UnsubscribeStateChanging")
        .Operation<&ItemView::SetAsUnequipable>("SetAsUnequipable");
}

void ItemView::OnEnabled() {
    UpdateState(_equipableItemData);
    SubscribeStateChanging();
}

void ItemView::Initialize(Ref<BaseItemData> itemData, Ref<EquipableItemData> equipableItemData) {
    // Must come before `CacheData`: handlers are removed through `_equipableItemData`, so once
    // that is replaced the old record would go on calling this cell.
    UnsubscribeStateChanging();
    CacheData(itemData, equipableItemData);
    UpdateView(itemData);
    UpdateState(equipableItemData);
    SubscribeStateChanging();
}

void ItemView::CacheData(Ref<BaseItemData> itemData, Ref<EquipableItemData> equipableItemData) {
    _itemData = itemData;
    _equipableItemData = equipableItemData;
}

void ItemView::UpdateView(Ref<BaseItemData> data) {
    if (!data) return Object().SetActive(false);
    if (_title) _title->SetText(data->Title);
    if (_image) _image->SetSprite(data->Sprite);
}

void ItemView::UpdateState(Ref<EquipableItemData> data) {
    if (!data) return;
    for (const StateAction& entry : _stateActions) {
        for (const Ref<Switcher>& switcher : entry.switchers) {
            // Entries are applied in list order, so a switcher listed under two states ends up as
            // the later entry leaves it.
            entry.state == data->State() ? switcher->Enable() : switcher->Disable();
        }
    }
}

void ItemView::SubscribeStateChanging() {
    // Removing first keeps a single handler, however often `Initialize` and `OnEnabled` follow
    // each other.
    UnsubscribeStateChanging();
    if (_equipableItemData) _equipableItemData->OnStateChanged.Add(this, &ItemView::SpecificStateUpdate);
}

void ItemView::UnsubscribeStateChanging() {
    if (_equipableItemData) _equipableItemData->OnStateChanged.RemoveAll(*this);
}

ItemView::StateAction ItemView::Find(ItemState state) const {
    const auto found = std::ranges::find(_stateActions, state, &StateAction::state);
    return found != _stateActions.end() ? *found : StateAction();
}

void ItemView::DefineStateAction(ItemState state, std::function<void()> action) {
    if (const Ref<engine::Button> button = Find(state).button) button->onClick.Add(this, std::move(action));
}

void ItemView::SubscribeButton(ItemState state, std::function<void()> action) {
    Ref<engine::Button> chosen;
    for (const StateAction& entry : _stateActions) {
        // The action is added only after the loop, since a button shared by two entries would be
        // cleared again by the later one.
        if (entry.button) entry.button->onClick.Clear();
        if (entry.state == state) chosen = entry.button;
    }
    if (chosen) chosen->onClick.Add(this, std::move(action));
}
