/*
 * Plays two cut scenes in a simulated game. The level-start event sets one extra on his run of
 * animations, and the intro scene hands over to another by itself. The tests step time on and read
 * the animator, the sound source and the active scene.
 */
#include "level/feedback/cutscenes.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "foundation/shell/event_manager.h"
#include "support/test_game.h"

using engine::Vec3;

namespace {

TEST(PanicCutscene, PlaysItsSequenceWhenTheLevelStarts) {
    TestGame game;
    game.Add(R"({"template": "enemies/bystander"})");
    const engine::SceneObject& extra = game.Find<PanicCutscene>()->Object();
    const auto state = [&] { return extra.Get<engine::Animator>()->CurrentStateName(); };
    game.RunSeconds(2);
    EXPECT_EQ(state(), "Idle");

    EventManager::StartLevel();
    // Each state must follow the last within 4 seconds, in this order.
    for (const std::string_view next : {"Run", "Fall", "Stand Up", "Scare"}) {
        ASSERT_TRUE(game.RunUntil([&] { return state() == next; }, 4)) << next;
    }
    game.RunSeconds(1);
    EXPECT_NEAR(extra.Position().y, 0, 0.02f) << "he has fallen off his deck";
    EXPECT_NEAR(extra.EulerAngles().y, 90 + 70 + 180, 1);
}

TEST(CutScene1, TakesOffAndHandsOverOnTimeAtAnyFrameRate) {
    // Anything stepped per frame rather than per second would come out four times as large at 120
    // as at 30.
    for (const int framesPerSecond : {30, 120}) {
        TestGame game({.framesPerSecond = framesPerSecond});
        game.OpenScene("Intro");
        const engine::Ref<engine::AudioSource> rotor = game.Find<CutScene1>()->Audio;
        const float pitch = rotor->Pitch();

        game.RunSeconds(7.2f);
        ASSERT_EQ(engine::Scenes::ActiveName(), "Intro");
        EXPECT_NEAR(rotor->Pitch() - pitch, 0.5f, 0.001f);
        EXPECT_GT(rotor->Object().Position().y, 10);
        // The rest of its 7.3 s, and the fade.
        EXPECT_TRUE(game.RunUntil([] { return engine::Scenes::ActiveName() != "Intro"; }, 0.7f));
    }
}

}  // namespace
