/*
 * Tests the services that game rules talk to: level results and their relays, conditions met by
 * indexes, time scaling and the player's currency. Requests go in through static functions or
 * scene singletons, and the tests compare the announcements, state and saved values that come out.
 * Since such state is shared by a whole game, the table-driven tests start each case from a new or
 * restarted game.
 */
#include "engine/audio/audio_mixer.h"
#include "foundation/shell/economics.h"
#include "foundation/shell/event_relays.h"
#include "foundation/shell/save_system.h"
#include "foundation/shell/time_controller.h"
#include "support/test_game.h"

namespace {

TEST(EventManager, ALevelHasOneResultUntilItIsOpenedAgain) {
    using Hub = EventManager;
    // Each case is a series of requests and the announcements it should cause. The first result
    // shuts out later ones until StartLevel opens the level again. A death shuts out results until
    // the revival, and a death and revival after a win make room for a new result.
    const struct {
        std::vector<void (*)()> requests;
        std::string heard;
    } cases[] = {
        {{Hub::SendWinLevel, Hub::SendWinLevel, Hub::SendLoseLevel}, "finished won "},
        {{Hub::SendLoseLevel, Hub::SendWinLevel, Hub::StartLevel, Hub::SendWinLevel}, "finished lost finished won "},
        {{Hub::SendPlayerDie, Hub::SendLoseLevel, Hub::SendWinLevel}, "died "},
        {{Hub::SendHostageDie, Hub::SendHostageRevive, Hub::SendWinLevel}, "died revived finished won "},
        {{Hub::SendWinLevel, Hub::SendPlayerDie, Hub::SendPlayerRevive, Hub::SendLoseLevel},
         "finished won died revived finished lost "},
    };
    for (const auto& [requests, expected] : cases) {
        TestGame game;
        std::string heard;
        Hub::onLevelFinished.Add(&game, [&] { heard += "finished "; });
        Hub::onLevelWon.Add(&game, [&] { heard += "won "; });
        // Asks for a win from inside the win announcement. It must be ignored, or the two would
        // call each other without end.
        Hub::onLevelWon.Add(&game, Hub::SendWinLevel);
        Hub::onLevelLost.Add(&game, [&] { heard += "lost "; });
        Hub::onDiedWithLevelEnd.Add(&game, [&] { heard += "died "; });
        Hub::onReviveWithLevelContinue.Add(&game, [&] { heard += "revived "; });
        for (const auto request : requests) request();
        EXPECT_EQ(heard, expected);
    }
}

TEST(EventRelays, EachHearsItsOwnRequestOnlyWhileEnabled) {
    TestGame game;
    game.Add(
        R"({"name": "Relays", "components": {"PlayerDiedEvent": {}, "PlayerReviveEvent": {}, "HostageDiedEvent": {},
        "HostageReviveEvent": {}, "LevelWonEvent": {}, "LevelStartedEvent": {}, "LevelLostEvent": {}, "EventManagerBehaviour": {}}})");
    const auto relays = game.Object("Relays").GetAll<EventManagerCallback>();
    EventManagerBehaviour& behaviour = *game.Find<EventManagerBehaviour>();
    std::string heard;
    // Names the relays 0 to 6 in the order found, so the text below shows which relay heard a
    // request and when.
    for (char name = '0'; const auto& relay : relays)
        relay->action.Add(&game, [&heard, name = name++] { heard += name; });
    behaviour.onLevelWon.Add(&game, [&] { heard += 'w'; });
    behaviour.onLevelStarted.Add(&game, [&] { heard += 's'; });
    behaviour.onLevelLost.Add(&game, [&] { heard += 'l'; });
    // The order matters: each death is followed by its revival, so that the win can pass, and the
    // start comes before the loss to open the level again.
    for (const auto& relay : relays) relay->SendEvent();
    EXPECT_EQ(heard, "01234w5s6l");

    game.Object("Relays").SetActive(false);
    // A disabled relay can still send, and the level goes back to None, but neither it nor the
    // behaviour beside it hears the request.
    game.Find<LevelStartedEvent>()->SendEvent();
    EXPECT_EQ(EventManager::State(), EventManager::LevelState::None);
    EXPECT_EQ(heard, "01234w5s6l");
}

TEST(IndexCondition, FiresForEachNewIndexOnceAllHaveCome) {
    TestGame game;
    // In the first frame index 1 arrives twice and index 2 once. The condition fires once, when
    // both have come, and the repeat counts for nothing.
    game.Add(
        R"({"components": {"IndexCondition": {"_indexes": [1, 2]}, "EventActivator": {"Event": [{"call": "Apply", "with": 1}]},
        "EventGroupActivator": {"EventArray": [[{"call": "Apply", "with": 1}], [], [{"call": "Apply", "with": 2}]]}}})");
    IndexCondition& condition = *game.Find<IndexCondition>();
    const EventCounter fired(condition.action);
    game.RunFrames();
    EXPECT_EQ(fired.Count(), 1);
    bool done = false;  // As content and saves see it.
    // Looks the private state up by its field name and reads it as a bool, so both the name and
    // the type must stay as they are.
    engine::TypeOf<IndexCondition>().ForEachField(&condition, [&](const engine::FieldInfo& field, void* value) {
        if (field.name == "_conditionDone") done = *static_cast<bool*>(value);
    });
    EXPECT_TRUE(done);
    // Index 2 is already known and does nothing. Index 3 is new, so it fires the finished
    // condition again although it was not asked for.
    condition.Apply(2);
    condition.Apply(3);
    EXPECT_EQ(fired.Count(), 2);
}

