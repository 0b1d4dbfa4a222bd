/*
 * Runs the reward loop from wins to keys and cases, the spinning reel, and the prize that is worn
 * or paid, through the real menus and save files. Launch stores a level number, restarts the game
 * and adds the menus, so whatever a test saves beforehand is what the new session loads. From
 * there the tests either tap the screen like a player or call the managers directly, then compare
 * texts, balances, analytics lines and saved JSON.
 */
#include <fstream>
#include <set>
#include <sstream>

#include "engine/platform/analytics.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/interface.h"
#include "engine/ui/interface_system.h"
#include "engine/ui/text.h"
#include "foundation/shell/economics.h"
#include "foundation/shell/event_manager.h"
#include "foundation/shell/level_management.h"
#include "foundation/shell/save_system.h"
#include "meta/cases/case_opening.h"
#include "meta/cases/case_reel.h"
#include "meta/cases/key_box.h"
#include "meta/cases/key_case_obtaining.h"
#include "player/damage/hitbox.h"
#include "support/test_game.h"

namespace {

using enum CaseManager::CaseType::Rarity;
using Predict = CaseManager::OpenCaseData::Predict;
using Saves::SaveSystem;

/// Keeps each event as one line: its name, then its values.
struct AnalyticsLog : engine::Analytics {
    void Report(const std::string& name, const engine::AnalyticsParameters& parameters) override {
        lines.push_back(name);
        for (const auto& parameter : parameters) {
            // Only text values are kept; get_if gives null for a parameter of another type, which
            // is then left out of the line.
            if (const auto* text = std::get_if<std::string>(&parameter.value)) lines.back() += " " + *text;
        }
    }
    void Flush() override {}

    std::vector<std::string> lines;
};

struct CasesTest : testing::Test {
    explicit CasesTest(int framesPerSecond = 20)
        : game({.framesPerSecond = framesPerSecond,
                .platform = [this](engine::Platform& platform) { platform.Provide<engine::Analytics>(analytics); }}) {}

    void Launch(int level = 1) {
        // The level must be saved before the restart, since the managers read their saves when the
        // new session starts.
        SaveSystem::Save(LevelManagement::LevelIndexesData{.constant = level}, LevelManagement::levelSaveKey);
        game.Restart();
        game.Add(R"([
            {"template": "shell/level_services"},
            {"components": {"RewardedAd": {}}},
            {"components": {"Canvas": {}}, "children": [
                {"template": "menus/win-reward"}, {"template": "menus/cases-badge"}, {"template": "menus/cases"}]}])");
        game.RunFrames(2);
    }
    void OpenScreen() {
        game.Object("**/Cases").Get<Navigation_Flow::Scripts::Navigation>()->Open();
        game.RunSeconds(0.5f);
    }
    // The call to value() throws when the object cannot be tapped, so each tap also checks that
    // its button is within reach.
    void Tap(const std::string& path) { game.Tap(TapPoint(path).value()); }
    void RunReel() {
        ASSERT_TRUE(game.RunUntil([&] { return !Reel().IsOpening(); }));
    }
    void Win() {
        // Asks for the gift of a win directly, without a level having to be played or won.
        game.Find<KeyCaseObtaining>()->Check();
        game.RunFrames(2);
    }

    // Tests read an empty result as a button that cannot be tapped now, which is how they check
    // that it is hidden or blocked.
    static std::optional<engine::Vec2> TapPoint(const std::string& path) {
        return engine::Interface::TapPoint(TestGame::Object("**/" + path));
    }
    static std::string TextOf(const std::string& path) { return TestGame::Find<engine::Text>("**/" + path)->GetText(); }
    static CaseManager& Cases() { return *CaseManager::Instance(); }
    static CaseOpening& Keys() { return *CaseOpening::Instance(); }
    static CaseReel& Reel() { return *TestGame::Find<CaseReel>(); }
    static int Balance() { return Economics::Instance()->Currency(); }
    // Writes the file as plain text, so a test can store values the game itself would not save,
    // such as negative counts or an unknown rarity.
    static void Write(std::string_view key, const std::string& value) {
        std::ofstream(SaveSystem::CreatePath(key)) << R"({"Value": )" << value << "}";
    }
    static std::string Saved(std::string_view key) {
        std::ostringstream text;
        text << std::ifstream(SaveSystem::CreatePath(key)).rdbuf();
        // Parsing and dumping removes differences in spacing; expected text goes through
        // Normalized for the same reason.
        return engine::Json::Parse(text.str()).Find("Value")->Dump();
    }
    static std::string Normalized(std::string_view json) { return engine::Json::Parse(json).Dump(); }

