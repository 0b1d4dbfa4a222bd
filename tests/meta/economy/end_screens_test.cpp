/*
 * Follows money, keys and cases from the end of a level into the saves and the next scene, for
 * wins as well as deaths. The fixture's Win enters an empty level, books earnings and sends the
 * win; tests then press buttons, watch adverts, wait or restart, and compare the balance. Many of
 * them concern timing: a payment must happen once whichever way the player leaves, and a tap must
 * not act on two screens. The tests outside the fixture check number formatting, the counting
 * text, currency operations and the coin animation.
 */
#include "engine/platform/advert_view.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "foundation/shell/economics.h"
#include "foundation/shell/event_manager.h"
#include "foundation/shell/save_system.h"
#include "foundation/shell/time_controller.h"
#include "meta/cases/case_opening.h"
#include "meta/cases/key_case_obtaining.h"
#include "meta/economy/currency_controls.h"
#include "meta/economy/currency_format.h"
#include "meta/economy/currency_obtain_animation.h"
#include "meta/ui-kit/navigation.h"
#include "player/control/player_body.h"
#include "support/menus_game.h"

namespace {

TEST(CurrencyFormatHelper, ShortensFromTenThousandRoundingHalvesUp) {
    // Amounts below 10,000 stay whole. T is the largest unit, so a quadrillion reads 1000.00T.
    // Rounding does not move a number to the next unit: 999,995 becomes 1000.00K and not 1.00M.
    const std::pair<int64_t, std::string> cases[] = {
        {9999, "9999"},
        {10'000, "10.00K"},
        {2'500'000, "2.50M"},
        {1'000'000'000'000'000, "1000.00T"},
        // Midpoints go away from zero, also those that binary fractions land just below.
        {10'055, "10.06K"},
        {10'075, "10.08K"},
        {10'054, "10.05K"},
        {2'345'000, "2.35M"},
        {999'995, "1000.00K"},
        {1'000'015'000'000'000, "1000.02T"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(CurrencyFormatHelper::FormatMoney(amount), text);
}

TEST(EconomicsAnimatedTextView, AlwaysReachesTheBalance) {
    TestGame game({.framesPerSecond = 50});
    game.Add(
        R"({"components": {"Economics": {}, "Text": {}, "EconomicsAnimatedTextView": {"_text": ".", "_stepDiv": 20}}})");
    const auto shownAfter = [&](int steps) {
        game.RunFrames(steps);
        return game.Find<engine::Text>()->GetText();
    };
    EXPECT_EQ(shownAfter(2), "0");
    Economics::Instance()->AddCurrency(1000);
    // A rise of 1000 divided by 20 gives steps of 50, so two steps show 100.
    EXPECT_EQ(shownAfter(2), "100");
    // After 21 steps of 50 the count would stand at 1050, so it has to stop at the balance.
    EXPECT_EQ(shownAfter(19), "1000");
    // A difference of 3 divided by 20 is 0 in whole numbers; the text must still move, and
    // downwards too.
    Economics::Instance()->Reduce(3);
    EXPECT_EQ(shownAfter(5), "997");
}

class EndScreens : public testing::Test {
protected:
    void Win(int runningLevel) {
        game.SaveRunningLevel(runningLevel);
        game.EnterEmptyLevel();
        // The earnings are booked before the win is sent, since the win screen adds them up.
        Economics::Instance()->Add(40, "overall");
        Economics::Instance()->Add(30, "headshot");
        EventManager::SendWinLevel();
    }

    bool NextSceneLoads() {
        // The counter starts here, so only scenes loaded after this call count. False means that
        // none came within five seconds.
        const EventCounter loads(engine::Scenes::Loaded());
        return game.RunUntil([&] { return loads.Count() > 0; }, 5);
    }

    MenusGame game;
};

TEST_F(EndScreens, EveryWayOutOfAWinPaysItsEarningsOnce) {
    // The plain payment is 150, made of the 120 for the mission and the 30 for headshots; either
    // multiplier makes it 450. At level 1 the multiplier is free, at level 3 it takes an advert.
    const struct {
        int runningLevel;
        std::string button;
        int paid;
    } cases[] = {{1, "Collect", 150}, {1, "Free/Multiply", 450}, {3, "Offer/Multiply", 450}};
    for (const auto& [runningLevel, button, paid] : cases) {
        // The rounds share their save files, so balance, weapon progress and gift attempts are
        // cleared to give each the same start.
        for (const char* key : {"@economics", "item_progress_smg", "key_case_obtain"}) Saves::SaveSystem::Clear(key);
        Win(runningLevel);
        EXPECT_EQ(game.TextOf("Win/**/Mission/Amount"), "+120");
        game.Press("Win/Buttons/" + button);
        if (button.starts_with("Offer")) game.WatchAdvert();
        EXPECT_FALSE(game.CanPress("Win/Buttons"));
        // Asks for the multiplied payment a second time, which must not add anything to the 450.
        if (paid > 150) game.Find<CurrencyMultiplyGetter>()->GetSeparateCurrencyMultiplied();
        EXPECT_TRUE(NextSceneLoads()) << button;
        EXPECT_EQ(game.Balance(), paid) << button;
    }
}

TEST_F(EndScreens, TheBalanceCountsOnIntoTheNextLevelAndNeverBack) {
    game.SaveBalance(560);
    Win(1);
    std::vector<int> shown;
    const auto watch = [&] {
        // Looked up on each call, because the counter of the old scene is gone after the next one
        // has loaded.
        const engine::Ref<engine::SceneObject> counter = engine::FindObject("**/Menus/Balance/Value");
        const int value = std::stoi(counter->Get<engine::Text>()->GetText());
        // Keeps only changes, so the list is the sequence of different values that the player
        // sees.
        if (shown.empty() || shown.back() != value) shown.push_back(value);
        return false;
    };
    game.Press("Win/Buttons/Collect");
    watch();
    const EventCounter loads(engine::Scenes::Loaded());
    // The watcher returns false every time, so it samples each frame without ending the run; here
    // the scene load ends it, and below the two seconds do.
    game.RunUntil([&] { return watch() || loads.Count() > 0; }, 5);
    game.RunUntil(watch, 2);
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << testing::PrintToString(shown);
    // The saved 560 and the 150 of the win.
    EXPECT_EQ(shown.back(), 710);
}

TEST_F(EndScreens, AWonCaseOpensItsScreenOnlyWhenTheButtonsHaveHadTimeToStopIt) {
    // Zero attempts is the state left by a first win, so this next win gives a case, and the saved
    // key is enough to open it.
    Saves::SaveSystem::Save(KeyCaseObtaining::SaveData{0, 0}, KeyCaseObtaining::kSaveKey);
    Saves::SaveSystem::Save(CaseOpening::SaveData{.keyCount = 1}, CaseOpening::SAVE_KEY);
    Win(1);
    ASSERT_TRUE(game.RunUntil([&] { return game.CanPress("Win/Buttons/Collect"); }));
    // Real time is used, so a change of the game's time scale cannot distort the measured gap.
    const float pressable = engine::Time::RealNow();
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("Cases"); }));
    EXPECT_GE(engine::Time::RealNow() - pressable, 0.8f);
}

TEST_F(EndScreens, ATapAsTheCaseScreenFadesInActsOnNeitherScreen) {
    // One target lies on the screen that is leaving and one on the screen that is arriving; the
    // tap must press neither.
    for (const char* button : {"Win/Buttons/Collect", "Cases/Body/Open"}) {
        for (const char* key : {"item_progress_smg", "cases"}) Saves::SaveSystem::Clear(key);
        Saves::SaveSystem::Save(KeyCaseObtaining::SaveData{0, 0}, KeyCaseObtaining::kSaveKey);
        Saves::SaveSystem::Save(CaseOpening::SaveData{.keyCount = 1}, CaseOpening::SAVE_KEY);
        Win(1);
        const int balance = game.Balance();
        const EventCounter opening(game.Find<Navigation_Flow::Scripts::Navigation>("**/Menus/Cases")->OnOpen);
        // Stops in the frame in which the case screen begins to open, while the fade is still
        // under way.
        ASSERT_TRUE(game.RunUntil([&] { return opening.Count() > 0; }));
        EXPECT_FALSE(game.CanPress(button)) << button;

        // Taps the middle of the button's rectangle, as the button cannot be pressed in the normal
        // way at this moment.
        game.Tap(engine::Interface::ScreenRect(game.Object("**/Menus/" + std::string(button))).Center());

        // This waits the full five seconds, which also lets the fade finish before the last check
        // finds Open ready to use.
        EXPECT_FALSE(NextSceneLoads()) << button;
        EXPECT_EQ(game.Balance(), balance) << button;
        EXPECT_EQ(CaseOpening::Instance()->KeyCount(), 1) << button;
        EXPECT_TRUE(game.CanPress("Cases/Body/Open")) << button;
    }
}

TEST_F(EndScreens, EachMultiplierCallsOffAWonCaseUpToTheFrameItWouldOpen) {
    // Both runs must start from the same saves, since the frame count measured in the first is
    // used in the second.
    const auto winACase = [&](int runningLevel) {
        for (const char* key : {"@economics", "item_progress_smg"}) Saves::SaveSystem::Clear(key);
        Saves::SaveSystem::Save(KeyCaseObtaining::SaveData{0, 0}, KeyCaseObtaining::kSaveKey);
        Saves::SaveSystem::Save(CaseOpening::SaveData{.keyCount = 1}, CaseOpening::SAVE_KEY);
        Win(runningLevel);
        EXPECT_TRUE(game.RunUntil([&] { return game.Find<KeyCaseObtaining>()->HasGiven(); }));
    };
    for (const auto& [runningLevel, button] : {std::pair(1, "Free/Multiply"), {3, "Offer/Multiply"}}) {
        SCOPED_TRACE(button);
        winACase(runningLevel);
        const EventCounter untouched(game.Find<CaseManager>()->onOpenConcrete);
        int frames = 0;
        // Counts the frames until the case opens by itself when nobody touches the screen.
        for (; untouched.Count() == 0; ++frames) game.RunFrames(1);

        // Released in that frame, the press comes before the case.
        winACase(runningLevel);
        const EventCounter opened(game.Find<CaseManager>()->onOpenConcrete);
        const engine::Vec2 point =
            *engine::Interface::TapPoint(game.Object(fmt::format("**/Menus/Win/Buttons/{}", button)));
        // If the case opens in frame 40, this runs 38, the press takes the 39th, and the release
        // is handled in the 40th together with the opening.
        game.RunFrames(frames - 2);
        game.Input().Press(point);
        game.RunFrames(1);
        game.Input().Release();
        game.RunSeconds(2);
        EXPECT_EQ(opened.Count(), 0);
    }
}

TEST_F(EndScreens, ClosingTheGameOnAWinGivesWhatIsOwedOnce) {
    // The first exit comes almost at once and the second after the screen has had time to play.
    // Both must leave the same saves.
    for (const float seconds : {0.2f, 4.0f}) {
        for (const char* key : {"@economics", "item_smg", "keys", "key_case_obtain"}) Saves::SaveSystem::Clear(key);
        // With half its progress already saved, the smg is unlocked by this win.
        Saves::SaveSystem::Save(0.5f, "item_progress_smg");
        Win(1);
        game.RunSeconds(seconds);
        // The unlock screen may not be up yet on the early exit, so it is passed only when it is
        // there.
        if (game.CanPress("Unlock/**/Continue")) {
            game.Press("Unlock/**/Continue");
            game.RunSeconds(1);
        }
        game.Restart();
        EXPECT_EQ(game.Balance(), 150) << seconds;
        EXPECT_EQ(game.Saved("item_smg"), R"({"Value":3})");
        // Exactly one key: the gift must be neither lost on an early exit nor given again on a
        // late one.
        EXPECT_EQ(game.Saved("keys"), R"({"Value":{"openedBoxNames":[],"keyCount":1}})");
        EXPECT_EQ(game.Saved("key_case_obtain"), R"({"Value":{"overallAttempts":0,"caseAttempts":0}})");
    }
}

TEST_F(EndScreens, TheNextLevelWaitsBehindAnInterstitial) {
    // These two saves make an interstitial due on this win.
    Saves::SaveSystem::Save(0, "firstReloadDuration");
    Saves::SaveSystem::Save(2, "@interstitial_attempts");
    Win(3);
    game.Press("Win/**/Collect");
    EXPECT_FALSE(NextSceneLoads());
    // The game stands still behind the advert. Closing it must both load the next scene and set
    // time running again.
    EXPECT_EQ(engine::Time::Scale(), 0);
    game.Find<engine::AdvertScreen>()->Close();
    EXPECT_TRUE(NextSceneLoads());
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(EndScreens, AWinStillLeadsOnWhenEveryWeaponIsUnlocked) {
    // Full progress on each of these weapons leaves the win nothing to advance, so the progress
    // bar is absent and Collect must lead on without it.
    for (const std::string id : {"smg", "revolver", "assault_rifle", "shotgun", "crossbow", "hunting_rifle"}) {
        Saves::SaveSystem::Save(1.0f, "item_progress_" + id);
    }
    Win(1);
    game.Press("Win/**/Collect");
    EXPECT_FALSE(game.IsShown("Win/**/Progress"));
    EXPECT_TRUE(NextSceneLoads());
}

TEST_F(EndScreens, ADeathOffersAReviveAtNormalSpeedUntilTheCountdownEnds) {
    game.EnterEmptyLevel(R"({"template": "enemies/gunman", "active": false})");
    const EventCounter playerRevives(EventManager::onPlayerRevive), hostageRevives(EventManager::onHostageRevive);
    game.Find<PlayerBody>()->GetDamage(999);
    // Slow motion is still on when the player dies, and the revive has to bring the speed back to
    // 1.
    TimeController::Instance()->ChangeTime(0.05f);
    game.RunUntil([&] { return game.IsShown("Lose/Offer/Clock"); });
    EXPECT_FALSE(game.IsShown("Lose/Skull"));  // It would show through the timer.
    game.Press("Lose/**/Revive");
    game.WatchAdvert();
    EXPECT_GT(game.Find<PlayerBody>()->Health().currentValue, 0);
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_FALSE(game.IsShown("Lose"));

    EventManager::SendHostageDie();
    game.Press("Lose/**/Revive");
    game.WatchAdvert();
    // Each revive must reach only the one who died: the first was for the player, the second for
    // the hostage.
    EXPECT_EQ(std::pair(playerRevives.Count(), hostageRevives.Count()), std::pair(1, 1));

    Economics::Instance()->Add(30, "overall");
    EventManager::SendHostageDie();
    // Longer than the countdown, after which the offer goes and the skull takes its place.
    game.RunSeconds(7.5f);
    EXPECT_FALSE(game.CanPress("Lose/**/Revive"));
    EXPECT_TRUE(game.IsShown("Lose/Skull"));
    game.Press("Lose/Restart");
    EXPECT_TRUE(NextSceneLoads());
    // The 30 earned before the loss is still paid when the level is restarted.
    EXPECT_EQ(game.Balance(), 30);
}

TEST_F(EndScreens, TheReviveCountdownHoldsWhileTheWindowIsAway) {
    game.EnterEmptyLevel(R"({"template": "enemies/gunman", "active": false})");
    game.Find<PlayerBody>()->GetDamage(999);
    game.RunUntil([&] { return game.IsShown("Lose/Offer/Clock"); });
    game.Input().Send({.kind = engine::InputEvent::Kind::Hidden});
    // Ten seconds would outlast the countdown if time away were counted. After the return, 1 s
    // leaves the offer open, and 6.5 s more, 7.5 in all, closes it.
    game.RunSeconds(10);
    game.Input().Send({.kind = engine::InputEvent::Kind::Shown});
    game.RunSeconds(1);
    EXPECT_TRUE(game.CanPress("Lose/**/Revive"));
    game.RunSeconds(6.5f);
    EXPECT_FALSE(game.CanPress("Lose/**/Revive"));
}

TEST(CurrencyManipulator, GainsJoinTheEarningsAndLossesLeaveTheBalance) {
    // Every row starts from 100 with a value of 3. Multiply would make 300, so the gain of 200
    // goes to the earnings and the balance stays at 100, while Remove takes its 3 from the balance
    // at once.
    const std::tuple<std::string, int, int> cases[] = {
        {"Add", 100, 3}, {"Remove", 97, 0}, {"Multiply", 100, 200}, {"Divide", 100, 0}};
    for (const auto& [operation, balance, earnings] : cases) {
        TestGame game;
        // Doubled braces are how fmt writes a literal brace; the single pair takes the operation's
        // name.
        game.Add(
            fmt::format(R"({{"components": {{"Economics": {{}}, "Text": {{}}, "EconomicsTextView": {{"_text": "."}},
            "CurrencyManipulator": {{"_operationValue": 3, "_operation": "{}"}}}}}})",
                        operation));
        Economics::Instance()->AddCurrency(100);
        game.Find<CurrencyManipulator>()->Operate();
        EXPECT_EQ(game.Find<engine::Text>()->GetText(), std::to_string(balance)) << operation;
        EXPECT_EQ(Economics::Instance()->PopSeparate(), earnings) << operation;
    }
}

TEST(CurrencyObtainAnimation, TenCoinsBendToTheirSideAndAllArrive) {
    const struct {
        std::string dispersion;
        bool left, right;
    } cases[] = {{"LeftSide", true, false},
                 {"RightSide", false, true},
                 {"RightOrLeftSide", true, true},
                 {"EveryTwoSide", true, true}};
    for (const auto& [dispersion, left, right] : cases) {
        TestGame game;
        game.Add(fmt::format(
            R"({{"name": "Coins", "children": [{{"name": "Coin", "active": false}}, {{"name": "Bank", "position": [0, 900, 0]}}],
            "components": {{"CurrencyObtainActivator": {{"currencyObtainAnimation": "."}}, "CurrencyObtainAnimation": {{
                "_moneyView": "Coin", "_sourceTransform": ["."], "_targetTransform": "Bank", "_flyDuration": 0.5,
                "_flyDispersion": 100, "_dispersionType": "{}"}}}}}})",
            dispersion));
        const EventCounter firsts(game.Find<CurrencyObtainAnimation>()->onFirstPieceFinished);
        const EventCounter obtained(game.Find<CurrencyObtainActivator>()->onObtained);
        game.Find<CurrencyObtainActivator>()->Activate();

        float leftmost = 0, rightmost = 0;
        int most = 0;
        game.RunUntil([&] {
            // The hidden model coin and the bank are children too, so two are taken off to count
            // the coins in flight.
            most = std::max(most, game.Object("Coins").ChildCount() - 2);
            for (const engine::SceneObject* coin : game.Object("Coins").Children()) {
                // The model coin and the bank both stay at x 0, so they cannot widen the range
                // measured here.
                leftmost = std::min(leftmost, coin->Position().x);
                rightmost = std::max(rightmost, coin->Position().x);
            }
            return obtained.Count() > 0;
        });
        // Gives the last coins time to be removed before the children are counted again.
        game.RunFrames(2);
        // With a dispersion of 100, a swing of more than 90 counts as bending to that side, and a
        // side that is not allowed must stay below it.
        EXPECT_EQ(-leftmost > 90, left) << dispersion;
        EXPECT_EQ(rightmost > 90, right) << dispersion;
        EXPECT_EQ(std::pair(most, firsts.Count()), std::pair(10, 1));
        EXPECT_EQ(game.Object("Coins").ChildCount(), 2);
    }
}

}  // namespace
