#pragma once
#include "meta/cases/case_manager.h"
#include "meta/customisation/custom_item_view.h"
#include "meta/ui-kit/navigation.h"

class CurrencyObtainAnimation;

namespace engine {
class Font;
}

class ReelCell : public CustomItemView {
public:
    static void Describe(engine::Type<ReelCell>& type);

    engine::RectTransform& Rect() const;
    void ChangeColor(engine::Color color);

private:
    engine::Ref<engine::Image> _image;
};

/// The strip of cells that slides to the right past a marker and stops on a roll's prize. An outfit
/// is given when the strip is prepared, money when it stops.
///
/// The prize comes to rest where the last cell but one began.
class CaseReel : public engine::Component {
public:
    using OpenCaseData = CaseManager::OpenCaseData;

    struct RarityMaterial {
        static void Describe(engine::Type<RarityMaterial>& type);

        CaseManager::Rarity rarity = {};
        engine::Ref<engine::Material> material;
        engine::Ref<engine::Mesh> mesh;  ///< The rarity's own chest; none keeps the model's.
    };

    static void Describe(engine::Type<CaseReel>& type);
    static void Shuffle(std::vector<engine::Ref<CustomItem>>& list);

    void Wake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Frame() override;
    /// Money still on its way is paid, however the scene is left.
    void OnDestroyed() override { PayMoney(); }

    void Prepare(const OpenCaseData& data);
    void ResetData();
    void Initialize(const OpenCaseData& data);
    void StartReel();
    /// Takes the last cells round to the front.
    void ChangePosition();
    void Finish();

    bool IsOpening() const { return _isOpening; }
    engine::Ref<ReelCell> PrizeCell() const { return _selectedReel; }
    engine::Ref<engine::Material> GetMaterialByRarity(CaseManager::Rarity rarity) const;
    /// The first piece that is still locked; empty when there is none.
    engine::Ref<CustomItem> GetLockedRandom() const;

    engine::Event<> onItemObtained, onHasNoItems, onPrepare, onStart, onReset;

private:
    using Navigation = Navigation_Flow::Scripts::Navigation;

    std::vector<engine::Ref<CustomItem>> DrawFillers(float itemShare) const;
    void ShowCase(CaseManager::Rarity rarity);
    float StopPosition() const;
    void ShowFiller(ReelCell& cell, CustomItem& item, int moneyCount);
    void OfferMoney(int amount);
    void GiveOutfit();
    void AddMoneyLabel(ReelCell& cell, int amount);
    void EnlargePrize();
    void FlyMoney();
    void PayMoney();
    void OnLevelWon() { _isOpenedAfterLevelWin = true; }

    engine::Ref<engine::RectTransform> _list;
    std::vector<engine::Ref<CustomItem>> _itemsData;  ///< What can be won, in the order in which it is.
    engine::Ref<CustomItem> _moneyData;
    std::vector<engine::Ref<CustomItem>> _weaponData;  ///< Only to fill the strip.
    engine::Ref<engine::Font> _moneyFont;
    std::vector<engine::Ref<ReelCell>> _cells;  ///< From left to right.
    engine::Ref<Navigation> _reelNavigation, _obtainedNavigation;
    engine::Ref<engine::Text> _title;
    std::vector<engine::Ref<engine::Renderer>> _caseRenderers;
    std::vector<RarityMaterial> _caseMaterials;
    int _offsetRandomizeMin = 10, _offsetRandomizeMax = 170;  ///< Pixels by which the prize misses the marker.
    float _lerpSpeed = 3;
    engine::Ref<CurrencyObtainAnimation> _currencyObtainAnimation;
    engine::Ref<engine::SceneObject> _finalItemViewObject;
    int _cellSize = 360;
    int _selectedCellIndexReduce = -5;                ///< The prize cell, counted from the end.
    bool _pausing = false, _reduceFrameRate = false;  ///< These and the next may be set, to no effect.
    float _acceleration = 2;

    bool _initialized = false;
    bool _isOpening = false;
    bool _isOpenedAfterLevelWin = false;
    engine::Ref<CustomItem> _selectedItem;
    engine::Ref<ReelCell> _selectedReel;
    int _offset = 0;
    int _distanceDoneCount = 1;  ///< The wrap that comes next.
    std::vector<engine::Vec2> _cellsInitializePositions;
    std::vector<engine::Ref<ReelCell>> _initialCellsOrdered;
    int _targetObtainMoney = 0;  ///< Won, but not yet in the balance.
    bool _moneyIsPooled = false;
    std::vector<engine::Ref<engine::Text>> _moneyTextList;
    engine::Tween _prizeGrowth, _flyDelay;
};