    // Must stay above the game, because the callback given to the game's constructor hands this
    // pointer on.
    std::shared_ptr<AnalyticsLog> analytics = std::make_shared<AnalyticsLog>();
    TestGame game;
};

TEST_F(CasesTest, TheSecondWinOffersACaseWhosePrizeIsWorn) {
    Launch();
    // The first win gives a key and the second a case, so after both the case can be opened.
    Win();
    EXPECT_EQ(TextOf("Keys/Value"), "1");
    Win();
    EXPECT_EQ(TextOf("Ping/Value"), "1");
    game.RunSeconds(1.5f);

    Tap("Open");
    // The shirt is already worn while the reel is still spinning; the spin only shows a result
    // that has been settled.
    EXPECT_TRUE(engine::Assets::Load<CustomItem>("outfits/shirt-0")->IsEquipped());
    EXPECT_FALSE(TapPoint("Back"));
    RunReel();
    // Back stays blocked after the stop as well, until the prize has been collected.
    EXPECT_FALSE(TapPoint("Back"));
    game.RunSeconds(1);
    EXPECT_EQ(TextOf("Prize/Title"), "Holiday Shirt");
    Tap("Collect");
    game.RunSeconds(0.5f);

    EXPECT_FALSE(TapPoint("Open"));
    EXPECT_TRUE(TapPoint("Back"));
    EXPECT_FALSE(game.Object("**/Ping").IsActive());
    EXPECT_THAT(analytics->lines,
                testing::ElementsAre("keys_obtain win_screen 1 free 1", "case_obtain win_screen common 1 free 1",
                                     "case_open win_screen common item 0 1"));
    // The one key and the one case are both spent, so the counts return to zero while openCount
    // keeps the opening.
    EXPECT_EQ(Saved("keys"), Normalized(R"({"openedBoxNames": [], "keyCount": 0})"));
    EXPECT_EQ(Saved("key_case_obtain"), Normalized(R"({"overallAttempts": 1, "caseAttempts": 1})"));
    EXPECT_EQ(Saved("cases"), Normalized(R"({"cases": [{"rarity": 0, "caseCount": 0}, {"rarity": 1, "caseCount": 0},
        {"rarity": 2, "caseCount": 0}], "openCount": 1, "openUntilItemCount": 0})"));
}

TEST_F(CasesTest, TheNextCaseOpensOnlyOnceThePrizeHasGone) {
    Launch();
    // Two keys and two cases, so that only the prize on show can hold back a second opening.
    Keys().AddFreeKey(2);
    Cases().AddCase(Common);
    Cases().AddCase(Common);
    OpenScreen();
    Tap("Open");
    RunReel();
    game.RunSeconds(1);
    Tap("Collect");
    // Else the next spin would start under the last prize, which would name the next one as it faded.
    bool openWhilePrizeShown = false;
    // Looks at every frame until the prize has gone. A single frame in which both were there is
    // remembered by the or-assignment.
    game.RunUntil([&] {
        const bool prizeShown = engine::Interface::IsVisible(game.Object("**/Prize"));
        openWhilePrizeShown |= prizeShown && TapPoint("Open");
        return !prizeShown;
    });
    EXPECT_FALSE(openWhilePrizeShown);
    EXPECT_TRUE(TapPoint("Open"));
}

