/*
 * Checks the strip of five level cells in the start menu and the looks of a single cell in another
 * layout. The strip tests save a running level, build a scene and read the cells back as one line
 * of text. The cell test hands hand-made parts to the view and switches them through its states.
 */
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/ui-kit/level_bundle_view.h"
#include "support/menus_game.h"

namespace {

/// "v" for a level that is done, brackets round the current one, "!" for a boss.
std::string CellsOf(const MenusGame& game) {
    std::string cells;
    for (int i = 1; i <= 5; ++i) {
        const std::string cell = fmt::format("Start/Strip/Cells/{}/", i);
        // A done cell is read by its mark alone; its number is looked up only when the mark is
        // hidden.
        const std::string label = game.IsShown(cell + "Done") ? "v" : game.TextOf(cell + "Number");
        cells +=
            (game.IsShown(cell + "Current") ? "[" + label + "]" : label) + (game.IsShown(cell + "Event") ? "! " : " ");
    }
    return cells;
}

TEST(LevelBundleView, ShowsTheBlockOfLevelsAndWhereTheNextLocationBegins) {
    MenusGame game;
    game.SaveRunningLevel(2);
    game.OpenScene("Level 02 [Desert]");
    game.RunFrames(2);
    EXPECT_EQ(CellsOf(game), "v [2] 3 4 5! ");
    EXPECT_EQ(game.TextOf("Start/Strip/Location"), "Desert");
    EXPECT_EQ(game.TextOf("Start/Strip/Next/Level"), "6");
}

// The single pattern gives every level the same location, so a search for the next one must give
// up and leave its label empty. Level 40 closes the block 36 to 40 and therefore stands in the
// fifth cell.
TEST(LevelBundleView, TheSearchEndsWhenNoOtherLocationEverComes) {
    MenusGame game;
    game.SaveRunningLevel(40);
    game.Add(R"([{"components": {"LevelManagement": {"_patterns": [{"Indexes": [1, 2]}]}}},
        {"name": "Menus", "components": {"Canvas": {}}, "children": [
            {"name": "Start", "children": [{"name": "Strip", "template": "menus/parts/level-strip"}]}]}])");
    game.RunFrames(2);
    EXPECT_EQ(CellsOf(game), "v v v v [40] ");
    EXPECT_EQ(game.TextOf("Start/Strip/Next/Level"), "");
    EXPECT_FALSE(game.IsShown("Start/Strip/Here"));
}

TEST(LevelBundleView, ACellOfTheOtherLayoutStandsOutOnlyWithAPrize) {
    TestGame game;
    game.Add(R"({"name": "Cell", "components": {"RectTransform": {}, "Image": {},
        "LevelBundleView": {"_mainColor": "#FF0000", "_completedColor": "#00FF00", "_unCompletedColor": "#0000FF"}},
        "children": [{"name": "Number", "components": {"Text": {}}}, {"name": "Back", "components": {"Image": {}}},
            {"name": "Item", "components": {"Image": {}}}, {"name": "Shine"}, {"name": "Check"}]})");
    const LevelBundleView& view = *game.Find<LevelBundleView>();
    const LevelBundleView::Cell cell{.rect = game.Find<engine::RectTransform>(),
                                     .levelNumberText = game.Find<engine::Text>(),
                                     .faceImage = game.Find<engine::Image>(),
                                     .backImage = game.Find<engine::Image>("Cell/Back"),
                                     .shineObject = game.Object("Cell/Shine"),
                                     .itemImage = game.Find<engine::Image>("Cell/Item"),
                                     .check = game.Object("Cell/Check")};
    // Sums up the cell as the face colour without its alpha digits, followed by the names of the
    // active children in scene order.
    const auto looks = [&] {
        std::string text = cell.faceImage->GetColor().ToHex().substr(0, 6);
        for (const engine::SceneObject* child : game.Object("Cell").Children()) {
            if (child->IsActive()) text += " " + child->Name();
        }
        return text;
    };
    view.UnComplete(cell);
    // With a prize the main cell takes the main colour and shows item and shine in place of the
    // number.
    view.MakeMain(cell, engine::Assets::Load<engine::Sprite>("sprites/ui/key"));
    EXPECT_EQ(looks(), "FF0000 Back Item Shine");
    // Without a prize it must fall back fully: the uncompleted colour and the number return, and
    // item and shine go.
    view.MakeMain(cell, nullptr);
    EXPECT_EQ(looks(), "0000FF Number Back");
    view.Complete(cell);
    EXPECT_EQ(looks(), "00FF00 Back Check");
}

}  // namespace
