#include "support/menus_game.h"

namespace {

/// "v" for a level that is done, brackets round the current one, "!" for a boss.
std::string CellsOf(const MenusGame& game) {
    std::string cells;
    for (int i = 1; i <= 5; ++i) {
        const std::string cell = fmt::format("Start/Strip/Cells/{}/", i);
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

}  // namespace