TEST_F(CasesTest, GiftsFollowTheirCyclesAndACancelledOfferStaysShut) {
    Launch();
    // Called before the wins, so that none of the cases they give opens its screen by itself.
    game.Find<KeyCaseObtaining>()->CancelOpenCase();
    std::string gifts;
    for (int win = 0; win < 12; ++win) {
        Win();
        // Each win adds one letter: k for a key, otherwise the first letter of the case's rarity.
        gifts += TextOf("Lines/Title") == "Got key" ? 'k' : TextOf("Lines/Rarity").at(0);
    }
    game.RunSeconds(1.5f);

    // Wins 1, 4, 7 and 10 give keys. The eight cases between them run C C C R C C L C, so the
    // fourth is rare and the seventh legendary.
    EXPECT_EQ(gifts, "kCCkCRkCCkLC");
    EXPECT_FALSE(TapPoint("Back"));
}

TEST_F(CasesTest, TheOlderRuleGoesByTheLevelsNumber) {
    // Level 30 is a multiple of both 10 and 15 and must come out legendary, so the higher rarity
    // has to be preferred where both would fit.
    const std::pair<int, const char*> rows[] = {{7, "Common"}, {10, "Legendary"}, {15, "Rare"}, {30, "Legendary"}};
    for (const auto& [level, rarity] : rows) {
        Launch(level);
        game.Find<KeyCaseObtaining>()->CheckOld();
        EXPECT_EQ(TextOf("Lines/Rarity"), rarity) << level;
    }
}

TEST_F(CasesTest, SavedNumbersOutOfRangeAreBroughtBack) {
    Write("keys", R"({"keyCount": -4})");
    Write("key_case_obtain", R"({"overallAttempts": 9, "caseAttempts": 99})");
    Write("cases",
          R"({"cases": [{"rarity": 0, "caseCount": -2}, {"rarity": 17, "caseCount": 3}, {"rarity": 2, "caseCount": 1}],
              "openCount": -1})");
    Launch();
    // The count of -2 becomes 0, and rarity 17 is brought down to the highest one, Legendary,
    // where its 3 cases join the 1 already there.
    EXPECT_EQ(Cases().OverallCaseCount(), 4) << "entries of one rarity are added up";

    Win();
    Win();

    // The key count of -4 was raised to 0, and the two wins added one key and one legendary case,
    // which turns 4 into 5.
    EXPECT_EQ(Keys().KeyCount(), 1);
    EXPECT_EQ(TextOf("Common/Amount"), "amount: 0");
    EXPECT_EQ(TextOf("Legendary/Amount"), "amount: 5");
}

TEST_F(CasesTest, EachNewTotalReplacesTheMotionsOfTheBadge) {
    Launch();
    const auto tweens = [&] {
        // Two frames let the badge take in the new total before its tweens are counted.
        game.RunFrames(2);
        return engine::Use<engine::TweenSystem>().Count();
    };
    Cases().AddCase(Common);
    const size_t shown = tweens();
    // Three totals in a row would leave extra tweens behind if each one did not end the motions of
    // the last.
    for (int more = 0; more < 3; ++more) Cases().AddCase(Common);
    EXPECT_EQ(tweens(), shown);
}

TEST_F(CasesTest, TheButtonsDependOnCasesKeysAndLevel) {
    // A rare case costs two keys. Without a case neither button shows; with one key too few, keys
    // are offered at level 3 but not at level 2; with two keys the case opens.
    const struct {
        int level, keys, rareCases;
        bool opens, offersKeys;
    } rows[] = {{3, 0, 0, false, false},
                {3, 2, 0, false, false},
                {2, 1, 1, false, false},
                {3, 1, 1, false, true},
                {3, 2, 1, true, false}};
    for (const auto& row : rows) {
        SaveSystem::Save(CaseOpening::SaveData{.keyCount = row.keys}, "keys");
        SaveSystem::Save(CaseManager::SaveData{.cases = {{Rare, row.rareCases}}}, "cases");
        Launch(row.level);
        OpenScreen();
        // The screen starts on the common case, so one step leads to the rare one.
        Tap("Next");

        EXPECT_EQ(TextOf("Price"), "2");
        // The pointer difference is the row's index, which names the failing row in the message.
        EXPECT_EQ(TapPoint("Open").has_value(), row.opens) << &row - rows;
        EXPECT_EQ(TapPoint("Add keys").has_value(), row.offersKeys) << &row - rows;
    }
}

