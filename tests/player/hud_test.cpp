/*
 * Plays the game through simulated keys, digits and taps and reads back what the heads-up display
 * draws: bullet images, weapon panel, crosshair, item wheel, damage effects, pause menu and item
 * slots. Tests on HudPieces share the running game, `player` and `holster` that come with Range;
 * they act, let the game run for some frames or seconds, then compare texts, colours and alphas.
 * The waits belong to the checks, since fades and reloads need time to show. The last two tests
 * build a small scene of their own from JSON instead.
 */
#include "engine/ui/interface.h"
#include "engine/ui/layout.h"
#include "player/hud/ammo_view.h"
#include "player/hud/container_interface.h"
#include "player/hud/item_wheel.h"
#include "player/hud/weapon_info.h"
#include "player/weapons/projectile_weapon.h"
#include "range.h"

using namespace Vantor::UserInterface;

namespace {

class HudPieces : public Range {
protected:
    /// One letter a bullet: '.' spent, 'o' loaded, '!' loaded but running low.
    static std::string BulletRow() {
        std::string row;
        for (const auto& bullet : TestGame::Object("Hud/**/Bullets").GetAllInChildren<engine::Image>()) {
            // Alpha is tested first, so a spent bullet reads as '.' whatever its colour; among the
            // opaque ones, little green means red. With two of six left the row is "....oo", with
            // one left ".....!".
            row += bullet->GetColor().a < 1 ? '.' : (bullet->GetColor().g < 0.5f ? '!' : 'o');
        }
        return row;
    }

    // The path is relative to the Hud. The ASSERT leaves this helper but not the calling test, so
    // a control that cannot be tapped is reported here and the test goes on to its next line.
    void TapOn(const std::string& path) {
        const auto point = engine::Interface::TapPoint(game.Object("Hud/**/" + path));
        ASSERT_TRUE(point) << path;
        game.Tap(*point);
        game.RunSeconds(0.4f);
    }
};

TEST_F(HudPieces, FiringEmptiesTheBulletRowAndTurnsItRed) {
    EXPECT_EQ(BulletRow(), "oooooo");
    game.Input().Press({540, 960});
    std::vector<std::string> rows;
    game.RunUntil(
        [&] {
            // Keeps a row only when it differs from the last one kept, so the many frames between
            // two shots add a single entry.
            if (rows.empty() || rows.back() != BulletRow()) rows.push_back(BulletRow());
            return player->Reload.Active();
        },
        6);
    game.Input().Release();
    EXPECT_THAT(rows, testing::IsSupersetOf({".ooooo", "....oo", ".....!", "......"}));
    EXPECT_EQ(TextOf("Weapon/Count"), "0/6");

    game.RunSeconds(2.5f);
    EXPECT_EQ(BulletRow(), "oooooo");
}

TEST_F(HudPieces, AMagazineLargerThanTheImagesMadeInAdvanceShowsInFull) {
    auto& weapon = *player->ActiveEquipmentItem.Get().As<Vantor::Equipment::ProjectileWeapon>();
    weapon.WeaponInfo().Shooting.MagazineSize = 70;
    weapon.ChangeAmmoManually(65);
    game.Find<UI_WeaponInfo>()->UpdateManually();
    EXPECT_EQ(TextOf("Weapon/Count"), "65/70");
    // Spent bullets come first in the row: 70 - 65 = 5 dots, then 65 loaded ones.
    EXPECT_EQ(BulletRow(), std::string(5, '.') + std::string(65, 'o'));
}

TEST_F(HudPieces, TheCrosshairOpensOnAShotAndSettles) {
    const auto width = [] { return Hud<engine::RectTransform>("Marks").Size().x; };
    const float rest = width();
    // The press is short so that the width is read while the marks are still spread; a second
    // later they must be back near their resting width.
    Hold(Key::F, 0.08f);
    EXPECT_GT(width(), rest + 40);
    game.RunSeconds(1);
    EXPECT_NEAR(width(), rest, 3);
}

TEST_F(HudPieces, DigitsMoveTheHotbarsFrameAndTheWeaponPanelFollows) {
    PressDigit(3);
    EXPECT_EQ(Held(), "Assault Rifle");
    // The frame is moved in the hierarchy and not just on screen: its parent is now the slot whose
    // number reads 3.
    EXPECT_EQ(game.Object("Hud/**/Frame").Parent()->Find("Number")->Get<engine::Text>()->GetText(), "3");
    EXPECT_EQ(Hud<engine::Image>("Mode").GetColor().a, 1);
    EXPECT_EQ(AlphaOf("Weapon"), 1);

    PressDigit(5);
    EXPECT_EQ(Held(), "Knife");
    EXPECT_EQ(AlphaOf("Weapon"), 0);
    EXPECT_EQ(Hud<engine::Image>("Wheel/Slot 5/Ring").GetColor().ToHex(), "FFC531FF") << "highlighted by the selection";
}

TEST_F(HudPieces, TheWheelSlowsTimeAndHandsOverWhatItPointsAt) {
    game.Input().MoveTo({540, 960});
    game.RunFrames(2);
    game.Input().KeyDown(Key::Q);
    game.RunFrames(3);
    EXPECT_TRUE(player->ViewLocked.Get());
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.35f);
    // Fifteen steps of 20 carry the pointer from x 540 to 240, one frame per step, so the wheel
    // sees a sweep to the left and not one jump.
    for (int step = 1; step <= 15; ++step) {
        game.Input().MoveTo({540.0f - 20 * step, 960});
        game.RunFrames();
    }
    EXPECT_EQ(TextOf("Wheel/Name"), "Grenade") << "the ninth of eleven slots is on the left";

