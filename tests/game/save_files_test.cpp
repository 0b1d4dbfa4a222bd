/*
 * Plays a few levels and then holds the JSON files left in the data folder against a table of
 * regular expressions. A file's name picks its row, and that row's second pattern must fit the
 * compact dump of the one "Value" the file holds. The rows met on the way are collected, so the
 * test also fails when the play left too few kinds of file for the check to mean much.
 */
#include <filesystem>
#include <fstream>
#include <regex>

#include "playtest/playtest.h"
#include "support/test_game.h"

namespace {

// Both patterns go to regex_match, which wants the whole text to fit, so they need no anchors.
struct SaveFile {
    const char* name;  ///< Without ".json".
    const char* value;
};

/// Each file of the save store, matched in this order, and what its value looks like written compactly.
const SaveFile kSaveFiles[] = {
    {"@level", R"(\{"current":\d+,"constant":\d+,"loop":\d+,"allPlayed":\d+\})"},
    {"@economics", R"(\d+)"},
    {"@Upgrade_[a-z]+", R"(\{"level":\d+,"greatLevel":\d+\})"},
    {"[a-z_]+_weapon_upgrades", R"(\{"level":\d+,"starLevel":\d+\})"},
    {"item_progress_[a-z_]+", R"(\d+(\.\d+)?)"},
    {"item_progressing", R"("[a-z_]*")"},
    {"item_[a-z_]+", R"([0-3])"},
    {R"(customize_item_(Shirt|Pants|Boot|Cap|Headset|Helmet|Outfit|Backpack|Goggle)_\d+)", R"([0-3])"},
    {"cases", R"(\{"cases":\[(\{"rarity":[0-2],"caseCount":\d+\},?)*\],"openCount":\d+,"openUntilItemCount":\d+\})"},
    {"keys", R"(\{"openedBoxNames":\[("[^"]+",?)*\],"keyCount":\d+\})"},
    {"key_case_obtain", R"(\{"overallAttempts":\d+,"caseAttempts":\d+\})"},
    {"ordered_action_.+", R"(\d+)"},
    {"sound_management", R"(\{"musicDisabled":(true|false),"soundDisabled":(true|false)\})"},
    {"(@interstitial_attempts|interstitial_showed|firstReloadDuration|defaultReloadDuration|defaultLevelStart|"
     "afterRewardedReloadDuration)",
     R"(\d+)"},
};

TEST(SaveFilesTest, EveryFileThatAFewLevelsLeaveHasItsNameAndShape) {
    TestGame game({.framesPerSecond = 30});
    ASSERT_EQ(Playtest(game, {.levels = 4}).Run().failure, "");

    std::set<const char*> used;
    for (const auto& entry : std::filesystem::directory_iterator(game.DataFolder())) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        // The first row that fits wins, so narrow names must stand above wide ones:
        // "item_progressing" also fits "item_[a-z_]+", where its quoted value would fail against
        // [0-3].
        const SaveFile* kind = std::ranges::find_if(
            kSaveFiles, [&](const SaveFile& file) { return std::regex_match(name, std::regex(file.name)); });
        ASSERT_NE(kind, std::end(kSaveFiles));
        // The set holds rows, not files: ten files that fit one row count once.
        used.insert(kind->name);

        std::ostringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        const engine::Json saved = engine::Json::Parse(text.str());
        ASSERT_EQ(saved.Keys(), std::vector<std::string>{"Value"});
        EXPECT_TRUE(std::regex_match(saved.Find("Value")->Dump(), std::regex(kind->value))) << saved.Dump();
    }
    // With 14 rows, at least 12 must have been met.
    EXPECT_GE(used.size(), std::size(kSaveFiles) - 2) << "a few levels touch nearly every kind";
}

}  // namespace
