/*
 * Runs particle systems on a simulated clock and counts the living particles at chosen moments, to
 * check emission, lifetimes, stopping and restarting.
 */
#include "engine/render/particle_system.h"

#include "support/test_game.h"

namespace {

using namespace engine;

TEST(ParticleSystemTest, EmitsOnGameTimeAndDestroysItselfWhenDone) {
    TestGame game;
    game.Add(R"({"components": {"ParticleSystem": {"duration": 1, "whenDone": "Destroy",
        "emitters": [{"burst": 5, "lifetime": 0.2}, {"rate": 10, "delay": 0.5, "lifetime": 2}]}}})");
    const Ref<ParticleSystem> system = game.Find<ParticleSystem>();
    Time::SetScale(0);
    game.RunSeconds(1);
    // No game time has passed, so the burst outlives its 0.2 s and the delayed emitter has not
    // begun.
    EXPECT_EQ(system->ParticleCount(), 5);

    Time::SetScale(1);
    game.RunSeconds(0.4f);
    EXPECT_EQ(system->ParticleCount(), 0);
    game.RunSeconds(1.6f);
    // At 2 s of game time the second emitter has run from 0.5 to 1.5 s, 10 particles in all, and
    // the oldest lives until 2.5 s.
    EXPECT_EQ(system->ParticleCount(), 10);
    game.RunSeconds(1.6f);
    EXPECT_FALSE(system);
}

TEST(ParticleSystemTest, PlayAndStopReachTheSystemsBelowAndAPooledOneStartsAfresh) {
    TestGame game;
    game.Add(
        R"({"name": "Fire", "components": {"ParticleSystem": {"emitters": [{"burst": 3}]}}, "children": [{"name": "Smoke",
        "components": {"ParticleSystem": {"playOnEnable": false, "looping": true, "emitters": [{"rate": 20}]}}}]})");
    const Ref<ParticleSystem> fire = game.Find<ParticleSystem>("Fire"), smoke = game.Find<ParticleSystem>("Fire/Smoke");
    game.RunFrames();
    game.Object("Fire").SetActive(false);
    game.Object("Fire").SetActive(true);
    game.RunFrames();
    // Three and not six: switching the object off and on drops the first burst.
    EXPECT_EQ(fire->ParticleCount(), 3);
    EXPECT_FALSE(smoke->IsPlaying());

    fire->Play();
    game.RunSeconds(3);
    fire->Stop();
    // Stopping ends emission, but the particles already out live on, and the system counts as
    // playing until they are gone.
    EXPECT_NEAR(smoke->ParticleCount(), 20, 1);
    game.RunSeconds(1.1f);
    EXPECT_FALSE(smoke->IsPlaying());
}

}  // namespace