    game.Input().KeyUp(Key::Q);
    game.RunSeconds(0.3f);
    EXPECT_EQ(Held(), "Grenade");
    EXPECT_FALSE(player->ViewLocked.Get());
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(HudPieces, AWheelThatLeavesTimeAloneNamesWhatIsHeldAtEachOpeningButClearsNoSelectionAgain) {
    engine::FromSaveJson(engine::Json::Parse(R"({"m_SlowDownTime": false})"), Hud<UI_ItemWheel>("Wheel"));
    const auto openWheel = [&] {
        game.Input().KeyDown(Key::Q);
        game.RunFrames(3);
    };
    const auto closeWheel = [&] {
        game.Input().KeyUp(Key::Q);
        game.RunSeconds(0.3f);
    };
    PressDigit(3);
    game.Input().MoveTo({540, 960});
    game.RunFrames(2);
    openWheel();
    EXPECT_EQ(TextOf("Wheel/Name"), "Assault Rifle");
    EXPECT_EQ(engine::Time::Scale(), 1);
    for (int step = 1; step <= 15; ++step) {
        game.Input().MoveTo({540.0f - 20 * step, 960});
        game.RunFrames();
    }
    closeWheel();
    ASSERT_EQ(Held(), "Grenade");

    (*holster)[1].SetItem(nullptr);
    // Digits count from one and holster slots from zero, so this selects the slot that was just
    // emptied.
    PressDigit(2);
    openWheel();
    EXPECT_EQ(TextOf("Wheel/Name"), "Unarmed") << "each opening names what is held";
    EXPECT_EQ(Hud<engine::Image>("Wheel/Slot 2/Ring").GetColor().ToHex(), "FFC531FF")
        << "an empty slot stays selected: the first shown frame's work is not done again";
    // The pointer has stayed at x 240 since the sweep, so closing hands over the left slot again
    // although slot 2 was selected.
    closeWheel();
    EXPECT_EQ(Held(), "Grenade") << "it still points where it did";
}

TEST_F(HudPieces, AHitFlashesPointsAtItsSourceAndOffersAHeal) {
    player->ChangeHealth.Try({.Delta = -10});
    game.RunSeconds(0.25f);
    EXPECT_NEAR(Hud<engine::Image>("Blood").GetColor().a, 0.55f, 0.01f);
    EXPECT_EQ(Hud<engine::Image>("Direction").GetColor().a, 0);
    EXPECT_EQ(AlphaOf("Heals/Prompt"), 0);

    // Health goes from 90 to 20, so the fill drops to 0.2 while the loss bar still ends at 0.9,
    // the value before this hit. Unlike the first hit, this one has a point, to the left of the
    // player, which gives the marker a direction.
    player->ChangeHealth.Try({.Delta = -70, .HitPoint = {-5, 0, 0}});
    game.RunSeconds(0.25f);
    EXPECT_NEAR(Hud<engine::Image>("Blood").GetColor().a, 0.7f, 0.01f);
    EXPECT_THAT(game.Object("Hud/**/Direction").LocalPosition(), IsNear(engine::Vec3(-260, 0, 0), 10));
    EXPECT_FLOAT_EQ(Hud<engine::Image>("Vitals/Health/Fill").FillAmount(), 0.2f);
    EXPECT_FLOAT_EQ(Hud<engine::Image>("Vitals/Loss").FillAmount(), 0.9f);
    EXPECT_EQ(AlphaOf("Heals/Prompt"), 1);

    Hold(Key::H);
    game.RunSeconds(4);
    EXPECT_EQ(TextOf("Heals/Count"), "x 2");
    EXPECT_EQ(Hud<engine::Image>("Vitals/Loss").FillAmount(), 0);
    EXPECT_EQ(Hud<engine::Image>("Blood").GetColor().a, 0);
}

TEST_F(HudPieces, ThePauseMenuStopsTimeAndLoadsASceneWithOneWorkingHud) {
    Hold(Key::Escape);
    game.RunSeconds(0.3f);
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_EQ(AlphaOf("Pause/Menu"), 1);
    TapOn("Menu/Scenes");
    TapOn("Maps/Range");

    // `player` belongs to the old scene, so once it turns empty that scene has been left, and what
    // follows is read from the new one.
    ASSERT_TRUE(game.RunUntil([&] { return !player; }, 3));
    game.RunSeconds(1);
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(BulletRow(), "oooooo");
}

TEST_F(HudPieces, ARowIsRegeneratedWithoutLeftoversAndRelaysItsSlots) {
    UI_ItemContainerInterface& row = *game.Find<UI_ItemContainerInterface>();
    row.AttachToContainer(*player->Inventory()->GetContainerWithName("Heals Pouch"));
    game.RunFrames();
    ASSERT_EQ(row.Object().GetAllInChildren<UI_ItemSlotInterface>().size(), 1u);
    UI_ItemSlotInterface& slot = *row.SlotInterfaces()[0];
    EXPECT_EQ(slot.Object().Find("Stack")->Get<engine::Text>()->GetText(), "x3");

    engine::Ref<UI_ItemSlotInterface> released;
    row.SlotPointerUp.AddListener(&game,
                                  [&](UI_ItemSlotInterface& which, const engine::PointerEvent&) { released = which; });
    Hud<engine::CanvasGroup>("Hotbar").SetBlocksRaycasts(true);
    game.Tap(engine::Interface::TapPoint(slot.Object()).value());
    EXPECT_EQ(released, &slot);

    // The copy shows the item passed in, here the first of the holster, and not the heals in the
    // slot that makes it.
    const engine::SceneObject& dragged = slot.GetItemUI(*(*holster)[0].Item(), 0.5f).Object();
    EXPECT_EQ(dragged.Find("Icon")->Get<engine::Image>()->GetSprite(), (*holster)[0].Item()->Info().Icon());
    EXPECT_FALSE(dragged.Find("Stack")->Get<engine::Text>()->IsEnabled());
}

TEST(SlotGroup, ReleasingOnASlotMovesTheSelectionAndItsFrame) {
    TestGame game;
    game.Add(
        R"({"components": {"Canvas": {}, "UI_SlotGroup": {"m_SelectionFrame": "Frame"}}, "children": [{"name": "Frame"},
        {"name": "A", "components": {"RectTransform": {"at": [-200, 0], "size": 200}, "Image": {}, "UI_Slot": {"m_Transition": {"HighlightedColor": "#FF0000"}}}},
        {"name": "B", "components": {"RectTransform": {"at": [200, 0], "size": 200}, "Image": {}, "UI_Slot": {}}}]})");
    game.RunSeconds(0.2f);
    EXPECT_EQ(game.Find<engine::Image>("**/A")->Tint(), engine::Color::Red());

    // The canvas centre is at (540, 960), so B, 200 to its right and 200 wide, covers x 640 to 840
    // and is hit in the middle.
    game.Tap({740, 960});
    game.RunSeconds(0.2f);
    EXPECT_EQ(game.Find<engine::Image>("**/A")->Tint(), engine::Color::Grey());
    EXPECT_TRUE(game.Find<UI_Slot>("**/B")->IsSelected());
    EXPECT_EQ(game.Object("**/Frame").Parent()->Name(), "B");
}

TEST(AmmoIndicator, ALongMagazineIsPackedTighter) {
    TestGame game;
    game.Add(
        R"({"components": {"GridLayout": {}, "ActiveAmmoView": {"_viewParent": ".", "_grid": ".", "_activeImageViewPrefab":
        {"components": {"Image": {}, "ActiveImageView": {"_image": ".", "_activeSprite": "sprites/items/bolt"}}}}}})");
    game.Find<AmmoView>()->ChangeBulletView(6, 6);
    // Going from 6 to 14 bullets must end with 14 images, not 20. Three bullets left means three
    // images with the sprite, and the longer magazine gets a negative spacing, so its images
    // overlap.
    game.Find<AmmoView>()->ChangeBulletView(14, 3);
    game.RunFrames();

    const auto images = engine::FindAllInScene<engine::Image>();
    EXPECT_EQ(images.size(), 14u);
    EXPECT_EQ(std::ranges::count_if(images, [](const auto& image) { return bool(image->GetSprite()); }), 3);
    EXPECT_EQ(game.Find<engine::GridLayout>()->Spacing(), engine::Vec2(0, -38));
}

}  // namespace
