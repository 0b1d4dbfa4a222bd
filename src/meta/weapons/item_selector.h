#pragma once
#include "engine/content/template.h"
#include "meta/ui-kit/bounce_button.h"
#include "meta/weapons/weapon_base_item.h"

/// The weapon selection menu: a cell for each weapon, of which exactly one is kept equipped.
class ItemSelector : public engine::Component {
public:
    using WeaponEvent = engine::Event<engine::Ref<WeaponBaseItem>>;

    struct ItemAction {
        static void Describe(engine::Type<ItemAction>& type);

        std::string name;
        engine::Ref<EquipableItemData> item;
        bool manuallyAvailable = false;  ///< Starts equipped, and puts the whole list into test mode.
        bool equipable = true;
        WeaponEvent action;  ///< Raised when it becomes the equipped one.
    };

    static void Describe(engine::Type<ItemSelector>& type);

    WeaponEvent selection;
    WeaponEvent equipped;

    void OnEnabled() override;
    void OnDisabled() override;
    void Start() override { Run(InitializeNextFrame()); }

    /// Equips the selected weapon.
    void Equip();
    void Select(engine::Ref<EquipableItemData> data);
    void UnEquipExcept(const ItemAction& itemAction);
    void OpenForAds(engine::Ref<EquipableItemData> data);
    void Disable();
    void DisableEquipButton() { ShowEquipButton(false); }

private:
    engine::Routine InitializeNextFrame();
    void CreateCell(const ItemAction& entry);
    void OnEquipped(const ItemAction& entry);
    void ShowEquipButton(bool shown);
    bool IsSelectionEquipable() const { return _selectedItem && _selectedItem->equipable; }

    std::vector<ItemAction> _itemList;
    engine::Ref<engine::Template> _viewPrefab;
    engine::Ref<engine::SceneObject> _grid;
    engine::Ref<Usable::BounceButton::Scripts::BounceButton> _equipButton;  ///< Shown and hidden by its parent.
    bool _equipableOnly = false;  ///< A tap equips at once, and what can't be equipped gets no cell.
    engine::Ref<EquipableItemData> _selectedData;
    const ItemAction* _selectedItem = nullptr;  ///< In `_itemList`, which never changes.
    engine::Ref<EquipableItemData> _currentData;
};
