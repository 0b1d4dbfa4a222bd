#pragma once
#include "engine/content/asset.h"

namespace engine {
class Sprite;
}

/// Something on sale, and whether the player has it. A move that its state doesn't allow is ignored.
class ShopItemData : public engine::Asset {
public:
    enum class State {
        NotAvailable,
        AvailableToBuy,
        AvailableToEquip,
        AvailableToAds,
        Equipped,
        AvailableToAdsOnly,
        TryEquipped
    };

    static void Describe(engine::Type<ShopItemData>& type);

    std::string ID;
    std::string Title;
    engine::Ref<engine::Sprite> Sprite;
    int Price = 0;
    State ItemState = State::NotAvailable;  ///< Content gives the one that holds while nothing is saved.
    engine::Event<engine::Ref<ShopItemData>> OnItemEquipped;
    engine::Event<engine::Ref<ShopItemData>> OnItemPurchased;

    bool CanBuy() const { return ItemState == State::AvailableToBuy; }
    bool AdsOnly() const { return ItemState == State::AvailableToAds; }
    bool Equipped() const { return ItemState == State::Equipped; }
    bool CanEquip() const { return ItemState == State::AvailableToEquip; }
    /// Worn because the player chose it, as the last load found, rather than by default.
    bool SavedAsEquipped() const { return _savedAsEquipped; }

    virtual void Initialize() { Load(); }
    virtual void Load();
    virtual void Save();

    void Get();
    void Equip();
    /// Wears it without owning it, until the next load.
    void Try();
    void UnEquip();
    void MakeForAds() { MoveTo(State::AvailableToAds); }
    void MakeForCurrency() { MoveTo(State::AvailableToBuy); }

private:
    void MoveTo(State state, const engine::Event<engine::Ref<ShopItemData>>& announcement = {});

    State _stateBeforeTry = State::NotAvailable;
    bool _savedAsEquipped = false;
};
