#pragma once
#include "engine/content/asset.h"

namespace engine {
class Sprite;
}

/// What the menus know of an item.
class BaseItemData : public engine::Asset {
public:
    static void Describe(engine::Type<BaseItemData>& type);

    std::string ID;  ///< Used in save keys and analytics.
    std::string Title;
    engine::Ref<engine::Sprite> Sprite;

    virtual void Initialize() {}
};

/// Whether the player has a weapon. Each move is saved at once; one that the state doesn't allow is ignored.
class EquipableItemData : public engine::Asset {
public:
    enum class ItemState { NotAvailable, AvailableToEquip, AdsAvailable, Equipped };

    static void Describe(engine::Type<EquipableItemData>& type);

    engine::Ref<BaseItemData> ItemData;
    engine::Event<ItemState> OnStateChanged;
    engine::Event<engine::Ref<EquipableItemData>, ItemState> OnItemStateChanged;

    ItemState State() const { return _state; }
    bool IsEquipped() const { return _state == ItemState::Equipped; }

    /// The state is known from here on, even in a level that has no selector to initialise it.
    void OnEdited() override;
    /// Announces the state, changed or not. In test mode nothing is loaded or saved.
    void Initialize(bool isTest = false, ItemState testState = ItemState::NotAvailable);
    ItemState LoadState() const;
    void SaveState() const;
    void ClearState() const;

    void Equip() { Move(ItemState::AvailableToEquip, ItemState::Equipped); }
    void UnEquip() { Move(ItemState::Equipped, ItemState::AvailableToEquip); }
    void MakeForAds() { Move(ItemState::NotAvailable, ItemState::AdsAvailable); }
    bool OpenForAds() { return Move(ItemState::AdsAvailable, ItemState::AvailableToEquip); }
    void OpenForAdsAndEquip();

private:
    std::string SaveKey() const { return "item_" + ItemData->ID; }
    bool Move(ItemState from, ItemState to);
    void Become(ItemState state);

    ItemState _initialItemState = ItemState::NotAvailable;
    bool _testAvailable = false;  ///< Makes it the player's from the start.
    ItemState _state = ItemState::NotAvailable;
    bool _isTestMode = false;
};
