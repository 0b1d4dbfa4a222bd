#pragma once
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "meta/weapons/item_data.h"

namespace engine {
class Animator;
class ParticleSystem;
class Renderer;
}  // namespace engine

/// Puts the equipped weapon into the hands of the hero shown in the menus.
class WeaponCharacterView : public engine::Component {
public:
    struct ItemObject {
        static void Describe(engine::Type<ItemObject>& type);

        engine::Ref<EquipableItemData> itemData;
        engine::Ref<engine::SceneObject> weaponObject;
        engine::Vec3 weaponOffset;
        engine::Vec3 weaponAngle;
        engine::Vec3 weaponScale = engine::Vec3::One();
        bool isRightHand = true;
        std::string animationName;  ///< The state in which the hero holds it.
    };

    static void Describe(engine::Type<WeaponCharacterView>& type);

    void OnEnabled() override;
    void OnDisabled() override;
    void Start() override { AlignWeapons(); }
    void Frame() override { AlignWeaponsTransform(); }

    /// Only `Equipped` has an effect.
    void Change(engine::Ref<EquipableItemData> itemData, EquipableItemData::ItemState state);
    void Equip(const ItemObject& itemObject);
    /// Makes the shown weapon flash and sparkle.
    void UpgradeEffect();
    void EnableView() { ShowWeapon(true); }
    void DisableView() { ShowWeapon(false); }
    void AlignWeapons();
    void AlignWeaponsTransform();

private:
    void ShowWeapon(bool shown);

    engine::Ref<engine::Animator> _animator;
    std::vector<ItemObject> _items;
    engine::Ref<engine::SceneObject> _rightHand, _leftHand;
    engine::Ref<engine::ParticleSystem> _effect;
    const ItemObject* _selectedItemObject = nullptr;  ///< In `_items`, which never changes.
    engine::Tween _upgEffectTween;
};

/// Lists the parts of a weapon that an upgrade may light up.
class WeaponUpgradeEffect : public engine::Component {
public:
    static void Describe(engine::Type<WeaponUpgradeEffect>& type);

private:
    std::vector<engine::Ref<engine::Renderer>> _renderers;
};