TEST_F(CasesTest, TheArrowsShowOnlyWhereTheyLeadHoweverTheScreenOpens) {
    Launch();
    OpenScreen();
    const auto arrows = [&] { return std::pair(TapPoint("Previous").has_value(), TapPoint("Next").has_value()); };
    EXPECT_EQ(arrows(), std::pair(false, true));
    // There are three pages: the first lacks Previous, the last lacks Next and the middle one has
    // both. The walk goes to the end and back again.
    for (const auto& [tapped, shown] : {std::pair("Next", std::pair(true, true)),
                                        {"Next", {true, false}},
                                        {"Previous", {true, true}},
                                        {"Previous", {false, true}}}) {
        Tap(tapped);
        game.RunSeconds(0.5f);
        EXPECT_EQ(arrows(), shown) << tapped;
    }
    // As when a case has been won.
    for (const auto& [rarity, shown] :
         {std::pair(Common, std::pair(false, true)), {Rare, {true, true}}, {Legendary, {true, false}}}) {
        // The screen has to be closed first, or OpenConcrete would not be tested as a way of
        // opening it.
        Tap("Back");
        game.RunSeconds(0.5f);
        Cases().OpenConcrete(rarity);
        game.RunSeconds(0.5f);
        EXPECT_EQ(arrows(), shown) << engine::EnumName(rarity);
    }
}

TEST_F(CasesTest, EachRarityHasAChestOfItsOwnInTheListAndOnTheReel) {
    Launch();
    std::set<const engine::Mesh*> chests;
    for (const auto& [rarity, card] : {std::pair(Common, "Common"), {Rare, "Rare"}, {Legendary, "Legendary"}}) {
        const engine::Ref<engine::Mesh> chest =
            game.Find<engine::MeshRenderer>(fmt::format("**/List/{}/Chest", card))->SharedMesh();
        // The set holds mesh addresses, so it reaches three only if no two rarities share a chest.
        chests.insert(&*chest);
        Reel().Prepare({0.5f, Predict::Money, 10, rarity});
        EXPECT_EQ(game.Find<engine::MeshRenderer>("**/Reel/Chest")->SharedMesh(), chest) << card;
    }
    EXPECT_EQ(chests.size(), 3u);
}

TEST_F(CasesTest, AnAdvertGivesFiveKeys) {
    Launch(3);
    Cases().AddCase(Common);
    OpenScreen();

    Tap("Add keys");

    // The keys arrive only after the advert, so the test waits for them instead of checking right
    // after the tap.
    ASSERT_TRUE(game.RunUntil([] { return Keys().KeyCount() == 5; }));
    EXPECT_THAT(analytics->lines, testing::Contains("keys_obtain case_list_screen 5 ads 5"));
    EXPECT_TRUE(TapPoint("Open"));
}

/// Frames so long that the strip wraps several times in one.
struct SlowCasesTest : CasesTest {
    // Four frames a second make each step a quarter of a second.
    SlowCasesTest() : CasesTest(4) {}
};

TEST_F(SlowCasesTest, EveryPrizeStopsUnderTheMarkerAndOutfitsRunOutIntoMoney) {
    Launch();
    Keys().AddFreeKey(100);
    const EventCounter noItems(Reel().onHasNoItems);
    int outfits = 0, moneyInARow = 0;

    for (int opening = 0; opening < 70; ++opening) {
        const int before = Balance();
        // Has to be asked before the opening, which may itself take the last locked outfit.
        const bool outfitsLeft = static_cast<bool>(Reel().GetLockedRandom());
        Cases().AddCase(Common);
        Cases().AddCase(Common);
        Cases().Open();
        // The second call comes while the reel is spinning and must do nothing, although a case
        // and keys are there for it. The key count below proves it: 99 after the first round, 98
        // after the next.
        Cases().Open();
        EXPECT_EQ(Keys().KeyCount(), 99 - opening);
        RunReel();

        const engine::Rect cell = engine::Interface::ScreenRect(*Reel().PrizeCell()->Object().Find("Plate"));
        // The marker stands at x 540, and the plate of the winning cell must reach past it on both
        // sides.
        EXPECT_TRUE(cell.min.x < 540 && cell.max.x > 540) << opening;
        if (Reel().PrizeCell()->Item()->ID == "money") {
            EXPECT_THAT(Balance() - before, testing::AllOf(testing::Ge(10), testing::Lt(50)));
            // While outfits remain, the first two openings may not give money, and money may come
            // at most twice in a row. The increment sits behind the other tests, so the run is
            // counted only while outfits are left.
            EXPECT_TRUE(!outfitsLeft || (opening >= 2 && ++moneyInARow <= 2)) << opening;
        } else {
            EXPECT_EQ(Balance(), before);
            ++outfits;
            moneyInARow = 0;
        }
    }
    // With at most two money prizes before each outfit, 21 outfits take at most 63 openings. The
    // 70 rounds therefore exhaust them and leave some over to raise onHasNoItems.
    EXPECT_EQ(outfits, 21);
    EXPECT_GT(noItems.Count(), 0);
}

