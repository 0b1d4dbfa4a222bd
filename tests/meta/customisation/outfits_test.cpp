/*
 * Dresses the hero through the outfits screen, the item assets and the save files, and checks the
 * models, the health bonus and the list of categories. The pieces are shared assets whose state is
 * saved, so a change made through a cell, the asset itself or a restart must show everywhere. Worn
 * is the central check, as it compares the hero on the screen with the one in the level.
 */
#include "engine/render/renderer.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "foundation/shell/save_system.h"
#include "meta/customisation/custom_item_view.h"
#include "meta/customisation/custom_items_list.h"
#include "meta/customisation/wear_characteristics_view.h"
#include "meta/ui-kit/navigation.h"
#include "player/control/player_body.h"
#include "support/test_game.h"

namespace {

using State = CustomItem::State;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

struct OutfitsTest : testing::Test {
    void OpenScreen() {
        game.Add(R"([
            {"name": "Hero", "template": "ui/hero"},
            {"components": {"PlayerBody": {"_wearItems": ["outfits/shirt-0", "outfits/shirt-1"]}}},
            {"components": {"Canvas": {}}, "children": [{"template": "menus/outfits"}]}])");
        // Sets the base health of 100 that the bonus lines below are measured from.
        game.Find<PlayerBody>()->UpgradeHealth(100);
        game.Find<Navigation_Flow::Scripts::Navigation>()->Open();
        game.RunSeconds(0.3f);
    }
    void Tap(const engine::SceneObject& object) { game.Tap(engine::Interface::TapPoint(object).value()); }
    static CustomItem& Piece(const std::string& name) { return *engine::Assets::Load<CustomItem>("outfits/" + name); }
    static engine::SceneObject& Cell(int index) { return engine::FindAllInScene<CustomItemView>().at(index)->Object(); }
    /// What the hero in the level wears, which the one on the screen must wear too.
    static std::vector<std::string> Worn() {
        std::vector<std::vector<std::string>> models;
        for (const auto& model : engine::FindAllInScene<CharacterCustomizer>()) {
            models.emplace_back();
            for (const auto& part : model->Object().Find("Outfit")->GetAllInChildren<engine::Renderer>()) {
                models.back().push_back(part->Object().Name());
            }
        }
        // Naming the first list twice demands exactly two models with the same parts in the same
        // order. With no model at all, at(0) throws.
        EXPECT_THAT(models, testing::ElementsAre(models.at(0), models.at(0)));
        return models[0];
    }

    TestGame game;
};

TEST_F(OutfitsTest, TappingCellsDressesEveryModelAndChangesTheBonus) {
    Piece("shirt-0").Unlock();
    Piece("shirt-1").Unlock();
    OpenScreen();
    const auto healthLine = game.Find<engine::Text>("**/Stats/Health");

    // The third shirt has not been unlocked, so tapping its cell must leave the default clothes
    // on.
    Tap(Cell(2));
    EXPECT_THAT(Worn(), UnorderedElementsAre("ShirtDefault", "PantsDefault", "BootDefault", "CapDefault"));
    EXPECT_TRUE(Cell(2).Find("Locked")->IsActive());

    Tap(Cell(0));
    // The second shirt pushes out the first, which falls back to NotEquipped and stays unlocked.
    Tap(Cell(1));
    EXPECT_THAT(Worn(), UnorderedElementsAre("Shirt1", "PantsDefault", "BootDefault", "CapDefault"));
    EXPECT_EQ(Piece("shirt-0").ItemState(), State::NotEquipped);
    // The base of 100 and the shirt's 10 make 110, with the bonus repeated in brackets.
    EXPECT_EQ(healthLine->GetText(), "Health: 110(<color=#4D994C>+10</color>)");

    const EventCounter takenOff(Piece("shirt-1").OnUnequipped);
    // Tapping a piece that is worn takes it off, and the default shirt comes back.
    Tap(Cell(1));
    EXPECT_THAT(Worn(), IsSupersetOf({"ShirtDefault"}));
    EXPECT_EQ(takenOff.Count(), 1);
    EXPECT_EQ(healthLine->GetText(), "Health: 100");
}

TEST_F(OutfitsTest, AHelmetTakesThePlaceOfACap) {
    OpenScreen();
    for (const char* name : {"cap-1", "helmet-2"}) {
        Piece(name).Unlock();
        Piece(name).Use();
    }

    EXPECT_THAT(Worn(), UnorderedElementsAre("ShirtDefault", "PantsDefault", "BootDefault", "Helmet2"));
    // The cap is saved as 1, owned but not worn, and the helmet as 2, worn. Putting on the helmet
    // must therefore save the cap's new state as well.
    EXPECT_EQ(Saves::SaveSystem::Load("customize_item_Cap_1", 0), 1);
    EXPECT_EQ(Saves::SaveSystem::Load("customize_item_Helmet_2", 0), 2);
}

