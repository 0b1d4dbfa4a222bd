#pragma once
#include "engine/scene/component.h"
#include "foundation/shell/scriptable_setting.h"
#include "meta/weapons/weapon_base_item.h"

/// How far the player has come towards one weapon.
class ProgressBaseItemData : public engine::Asset {
public:
    static void Describe(engine::Type<ProgressBaseItemData>& type);

    engine::Ref<EquipableItemData> ProgressItemData;
    float ProgressStep = 0;
    engine::Event<float> OnProgressChanged;
    engine::Event<engine::Ref<ProgressBaseItemData>> OnProgressCompleted;

    const std::string& WeaponId() const { return ProgressItemData->ItemData->ID; }
    /// 0 to 1. Whatever comes within a hundredth of 1 is 1.
    float Progress() const { return _progress; }
    bool AvailableToOpen() const { return _progress < 1; }

    virtual void Initialize();
    void Load();
    void Save() const;
    void Clear() const;
    void Default() { _progress = 0; }

    void AddProgress() { AddProgress(ProgressStep); }
    void AddProgress(float count);

private:
    std::string SaveKey() const { return "item_progress_" + WeaponId(); }

    float _progress = 0;
};

/// Wipes or resets the progress towards a list of weapons.
class ItemProgressSettings : public ScriptableSetting {
public:
    struct ItemState {
        static void Describe(engine::Type<ItemState>& type);

        engine::Ref<ProgressBaseItemData> item;
    };

    static void Describe(engine::Type<ItemProgressSettings>& type);

    void ClearSaves() override;
    void SetDefaultSetup() override;

private:
    std::vector<ItemState> _itemStates;
};

/// Brings one weapon at a time a step closer after each win, and hands it over when it is reached.
class ItemProgressManagement : public engine::Component {
public:
    using Record = engine::Ref<ProgressBaseItemData>;

    enum class ItemTakeType { Cycled, Random };

    static void Describe(engine::Type<ItemProgressManagement>& type);

    engine::Event<Record> onProgressStart;
    engine::Event<> onProgressFinished;
    engine::Event<engine::Ref<WeaponBaseItem>> onProgressFinishedWithProgressFull;
    engine::Event<> onItemOpened;
    engine::Event<> onItemOpenPredict;

    bool NotAvailable() const { return !_selectedBaseItemData; }

    void Start() override;

    /// False when the saved selection is no longer to be had.
    bool Load();
    void Save() const;
    void SelectNewItem();
    Record GetAvailableData() const;

    void LaunchProgress();
    /// Opens the weapon if it has been reached; otherwise raises `onProgressFinished`.
    void Finish();
    void OpenItem();

private:
    bool IsSelectionFull() const { return _selectedBaseItemData && !_selectedBaseItemData->AvailableToOpen(); }
    engine::Routine AdvanceNextFrame(Record record);

    std::vector<Record> _progressItemData;
    ItemTakeType _itemTakeType = ItemTakeType::Cycled;
    Record _selectedBaseItemData;
};
