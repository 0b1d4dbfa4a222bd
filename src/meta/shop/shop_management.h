#pragma once
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "meta/shop/shop_item_data.h"

class ShopItemView;

/// Sells a list of items for currency, and keeps one of them equipped.
class ShopManagement : public engine::Component {
public:
    using Item = engine::Ref<ShopItemData>;

    static void Describe(engine::Type<ShopManagement>& type);

    engine::Event<Item> OnItemSelected;
    engine::Event<Item> OnItemSelectedOnStart;  ///< Also raised for a preview.
    engine::Event<Item> OnItemBought;

    const std::vector<Item>& Data() const { return _shopItemData; }

    void Start() override { Initialize(); }

    void Buy(Item item);
    void Equip(Item item) { Select(item, OnItemSelected); }
    void Try(Item item);
    void EquipPreview(engine::Ref<ShopItemView> view);
    /// This shop gives nothing for adverts.
    void GetAds(engine::Ref<ShopItemView> /*view*/) {}
    /// Shows the equipped item again.
    void ResetPreview();
    void CheckItemsState();

private:
    void Initialize();
    void OnItemPurchase(engine::Ref<ShopItemView> view, bool preview);
    void Select(Item item, const engine::Event<Item>& announcement);
    void UnEquipExcept(Item item);

    engine::Ref<engine::Template> _shopItemView;
    engine::Ref<engine::SceneObject> _itemParent;
    std::vector<Item> _shopItemData;
    std::vector<engine::Ref<ShopItemView>> _shopItemViewInstances;
};

/// Tells the rest of the scene, which knows nothing of shops, the id of the item to show.
class ShopItemRelay : public engine::Component {
public:
    static void Describe(engine::Type<ShopItemRelay>& type);

    engine::Event<std::string> onShown;

    void Show(engine::Ref<ShopItemData> item) { onShown.Raise(item->ID); }
};