TEST_F(CasesTest, AShortListOfOutfitsIsRepeatedAlongTheStrip) {
    // The reel gets only two outfits, and with one of them as the prize a single outfit is left to
    // fill the other cells.
    game.Add(R"([{"template": "shell/level_services"},
                 {"template": "menus/cases", "set": {"CaseReel._itemsData": ["outfits/cap-0", "outfits/cap-1"]}}])");

    Reel().Prepare({1, Predict::Item, 10, Legendary});

    for (const auto& cell : engine::FindAllInScene<ReelCell>()) {
        const std::string& id = cell->Item()->ID;
        // The prize may stand in its own cell alone; every other cell shows the remaining cap or
        // the weapons entry.
        EXPECT_TRUE(cell == Reel().PrizeCell() ? id == "cap_0" : id == "cap_1" || id == "weapons") << id;
    }
}

TEST_F(CasesTest, ThePrizeStaysInFullViewFromTheStopUntilItsScreenCloses) {
    Launch();
    OpenScreen();
    const EventCounter prizeShown(game.Find<Navigation_Flow::Scripts::Navigation>("**/Prize")->onOpened);
    Reel().Prepare({1, Predict::Item, 10, Common});
    RunReel();
    const engine::Ref<engine::SceneObject> prize = Reel().PrizeCell()->ItemObject;
    // Gives the strongest alpha among the drawn elements inside the prize, or 0 when none of them
    // is drawn.
    const auto drawnAlpha = [&] {
        float alpha = 0;
        for (const auto& element : engine::Use<engine::InterfaceSystem>().Tree().Elements()) {
            if (element.IsDrawn() && element.object->IsWithin(*prize)) alpha = std::max(alpha, element.alpha);
        }
        return alpha;
    };

    // Checks each frame between the stop and the opening of the prize screen, so that the prize
    // does not blink while it passes from one to the other. Twenty frames, one second here, bound
    // the wait.
    for (int frame = 0; prizeShown.Count() == 0 && frame < 20; ++frame) {
        EXPECT_EQ(drawnAlpha(), 1) << frame;
        game.RunFrames();
    }
    EXPECT_EQ(drawnAlpha(), 1);
    Tap("Collect");
    EXPECT_THAT(drawnAlpha(), testing::AllOf(testing::Gt(0), testing::Lt(1))) << "it leaves with its screen";
    game.RunSeconds(0.5f);
    EXPECT_EQ(drawnAlpha(), 0);
}

TEST_F(CasesTest, AResetGivesThePrizeBackToItsCellAsItCame) {
    Launch();
    Reel().Prepare({1, Predict::Item, 10, Common});
    const engine::Ref<engine::SceneObject> prize = Reel().PrizeCell()->ItemObject;
    const engine::Vec3 position = prize->LocalPosition(), scale = prize->LocalScale();
    RunReel();
    game.RunSeconds(1.5f);
    // If the prize had never left its cell, the checks after the reset would pass without proving
    // anything.
    ASSERT_NE(prize->Parent(), &Reel().PrizeCell()->MeshPivot());

    Reel().ResetData();
    EXPECT_EQ(prize->Parent(), &Reel().PrizeCell()->MeshPivot());
    EXPECT_THAT(prize->LocalPosition(), IsNear(position, 0.01f));
    EXPECT_THAT(prize->LocalScale(), IsNear(scale, 0.001f));
}

