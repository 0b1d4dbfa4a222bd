/*
 * Shows the held weapon's icon, ammunition and fire mode. OnHeldItemChanged picks the weapon,
 * moves the ammunition listener to it and redraws everything. After that, ammunition changes
 * redraw the counts, and a change of use mode redraws the fire mode. An empty m_Weapon means that
 * there is nothing to show: ShowAmmoType, ShowAmmoCount and WeaponItem need it filled, while
 * UpdateManually and ShowFireMode test it themselves. The bullet images are a pool that grows and
 * is shared by all weapons.
 */
#include "player/hud/weapon_info.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "player/equipment/equipment_handler.h"
#include "player/items/item.h"
#include "player/items/item_database.h"
#include "player/weapons/projectile_weapon.h"

namespace Vantor::UserInterface {

void UI_WeaponInfo::AmmoAmountDisplayer::BulletDisplayer::Describe(engine::Type<BulletDisplayer>& type) {
    type.Field<&BulletDisplayer::BulletItem>("BulletItem")
        .Hint("DatabaseItem")
        .Field<&BulletDisplayer::BulletSpriteSize>("BulletSpriteSize")
        .Field<&BulletDisplayer::LayoutGroupSpacing>("LayoutGroupSpacing")
        .Field<&BulletDisplayer::XOffset>("XOffset")
        .Field<&BulletDisplayer::BulletLineWidth>("BulletLineWidth");
}

void UI_WeaponInfo::AmmoAmountDisplayer::Describe(engine::Type<AmmoAmountDisplayer>& type) {
    type.Field<&AmmoAmountDisplayer::StorageTxt>("StorageTxt")
        .Field<&AmmoAmountDisplayer::MaxMagSize>("MaxMagSize")
        .Field<&AmmoAmountDisplayer::LowAmmoPercent>("LowAmmoPercent")
        .Field<&AmmoAmountDisplayer::AmmoTypeProperty>("AmmoTypeProperty")
        .Hint("DatabaseProperty")
        .Field<&AmmoAmountDisplayer::BulletsLayoutGroup>("BulletsLayoutGroup")
        .Required()
        .Field<&AmmoAmountDisplayer::BulletTemplateImg>("BulletTemplateImg")
        .Field<&AmmoAmountDisplayer::NormalBulletColor>("NormalBulletColor")
        .Field<&AmmoAmountDisplayer::LowAmmoBulletColor>("LowAmmoBulletColor")
        .Field<&AmmoAmountDisplayer::BulletConsumedColor>("BulletConsumedColor")
        .Field<&AmmoAmountDisplayer::BulletDisplayers>("BulletDisplayers");
}

void UI_WeaponInfo::FireModeDisplayer::Describe(engine::Type<FireModeDisplayer>& type) {
    type.Field<&FireModeDisplayer::FireModeImage>("FireModeImage")
        .Field<&FireModeDisplayer::FireModeProperty>("FireModeProperty")
        .Hint("DatabaseProperty")
        .Field<&FireModeDisplayer::SafetyModeSprite>("SafetyModeSprite")
        .Field<&FireModeDisplayer::SemiAutoModeSprite>("SemiAutoModeSprite")
        .Field<&FireModeDisplayer::FullAutoModeSprite>("FullAutoModeSprite")
        .Field<&FireModeDisplayer::BurstModeSprite>("BurstModeSprite");
}

void UI_WeaponInfo::Describe(engine::Type<UI_WeaponInfo>& type) {
    type.Field<&UI_WeaponInfo::m_Animator>("m_Animator")
        .Field<&UI_WeaponInfo::m_WeaponIconImg>("m_WeaponIconImg")
        .Required()
        .Field<&UI_WeaponInfo::_m_AmmoText>("_m_AmmoText")
        .Required()
        .Field<&UI_WeaponInfo::m_AmmoDisplayer>("m_AmmoDisplayer")
        .Field<&UI_WeaponInfo::m_FireModeDisplayer>("m_FireModeDisplayer")
        .Operation<&UI_WeaponInfo::UpdateManually>("UpdateManually");
}

void UI_WeaponInfo::OnPostAttachment() {
    Player()->ActiveEquipmentItem.AddChangeListener(this, &UI_WeaponInfo::OnHeldItemChanged);
    Player()->ChangeUseMode.AddListener(this, &UI_WeaponInfo::ShowFireMode);
    // The template serves for copying and must not appear as a bullet itself.
    if (m_AmmoDisplayer.BulletTemplateImg) m_AmmoDisplayer.BulletTemplateImg->Object().SetActive(false);
    // Fills the pool in advance. A magazine larger than MaxMagSize makes ShowAmmoType add the
    // rest.
    EnsureBulletImages(m_AmmoDisplayer.MaxMagSize);
}

void UI_WeaponInfo::UpdateManually() {
    if (!m_Weapon) return;
    // The type comes first because it may add images, which ShowAmmoCount then colours.
    ShowAmmoType();
    ShowAmmoCount();
}

void UI_WeaponInfo::OnHeldItemChanged(engine::Ref<Equipment::EquipmentItem> item) {
    // Otherwise a weapon that was put away would still call OnAmmoChanged, which reads the current
    // m_Weapon.
    if (m_Weapon) m_Weapon->CurrentAmmoInfo.RemoveChangeListener(this, &UI_WeaponInfo::OnAmmoChanged);
    m_Weapon = item.As<Equipment::ProjectileWeapon>();
    // A weapon with its ammunition turned off counts as none, so the one empty reference covers
    // both cases.
    if (m_Weapon && !m_Weapon->AmmoEnabled()) m_Weapon = nullptr;
    if (m_Animator) m_Animator->SetBool("Show", static_cast<bool>(m_Weapon));
    // The animator has been told to hide by now; the icon and counts keep their last values while
    // it does.
    if (!m_Weapon) return;

    m_WeaponIconImg->SetSprite(WeaponItem().Info().Icon());
    m_Weapon->CurrentAmmoInfo.AddChangeListener(this, &UI_WeaponInfo::OnAmmoChanged);
    // The listener reports later changes, so the present values have to be drawn here.
    UpdateManually();
    ShowFireMode();
}

void UI_WeaponInfo::OnAmmoChanged() {
    const auto& ammo = m_Weapon->CurrentAmmoInfo;
    // Just a falling magazine count plays the effect: 30 to 29 does, a reload from 5 to 30
    // doesn't. The counts are redrawn in both cases.
    if (m_Animator && ammo.Get().CurrentInMagazine < ammo.GetPreviousValue().CurrentInMagazine)
        m_Animator->SetTrigger("Ammo Consumed");
    ShowAmmoCount();
}

// The reference owns nothing and holds good as long as something else keeps the item. A missing
// item throws, so callers needn't test for it.
Items::Item& UI_WeaponInfo::WeaponItem() const {
    const Items::ItemPtr item = m_Weapon->EHandler()->Item();
    if (!item) throw std::logic_error("the weapon on show has no inventory item");
    return *item;
}

void UI_WeaponInfo::EnsureBulletImages(int count) {
    AmmoAmountDisplayer& row = m_AmmoDisplayer;
    // Adds what is lacking and removes nothing. Without a template the pool stays empty, and the
    // loops over it do nothing.
    while (row.BulletTemplateImg && std::ssize(row.BulletImages) < count) {
        row.BulletImages.push_back(
            row.BulletTemplateImg->Object().Clone(row.BulletsLayoutGroup->Object()).Get<engine::Image>());
    }
}

void UI_WeaponInfo::ShowAmmoCount() {
    const AmmoAmountDisplayer& row = m_AmmoDisplayer;
    const auto [inMagazine, inStorage] = m_Weapon->CurrentAmmoInfo.Get();
    const int size = m_Weapon->MagazineSize();
    _m_AmmoText->SetText(fmt::format("{}/{}", inMagazine, size));
    if (row.StorageTxt) row.StorageTxt->SetNumber(inStorage);

    // Multiplying both sides avoids a division by the magazine size. With a LowAmmoPercent of 20
    // and a magazine of 30 the limit is 600, so 6 rounds are low and 7 are not.
    const bool isLow = static_cast<float>(inMagazine * 100) <= row.LowAmmoPercent * static_cast<float>(size);
    const engine::Color loaded = isLow ? row.LowAmmoBulletColor : row.NormalBulletColor;
    for (int i = 0; i < std::ssize(row.BulletImages); ++i) {
        // The row empties from its front: with 12 rounds left of 30, images 0 to 17 take the
        // consumed colour and 18 to 29 the loaded one.
        row.BulletImages[i]->SetColor(i < size - inMagazine ? row.BulletConsumedColor : loaded);
    }
}

void UI_WeaponInfo::ShowAmmoType() {
    const AmmoAmountDisplayer& row = m_AmmoDisplayer;
    const engine::Ref<Items::ItemProperty> ammoType = WeaponItem().GetProperty(row.AmmoTypeProperty);
    // The property holds the id of an item, whose name then picks the look and whose icon becomes
    // the bullet's sprite.
    const Items::ItemInfo* ammo = ammoType ? Items::ItemDatabase::GetItemById(ammoType->ItemId()) : nullptr;
    if (!ammo) return;
    const auto look =
        std::ranges::find(row.BulletDisplayers, ammo->Name(), &AmmoAmountDisplayer::BulletDisplayer::BulletItem);
    // As with the unknown ammunition above, the row keeps its previous sprites and layout.
    if (look == row.BulletDisplayers.end()) return;

    const int size = m_Weapon->MagazineSize();
    // This grows the same list that `row` refers to, so the loop below covers the new images too.
    EnsureBulletImages(size);
    for (int i = 0; i < std::ssize(row.BulletImages); ++i) {
        row.BulletImages[i]->SetSprite(ammo->Icon());
        // Surplus images are switched off, not destroyed: going from 30 rounds to 8 hides 22 of
        // them, ready for the next large magazine.
        row.BulletImages[i]->Object().SetActive(i < size);
    }

    engine::GridLayout& grid = *row.BulletsLayoutGroup;
    engine::RectTransform& rect = engine::RectTransform::Of(grid.Object());
    // Only the width depends on the ammunition; the height is passed back as it was.
    rect.SetSize({look->BulletLineWidth, rect.Size().y});
    grid.SetSpacing(look->LayoutGroupSpacing);
    grid.SetCellSize(look->BulletSpriteSize);
    // Changed on a copy and set again, which keeps the other sides' padding.
    engine::Margins padding = grid.Padding();
    padding.right = static_cast<float>(look->XOffset);
    grid.SetPadding(padding);
}

void UI_WeaponInfo::ShowFireMode() {
    using FireMode = Equipment::ProjectileWeapon::FireMode;
    const FireModeDisplayer& display = m_FireModeDisplayer;
    // A change of use mode can arrive with no weapon on show, so this can't rely on its caller.
    if (!m_Weapon || !display.FireModeImage) return;

    engine::Image& image = *display.FireModeImage;
    const engine::Ref<Items::ItemProperty> mode = WeaponItem().GetProperty(display.FireModeProperty);
    // A weapon without the property gets a transparent image, and the next one that has it turns
    // the image white again.
    image.SetColor(mode ? engine::Color::White() : engine::Color::Clear());
    if (!mode) return;

    // Also set when a weapon is taken up, since OnHeldItemChanged ends by calling this.
    if (m_Animator) m_Animator->SetTrigger("Fire Mode Changed");
    switch (static_cast<FireMode>(mode->Integer())) {
        case FireMode::Safety:
            return image.SetSprite(display.SafetyModeSprite);
        case FireMode::SemiAuto:
            return image.SetSprite(display.SemiAutoModeSprite);
        case FireMode::Burst:
            return image.SetSprite(display.BurstModeSprite);
        case FireMode::FullAuto:
            return image.SetSprite(display.FullAutoModeSprite);
        // A number outside the listed modes leaves the last sprite in place.
        default:
            return;
    }
}

}  // namespace Vantor::UserInterface