TEST(TimeController, ObeysRequestsUnlessHeldOrDisabled) {
    TestGame game;
    game.Add(R"({"components": {"TimeController": {"SlowMoPitch": "sounds/mixer"}}})");
    game.RunFrames();
    TimeController& time = *TimeController::Instance();
    // Reads the speed and also checks that the physics step and mixer pitch follow it: at half
    // speed the step is 0.01.
    const auto speed = [] {
        EXPECT_FLOAT_EQ(engine::Time::FixedStep(), 0.02f * engine::Time::Scale());
        EXPECT_EQ(engine::Assets::Load<engine::AudioMixer>("sounds/mixer")->Pitch(), engine::Time::Scale());
        return engine::Time::Scale();
    };
    time.ChangeTime(0.5f);
    time.ChangeTime(0.5f);
    EXPECT_EQ(speed(), 0.5f);

    // Side control takes hold at 0.2, and a second side request cannot replace it. The release is
    // ignored because the controller is disabled at that moment, so the hold outlasts Enable and
    // the ordinary reset has no effect either.
    time.SideControlChangeTime(0.2f);
    time.SideControlChangeTime(0.7f);
    time.Disable();
    time.SideControlSetDefaultTime();
    time.Enable();
    time.SetDefaultTime();
    EXPECT_EQ(speed(), 0.2f);

    time.SideControlSetDefaultTime();
    // Letting go returns to normal speed, not to the 0.5 asked for before the hold.
    EXPECT_EQ(speed(), 1);
}

constexpr int kMost = std::numeric_limits<int>::max();

TEST(Economics, EachOperationSavesTheBalanceAndKeepsItInRange) {
    // Each case starts from a balance of 300 and an overall pool of 40. Reducing by 30 takes from
    // both, giving 270 and 10, and reducing by 500 stops both at 0. Sums and products too large
    // for an int stay at the largest one. Negative amounts are ignored by AddCurrency and Reduce,
    // while ChangeCurrency(-9) sets the balance to 0 without an announcement.
    const struct {
        void (Economics::*operation)(int);
        int amount, balance, overall, announcements;
    } cases[] = {
        {&Economics::AddCurrency, 50, 350, 40, 1},
        {&Economics::AddCurrency, -5, 300, 40, 0},
        {&Economics::AddCurrency, kMost, kMost, 40, 1},
        {&Economics::Reduce, 30, 270, 10, 1},
        {&Economics::Reduce, 500, 0, 0, 1},
        {&Economics::Reduce, -1, 300, 40, 0},
        {&Economics::Multiply, 3, 900, 120, 1},
        {&Economics::Multiply, kMost, kMost, kMost, 1},
        {&Economics::ChangeCurrency, -9, 0, 40, 0},
    };
    TestGame game;
    for (const auto& [operation, amount, balance, overall, announcements] : cases) {
        game.Restart();
        game.Add(R"({"components": {"Economics": {"Currency": 300, "_useSaves": false}}})");
        game.RunFrames();
        Economics& wallet = *Economics::Instance();
        // Filled before the counter is attached, so that only the operation under test can be
        // counted.
        wallet.Add(40, "overall");
        const EventCounter announced(wallet.onCurrencyChangedWithValue);
        (wallet.*operation)(amount);
        SCOPED_TRACE(amount);
        EXPECT_EQ(wallet.Currency(), balance);
        // The default of -1 matches no expected balance, so a missing save cannot pass for a
        // correct one.
        EXPECT_EQ(Saves::SaveSystem::Load("@economics", -1), balance);
        EXPECT_EQ(wallet.FindSeparate("overall").count, overall);
        EXPECT_EQ(announced.Count(), announcements);
    }
}

TEST(Economics, PoolsAreKeptApartAndASecondWalletDoesNothing) {
    TestGame game;
    // Saved before the scene exists, so that the balance is there when the wallet starts.
    Saves::SaveSystem::Save(120, "@economics");
    game.Add(R"([{"components": {"Economics": {}}}, {"components": {"Economics": {"_useSaves": false}}}])");
    game.RunFrames();
    EXPECT_EQ(engine::FindAllInScene<Economics>().size(), 1u);

    Economics& wallet = *Economics::Instance();
    // An amount of zero opens no pool, and the second reel amount joins the first, which leaves
    // three pools: reel, overall and headshot.
    wallet.Add(0, "empty");
    wallet.Add(10, "reel");
    wallet.Add(kMost, "overall");
    wallet.Add(kMost, "overall");
    wallet.Add(3, "reel");
    wallet.Add(1, "headshot");
    EXPECT_EQ(wallet.Separates().size(), 3u);
    EXPECT_EQ(wallet.PopSeparate("reel"), 13);
    // Without a name all remaining pools are emptied at once. Their sum, the largest int plus 1,
    // stays at the limit instead of overflowing.
    EXPECT_EQ(wallet.PopSeparate(), kMost);
    EXPECT_THAT(wallet.Separates(), testing::IsEmpty());
    // Filling and emptying pools leaves the saved balance alone; the caller gets the amount and
    // decides what to do with it.
    EXPECT_EQ(Saves::SaveSystem::Load("@economics", 0), 120);
}

}  // namespace
