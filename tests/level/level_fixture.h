/*
 * Builds a small level with a director, two wave spots and three gunmen, and gives tests the steps
 * to start it, reach a spot and kill enemies. Build has to come first, because it sets the
 * director that the start and reach steps use.
 */
#pragma once
#include <fmt/core.h>

#include "foundation/shell/event_manager.h"
#include "level/director/game_process.h"
#include "level/director/wave_trigger.h"
#include "level/enemies/body.h"
#include "support/test_game.h"

/// A flat level with two spots, 10 and 20 m along z: gunmen A and B at the first, C at the second.
class LevelFixture : public testing::Test {
protected:
    enum class Travel { Route, Straight };

    /// `overrides` are further members of the level's "set", each after a comma.
    void Build(Travel travel, const std::string& overrides = "") {
        // Both variants stop inside the open "set" object, so the overrides can follow; the braces
        // after them close the set and then the level. Two is listed twice here, which gives a
        // route three targets against two for the straight level.
        const std::string route =
            R"("template": "level/route", "set": {"Route:Spline.points": [[0, 0, 0], [0, 0, 10], [0, 0, 20]],
            "PathFollower": {"_moveSpeed": 0.5, "_wayPoints": [{"time": 0.5, "unpauseDelay": 1}, {"point": 2}]},
            "GameProcess._targetsOfLevel": ["/One", "/Two", "/Two"])";
        const std::string straight =
            R"("template": "level/straight", "set": {"GameProcess._targetsOfLevel": ["/One", "/Two"])";
        game.Add(R"([{"name": "Level", )" + (travel == Travel::Route ? route : straight) + overrides + R"(}},
            {"name": "Floor", "components": {"BoxCollider": {"center": [0, -0.5, 0], "size": [99, 1, 99]}}},
            {"name": "One", "template": "level/spot", "position": [0, 0, 10], "set": {"WaveTrigger.Entities": ["/A", "/B"]}},
            {"name": "Two", "template": "level/spot", "position": [0, 0, 20], "rotation": [0, 30, 0], "set": {"WaveTrigger.Entities": ["/C"]}},
            {"name": "A", "template": "enemies/gunman", "position": [0, 0, 24]},
            {"name": "B", "template": "enemies/gunman", "position": [-12, 0, 18]},
            {"name": "C", "template": "enemies/gunman", "position": [3, 0, 32]}])");
        // The director can be fetched only once the level that holds it has been added.
        director = GameProcess::Instance();
        game.RunFrames(3);
    }

    void StartAndReachFirstSpot() {
        director->StartLevel();
        ReachSpot(1);
    }

    void ReachSpot(int number) {
        // A timeout fails the test but returns from this helper alone, so the caller's next lines
        // still run.
        ASSERT_TRUE(game.RunUntil([&] { return director->CurrentTargetIndex == number; }, 10));
    }

    void Kill(std::initializer_list<const char*> names) {
        // The player is passed as the one who did the damage.
        for (const char* name : names) game.Find<Body>(name)->TakeFullDamage(Player());
    }

    engine::SceneObject& Player() { return game.Object("Level/Player"); }

    TestGame game;
    engine::Ref<GameProcess> director;
    // Declared after the game, so it is made once the game exists and is gone before the game is
    // torn down.
    EventCounter wins{EventManager::onLevelWon};
};
