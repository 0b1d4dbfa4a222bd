#pragma once
#include "player/hud/ui_manager.h"

namespace engine {
class Animator;
class GridLayout;
class Image;
class Sprite;
class Text;
}  // namespace engine
namespace Vantor::Equipment {
class ProjectileWeapon;
}

namespace Vantor::UserInterface {

/// The held weapon's icon, its magazine as a row of bullets, its spare ammunition and its fire mode.
class UI_WeaponInfo : public UserInterfaceBehaviour {
public:
    struct AmmoAmountDisplayer {
        /// How the row is laid out for one kind of ammunition.
        struct BulletDisplayer {
            static void Describe(engine::Type<BulletDisplayer>& type);

            std::string BulletItem;
            engine::Vec2 BulletSpriteSize;
            engine::Vec2 LayoutGroupSpacing;
            int XOffset = 0;  ///< The grid's right inset.
            float BulletLineWidth = 0;
        };

        static void Describe(engine::Type<AmmoAmountDisplayer>& type);

        engine::Ref<engine::Text> StorageTxt;
        int MaxMagSize = 30;  ///< Bullet images made in advance; a larger magazine adds to them.
        float LowAmmoPercent = 30;
        std::string AmmoTypeProperty = "Ammo Type";
        engine::Ref<engine::GridLayout> BulletsLayoutGroup;
        engine::Ref<engine::Image> BulletTemplateImg;
        engine::Color NormalBulletColor = engine::Color::White();
        engine::Color LowAmmoBulletColor = engine::Color::Red();
        engine::Color BulletConsumedColor = engine::Color::Black();
        std::vector<BulletDisplayer> BulletDisplayers;
        std::vector<engine::Ref<engine::Image>> BulletImages;
    };

    struct FireModeDisplayer {
        static void Describe(engine::Type<FireModeDisplayer>& type);

        engine::Ref<engine::Image> FireModeImage;
        std::string FireModeProperty;
        engine::Ref<engine::Sprite> SafetyModeSprite, SemiAutoModeSprite, FullAutoModeSprite, BurstModeSprite;
    };

    static void Describe(engine::Type<UI_WeaponInfo>& type);

    void OnPostAttachment() override;
    /// Takes up a change of the magazine's size.
    void UpdateManually();

private:
    void OnHeldItemChanged(engine::Ref<Equipment::EquipmentItem> item);
    void OnAmmoChanged();
    Items::Item& WeaponItem() const;

    void EnsureBulletImages(int count);
    void ShowAmmoCount();
    void ShowAmmoType();
    void ShowFireMode();

    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::Image> m_WeaponIconImg;
    engine::Ref<engine::Text> _m_AmmoText;
    AmmoAmountDisplayer m_AmmoDisplayer;
    FireModeDisplayer m_FireModeDisplayer;

    engine::Ref<Equipment::ProjectileWeapon> m_Weapon;  ///< Empty unless the held item counts its ammunition.
};

}  // namespace Vantor::UserInterface
