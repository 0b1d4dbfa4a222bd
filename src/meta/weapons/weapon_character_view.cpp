/*
 * Shows one weapon model at a time and plays the pose that goes with it. Item events reach
 * `Change`, which finds the matching entry and hands it to `Equip`; that one remembers the entry
 * for the flash and for hiding or showing the weapon. `AlignWeapons` has to attach the models to
 * the hands before their local offsets mean anything. The offsets are then written again in every
 * `Frame`.
 */
#include "meta/weapons/weapon_character_view.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"

using engine::Color;
using ItemState = EquipableItemData::ItemState;

namespace {
constexpr std::string_view EmissionColor = "_EmissionColor";
constexpr float kFlashSeconds = 0.25f;

// Items match by ID, not by object, so `ItemData` must be set on both sides.
bool IsSameItem(const EquipableItemData& a, const EquipableItemData& b) { return a.ItemData->ID == b.ItemData->ID; }
}  // namespace

void WeaponCharacterView::ItemObject::Describe(engine::Type<ItemObject>& type) {
    type.Field<&ItemObject::itemData>("itemData")
        .Field<&ItemObject::weaponObject>("weaponObject")
        .Field<&ItemObject::weaponOffset>("weaponOffset")
        .Field<&ItemObject::weaponAngle>("weaponAngle")
        .Field<&ItemObject::weaponScale>("weaponScale")
        .Field<&ItemObject::isRightHand>("isRightHand")
        .Field<&ItemObject::animationName>("animationName");
}

void WeaponCharacterView::Describe(engine::Type<WeaponCharacterView>& type) {
    using Self = WeaponCharacterView;
    type.Field<&Self::_animator>("_animator")
        .Required()
        .Field<&Self::_items>("_items")
        .Field<&Self::_rightHand>("_rightHand")
        .Field<&Self::_leftHand>("_leftHand")
        .Field<&Self::_effect>("_effect")
        .Operation<&Self::UpgradeEffect>("UpgradeEffect")
        .Operation<&Self::EnableView>("EnableView")
        .Operation<&Self::DisableView>("DisableView")
        .Operation<&Self::AlignWeapons>("AlignWeapons")
        .Operation<&Self::AlignWeaponsTransform>("AlignWeaponsTransform");
}

void WeaponCharacterView::OnEnabled() {
    for (const ItemObject& item : _items) {
        item.itemData->OnItemStateChanged.Add(this, &WeaponCharacterView::Change);
        // The event reports only later changes, so a weapon that is already equipped has to be
        // shown here.
        Change(item.itemData, item.itemData->State());
    }
}

void WeaponCharacterView::OnDisabled() {
    for (const ItemObject& item : _items) item.itemData->OnItemStateChanged.RemoveAll(*this);
}

void WeaponCharacterView::Change(engine::Ref<EquipableItemData> itemData, ItemState state) {
    // Other states hide nothing: the old weapon disappears when `Equip` shows the new one.
    if (state != ItemState::Equipped) return;
    for (const ItemObject& item : _items) {
        if (IsSameItem(*item.itemData, *itemData)) return Equip(item);
    }
}

void WeaponCharacterView::Equip(const ItemObject& itemObject) {
    for (const ItemObject& item : _items) {
        const bool shown = IsSameItem(*item.itemData, *itemObject.itemData);
        item.weaponObject->SetActive(shown);
        if (!shown) continue;
        _animator->Play(item.animationName);
        // Points to the entry in the list, not to the argument, which could be a caller's
        // short-lived copy.
        _selectedItemObject = &item;
    }
}

void WeaponCharacterView::UpgradeEffect() {
    // Stopped first, or an earlier fade would go on darkening the material while the new flash
    // begins.
    _upgEffectTween.Kill();
    if (!_selectedItemObject) return;
    const auto renderer = _selectedItemObject->weaponObject->GetInChildren<engine::MeshRenderer>();
    _effect->SetShapeRenderer(renderer);
    _effect->Play();

    const engine::Ref<engine::Material> material = renderer->SharedMaterial();
    // The keyword stays on afterwards; the glow ends because the colour reaches black.
    material->EnableKeyword("_EMISSION");
    material->SetColor(EmissionColor, Color::White());
    // The material outlives the scene, so it owns the fade: a load must not leave it glowing.
    _upgEffectTween = TweenValue(
        *material, [material] { return material->GetColor(EmissionColor); },
        [material](Color glow) { material->SetColor(EmissionColor, glow); }, Color::Black(), kFlashSeconds);
}

void WeaponCharacterView::AlignWeapons() {
    for (const ItemObject& item : _items) item.weaponObject->SetParent(item.isRightHand ? _rightHand : _leftHand);
    AlignWeaponsTransform();
}

void WeaponCharacterView::AlignWeaponsTransform() {
    // Hidden weapons are placed too, so they are already in position when `Equip` activates them.
    for (const ItemObject& item : _items) {
        item.weaponObject->SetLocalPosition(item.weaponOffset);
        item.weaponObject->SetLocalEulerAngles(item.weaponAngle);
        item.weaponObject->SetLocalScale(item.weaponScale);
    }
}

void WeaponCharacterView::ShowWeapon(bool shown) {
    // The selection is kept while the weapon is hidden, so it can be shown again. Does nothing
    // before a weapon has been equipped. A later `Equip` makes its weapon visible even after
    // `DisableView`.
    if (_selectedItemObject) _selectedItemObject->weaponObject->SetActive(shown);
}

void WeaponUpgradeEffect::Describe(engine::Type<WeaponUpgradeEffect>& type) {
    type.Field<&WeaponUpgradeEffect::_renderers>("_renderers");
}
