/*
 * Follows game events and direct sender calls through to the analytics file, comparing either its
 * raw JSON lines or their short form from TakeEvents. The first tests play levels to their various
 * ends, the third covers the senders and scene components, and the last covers the file itself.
 * Warnings and errors are checked as well, since a failed report may be logged but must not
 * disturb the game.
 */
#include <filesystem>

#include "engine/core/log.h"
#include "foundation/shell/event_manager.h"
#include "services/analytics/reporters.h"
#include "services/services_game.h"

using testing::ElementsAre;

namespace {

TEST(AnalyticsEvents, AWonLevelIsReportedAsItselfAlthoughTheRecordHasMovedOn) {
    ServicesGame game;
    game.AddServices(3);
    // The player brings the revolver that the weapon_wear lines name.
    game.Add(R"({"template": "player/player", "components": {"PoolingManager": {}}})");
    game.RunSeconds(1);
    EventManager::StartLevel();
    engine::Time::SetScale(0.5f);
    // At half speed 5.8 seconds make 2.9 seconds of game time, reported as 2: the fraction is cut
    // off, not rounded.
    game.RunSeconds(5.8f);
    EventManager::SendWinLevel();
    // The win has already moved the record on to level 4, yet level_finish below must still carry
    // the number 2 and count 3 of the level that was won.
    EXPECT_EQ(LevelManagement::Instance()->ConstantLevel(), 4);
    EXPECT_EQ(LevelManagement::Instance()->AllLevelPlayed(), 2);
    // The level is over by now, so closing the game must not add another level_finish line.
    game.Restart();

    EXPECT_THAT(
        game.EventLines(),
        ElementsAre(
            R"({"event":"no_loop_level_started","parameters":{"level_number":3}})",
            R"({"event":"level_start_count","parameters":{"value":"1"}})",
            R"({"event":"level_start","parameters":{"level_number":2,"level_count":3,"level_loop":0,"level_type":"normal"}})",
            R"({"event":"weapon_wear","parameters":{"weapon":"Revolver","state":"level_start","level_number":"2"}})",
            R"({"event":"level_finish","parameters":{"level_number":2,"level_count":3,"level_loop":0,"level_type":"normal","result":"won","time":2}})",
            R"({"event":"weapon_wear","parameters":{"weapon":"Revolver","state":"level_win","level_number":"2"}})"));
}

TEST(AnalyticsEvents, EveryOtherEndOfALevelIsReportedToo) {
    ServicesGame game;
    game.AddServices(1);
    EventManager::StartLevel();
    // Drops the lines about the start, leaving only the endings to compare.
    game.TakeEvents();
    EventManager::SendLoseLevel();
    EventManager::onLevelRestarted.Raise();
    // There is no player in this scene, so the weapon name is empty and two spaces follow each
    // other.
    EXPECT_THAT(game.TakeEvents(), ElementsAre("level_finish 0 1 0 normal lost 0", "weapon_wear  level_lose 0",
                                               "level_finish 0 1 0 normal restart 0"));
    EventManager::StartLevel();
    // Restarting in the middle of a level counts as closing the game.
    game.Restart();
    EXPECT_EQ(game.TakeEvents().back(), "level_finish 0 1 0 normal game_closed 0");
}

TEST(AnalyticsEvents, SendersAndSceneHooksBuildTheirPairs) {
    ServicesGame game;
    game.Add(
        R"({"components": {"NavigationAE": {"_navigationType": "shop"}, "CustomAnalyticsBehaviour": {"_isDebug": true},
        "EventActionTunnel": {"_eventName": "tutorial", "_params": [{"key": "step", "value": "aim"}], "action": [{"call": "Send"}]}}})");
    std::vector<std::string> echoes;
    engine::LogHook().Add(&game, [&](std::string_view line, engine::LogType) { echoes.emplace_back(line); });

    game.Find<EventActionTunnel>()->Invoke();
    // The second call has no effect: the event and the action behind it show up once each.
    game.Find<EventActionTunnel>()->Invoke();
    EXPECT_THAT(echoes, ElementsAre("> CustomAnalytics <b>ui_navigation</b>: <color=#48f>passType_shop </color>"));
    // The hook writes into a local vector, so it has to go before that vector does.
    engine::LogHook().RemoveAll(game);
    CustomEvents::SendUpgrade("health", 2);
    CustomEvents::SendBuyItem("cap", 3);
    CustomEvents::SendEquipItem("cap", 4);
    CustomEvents::SendUseBooster("luck", 5);
    // An empty placement is left out of the event altogether.
    CustomEvents::SendNamePlacement("bare", "");
    CustomEvents::SendNamePlacement("placed", "menu");
    // A repeated key keeps its first value and logs an error, and a line break inside a value must
    // survive the trip through the file.
    CustomEvents::SendNamePlacementParams("twice", {{"a", "first"}, {"b", "two\nlines"}, {"a", "second"}});

    EXPECT_THAT(game.TakeEvents(),
                ElementsAre("tutorial aim", "ui_navigation 2", "upgrade 2 health", "buy_item 3 cap", "equip_item 4 cap",
                            "get_booster 5 luck", "bare", "placed menu", "twice first two\nlines"));
    EXPECT_THAT(game.TakeErrors(), ElementsAre(testing::HasSubstr("repeats the key 'a'")));
}

TEST(AnalyticsEvents, TheFileIsRotatedAtOneMebibyteAndItsFailureHarmsNothing) {
    ServicesGame game;
    // Fills the file to 10 bytes below the limit of 1,048,576, so that the next line no longer
    // fits.
    game.Write("analytics.jsonl", std::string((1 << 20) - 10, '\n'));
    CustomEvents::SendLevelEvent(1);
    EXPECT_THAT(game.TakeEvents(), ElementsAre("no_loop_level_started 1"));
    EXPECT_TRUE(std::filesystem::exists(game.DataFolder() + "/analytics.1.jsonl"));

    std::filesystem::remove(game.DataFolder() + "/analytics.jsonl");
    // A directory under the file's name makes every write fail, and the two sends that follow may
    // give only one warning.
    std::filesystem::create_directory(game.DataFolder() + "/analytics.jsonl");
    CustomEvents::SendLevelEvent(2);
    CustomEvents::SendLevelEvent(3);
    EXPECT_EQ(game.Warnings().size(), 1u);
}

}  // namespace
