#pragma once
#include "engine/scene/component.h"

namespace Vantor {
class Player;
}
namespace Vantor::Equipment {
class EquipmentHandler;
class EquipmentItem;
class EquipmentSelection;
}  // namespace Vantor::Equipment

/// How the game and its scenes ask the player to use, reload and change the equipped item.
class ItemController : public engine::Component {
public:
    /// The holster slots of the level weapons.
    enum class WeaponTypeLocal { Revolver, M1911, AKM, R870, NULL_NOT_USE, HuntingRiffle, Crossbow, MP5, F1 };

    static void Describe(engine::Type<ItemController>& type);

    void Frame() override;

    /// One use, and a reload if that leaves the magazine empty.
    void Use();
    void Reload();
    void Equip();
    void Unequip();
    /// Ignores a slot that holds no level weapon.
    void EquipWeapon(int index);
    void EquipWeapon(WeaponTypeLocal weapon) { EquipWeapon(static_cast<int>(weapon)); }

private:
    Vantor::Player& Player();
    /// Reloads an empty projectile weapon, or tries again every frame until it can.
    void AskForReload();

    engine::Ref<Vantor::Equipment::EquipmentHandler> _equipmentHandler;
    engine::Ref<Vantor::Player> _player;
    engine::Ref<Vantor::Equipment::EquipmentSelection> _equipmentSelection;
    bool _reloadAsked = false;
};

/// Shows the level's first weapon, and lists the items of the holster in slot order.
class EquipmentEnabler : public engine::Component {
public:
    static void Describe(engine::Type<EquipmentEnabler>& type);

    const std::vector<engine::Ref<Vantor::Equipment::EquipmentItem>>& Items() const { return _items; }

    void Wake() override;

private:
    engine::Ref<Vantor::Equipment::EquipmentSelection> _equipmentSelection;
    std::vector<engine::Ref<Vantor::Equipment::EquipmentItem>> _items;
};
