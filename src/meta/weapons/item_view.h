#pragma once
#include "engine/scene/component.h"
#include "meta/weapons/item_data.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class Switcher;

/// One weapon's cell in the selection menu.
class ItemView : public engine::Component {
public:
    using ItemState = EquipableItemData::ItemState;

    /// What the cell shows and offers in one state.
    struct StateAction {
        static void Describe(engine::Type<StateAction>& type);

        ItemState state = ItemState::NotAvailable;
        engine::Ref<engine::Button> button;
        std::vector<engine::Ref<Switcher>> switchers;
    };

    static void Describe(engine::Type<ItemView>& type);

    engine::Event<> onSetAsUnequipable;

    void OnEnabled() override;
    void OnDisabled() override { UnsubscribeStateChanging(); }

    void Initialize(engine::Ref<BaseItemData> itemData, engine::Ref<EquipableItemData> equipableItemData);
    void CacheData(engine::Ref<BaseItemData> itemData, engine::Ref<EquipableItemData> equipableItemData);
    void UpdateView(engine::Ref<BaseItemData> data);
    void UpdateState(engine::Ref<EquipableItemData> data);
    void SubscribeStateChanging();
    void UnsubscribeStateChanging();
    void SetAsUnequipable() { onSetAsUnequipable.Raise(); }

    /// The first entry for that state, or an empty one.
    StateAction Find(ItemState state) const;
    /// Adds `action` to that state's button.
    void DefineStateAction(ItemState state, std::function<void()> action);
    /// Makes `action` the only thing that any of the buttons does.
    void SubscribeButton(ItemState state, std::function<void()> action);

private:
    void SpecificStateUpdate(ItemState /*state*/) { UpdateState(_equipableItemData); }

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Image> _image;
    std::vector<StateAction> _stateActions;
    engine::Ref<BaseItemData> _itemData;
    engine::Ref<EquipableItemData> _equipableItemData;
};