TEST_F(CasesTest, MoneyAfterAWinArrivesWithTheCoinsAndNeverJoinsThePools) {
    Launch();
    EventManager::SendWinLevel();

    Reel().Prepare({0.5f, Predict::Money, 120, Rare});
    RunReel();
    // The 120 must not join the earnings of the win, which would count it with them, and it is not
    // in the balance yet either. It appears there later, once.
    EXPECT_EQ(Economics::Instance()->PopSeparate(), 0);
    EXPECT_EQ(Balance(), 0);
    game.RunSeconds(5);

    EXPECT_EQ(TextOf("Prize/Title"), "Money: 120$");
    EXPECT_EQ(Balance(), 120);
}

TEST_F(CasesTest, MoneyIsPaidOnceWheneverTheGameIsLeft) {
    int expected = 0;
    for (const bool afterWin : {false, true}) {
        // The game is left at an early, a middle and a late moment, each time without and with a
        // win before it.
        for (const float seconds : {0.5f, 4.5f, 9.0f}) {
            Launch();
            if (afterWin) EventManager::SendWinLevel();
            Reel().Prepare({0.5f, Predict::Money, 100, Rare});
            game.RunSeconds(seconds);
            game.Restart();
            // The balance is carried over from run to run, so it must grow by exactly 100 each
            // time; a missed or doubled payment shows in that very run.
            EXPECT_EQ(SaveSystem::Load(Economics::SAVE_ID, 0), expected += 100) << afterWin << " " << seconds;
        }
    }
}

TEST_F(CasesTest, AKeyBoxPaysOnceForEachLevelFromTheFifth) {
    // Level 4 pays nothing, the first visit to level 5 pays 50, the second adds nothing, and level
    // 6 pays another 50.
    const std::pair<int, int> balanceByVisit[] = {{4, 0}, {5, 50}, {5, 50}, {6, 100}};
    for (const auto& [level, balance] : balanceByVisit) {
        Launch(level);
        game.Add(R"([{"template": "props/key_box_hinted"},
                     {"components": {"Camera": {}, "TutorialMaker": {"_tutorialCamera": ".", "_mainCamera": "."}}}])");
        game.RunFrames(2);
        // A visit may have no box to shoot, in which case only the balance is checked.
        if (const auto target = game.Find<Vantor::TriggerHitbox>()) {
            // Three hits at once, as from one shotgun blast, must pay only once.
            for (int pellet = 0; pellet < 3; ++pellet) target->TakeDamage({});
        }
        EXPECT_EQ(Balance(), balance) << level;
        game.RunSeconds(3.5f);
        EXPECT_FALSE(game.Find<KeyBox>());
    }
    // The level number is part of the recorded name, which is why the same box can pay again on
    // level 6 but not twice on level 5. It pays money, so the key count stays at 0.
    EXPECT_EQ(Saved("keys"), Normalized(R"({"openedBoxNames": ["Key box5", "Key box6"], "keyCount": 0})"));
}

TEST_F(CasesTest, ABoxQueuedForTheWinIsRecordedOnlyThen) {
    Launch();
    Keys().AddKeyAfterWin("Box");
    // A key that is only queued must not mark its box as opened, or leaving before the win would
    // cost the player the box.
    EXPECT_FALSE(Keys().HasOpened("Box"));

    EventManager::SendWinLevel();

    EXPECT_TRUE(Keys().HasOpened("Box"));
}

TEST_F(CasesTest, TheSettingsFillAndWipeBothRecords) {
    // The setup writes saves, so it has to run before Launch loads them. The same holds for the
    // wipe below.
    engine::Assets::Load<ScriptableSetting>("cases/settings")->SetDefaultSetup();
    Launch();
    EXPECT_EQ(std::pair(Cases().OverallCaseCount(), Keys().KeyCount()), std::pair(3, 6));

    engine::Assets::Load<ScriptableSetting>("cases/settings")->ClearSaves();
    Launch();
    EXPECT_EQ(std::pair(Cases().OverallCaseCount(), Keys().KeyCount()), std::pair(0, 0));
}

}  // namespace