TEST_F(OutfitsTest, SavedPiecesAreWornAfterALaunchButOnlyOneForEachPart) {
    // Two shirts are saved as worn, of which only Shirt1 stays on. The 7 is no valid state, so
    // that shirt counts as locked.
    Saves::SaveSystem::Save(2, "customize_item_Shirt_0");
    Saves::SaveSystem::Save(2, "customize_item_Shirt_1");
    Saves::SaveSystem::Save(7, "customize_item_Shirt_2");
    game.Restart();
    OpenScreen();

    EXPECT_THAT(Worn(), UnorderedElementsAre("Shirt1", "PantsDefault", "BootDefault", "CapDefault"));
    // The 100 base and the 10 of Shirt1; the shirt that was dropped must add nothing.
    EXPECT_EQ(game.Find<PlayerBody>()->Health().MaximalValue(), 110);
    EXPECT_EQ(Piece("shirt-2").ItemState(), State::Locked);
}

TEST_F(OutfitsTest, TheSettingsUnlockAndWipePieces) {
    engine::Assets::Load<ScriptableSetting>("outfits/settings")->SetDefaultSetup();
    game.Restart();
    EXPECT_EQ(Piece("cap-0").ItemState(), State::NotEquipped);

    engine::Assets::Load<ScriptableSetting>("outfits/settings")->ClearSaves();
    // The wipe has to reach the loaded asset at once, not only the file that the next launch
    // reads.
    EXPECT_EQ(Piece("cap-0").ItemState(), State::Locked);
    game.Restart();
    EXPECT_EQ(Piece("cap-0").ItemState(), State::Locked);
}

TEST_F(OutfitsTest, TheArrowsPageThroughEverySlotAndTheBackButtonLeaves) {
    OpenScreen();
    const engine::SceneObject& next = game.Object("**/List/Next");
    EXPECT_FALSE(game.Object("**/List/Previous").IsActive());

    int pages = 1;
    // Starts at 1 for the page already open, so 7 pages mean six taps. The limit of 20 keeps the
    // loop finite should the arrow never hide.
    for (; next.IsActive() && pages < 20; ++pages) Tap(next);
    EXPECT_EQ(pages, 7);
    EXPECT_NEAR(game.Find<CustomItemsList>()->Normalized(), 0, 1e-5f);
    Tap(game.Object("**/List/Previous"));
    EXPECT_EQ(Cell(0).Get<CustomItemView>()->Item(), &Piece("boot-0"));

    Tap(game.Object("**/Back"));
    game.RunSeconds(0.3f);
    // Nothing may be left at the middle of the screen to catch a tap once the screen has closed.
    EXPECT_FALSE(engine::Interface::HitAt({540, 960}));
}

TEST_F(OutfitsTest, AListOfOneCategoryStaysOnIt) {
    game.Add(R"({"template": "menus/outfits", "set": {"CustomItemsList._categories": [{"title": "Only"}]}})");
    game.RunFrames();

    // There is no other category to go to: the page must stay visible, and the position must still
    // be a plain 1 with no range to measure it in.
    game.Find<CustomItemsList>()->Next();

    EXPECT_EQ(game.Find<CustomItemsList>()->Normalized(), 1);
    EXPECT_TRUE(game.Find<ItemCategoryView>()->Object().IsActive());
}

TEST_F(OutfitsTest, BonusLinesSumEachKindAndHideTheRest) {
    game.Add(R"({"template": "menus/outfit-cell"})");
    using Kind = WearItem::CharacteristicType;
    const auto owned = engine::Assets::Create<WearItem>(), worn = engine::Assets::Create<WearItem>();
    // Health adds up to 17.7 - 5 = 12.7 and is shown as +12, so the fraction is cut off and not
    // rounded.
    owned->WearCharacteristics = {{Kind::Health, 17.7f}, {Kind::Shield, 1}};
    worn->WearCharacteristics = {{Kind::Health, -5}};
    worn->Save(State::Equipped);
    const auto health = game.Find<engine::Text>("**/Health");

    game.Find<WearCharacteristicsView>()->UpdateView({owned, worn}, false);
    EXPECT_EQ(health->GetText(), "Health: <color=#4D994C>+12</color>");

    // With true, only the equipped piece counts. That leaves -5 health, and the shield line hides
    // because its only source is not worn.
    game.Find<WearCharacteristicsView>()->UpdateView({owned, worn}, true);
    EXPECT_EQ(health->GetText(), "Health: <color=#C62618>-5</color>");
    EXPECT_FALSE(game.Object("**/Shield").IsActive());
}

}  // namespace
