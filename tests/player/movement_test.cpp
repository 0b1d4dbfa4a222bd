/*
 * Checks how the player moves and how the camera reacts. The Range tests hold keys for set times
 * and then read position, stamina, capsule height, field of view and the effects of death. The
 * CameraMotion tests build a bare player whose camera hangs on springs, push it with damage,
 * explosions or queued forces and measure how far it strays. Forces act over several frames, so
 * the game has to run between a push and its measurement.
 */
#include "engine/audio/audio_listener.h"
#include "engine/physics/character_capsule.h"
#include "engine/render/camera.h"
#include "player/control/camera_physics_handler.h"
#include "player/control/player_camera.h"
#include "range.h"

using engine::Vec3;

namespace {

TEST_F(Range, WalkingMovesTheCapsuleAndCountsSteps) {
    int steps = 0;
    player->MoveCycleEnded.AddListener(&game, [&] { ++steps; });
    game.Input().KeyDown(Key::S);
    game.RunSeconds(2);
    EXPECT_NEAR(player->Object().Position().z, -5, 0.1f);
    EXPECT_TRUE(player->Walk.Active());
    EXPECT_EQ(steps, 3) << "at 1.2 m a step, after a slow start";

    player->ViewLocked.Set(true);
    game.RunFrames(3);
    // S is still held, so it is the lock that stops the walk. The vertical part is left out of the
    // comparison.
    EXPECT_EQ(player->Velocity.Get().WithY(0), Vec3());
    EXPECT_FALSE(player->Walk.Active());
}

TEST_F(Range, RunningAndJumpingCostStaminaWhichComesBackAfterAPause) {
    game.Input().KeyDown(Key::W);
    Hold(Key::LeftShift, 2);
    EXPECT_NEAR(player->Stamina.Get(), 76, 0.5f);
    int impacts = 0;
    player->FallImpact.AddListener(&game, [&] { ++impacts; });
    Hold(Key::Space);
    EXPECT_FALSE(player->Jump.Active()) << "a jump must end, or its spread would stay for good";
    EXPECT_EQ(impacts, 0) << "but the feet never left the ground";
    game.Input().KeyUp(Key::W);
    // The jump took 10 from the 76 left by the run. At 2.9 seconds the recovery has not begun; one
    // second more and it is well under way.
    game.RunSeconds(2.9f);
    EXPECT_NEAR(player->Stamina.Get(), 66, 0.5f);
    game.RunSeconds(1);
    EXPECT_NEAR(player->Stamina.Get(), 90.5f, 1.5f);

    player->Stamina.Set(14.9f);
    EXPECT_FALSE(player->Run.TryStart());
}

TEST_F(Range, ARunEndsWhenTheRunKeyIsLetGoNotWhileItIsUp) {
    game.Input().KeyDown(Key::W);
    game.RunSeconds(0.2f);
    // A run started by code with the key up goes on, so a key that is merely up does not end it;
    // the release further down does.
    ASSERT_TRUE(player->Run.TryStart());
    game.RunSeconds(0.5f);
    EXPECT_TRUE(player->Run.Active()) << "started by other code, with the key up all along";

    player->Run.ForceStop();
    game.Input().KeyDown(Key::LeftShift);
    game.RunFrames(2);
    EXPECT_TRUE(player->Run.Active());
    game.Input().KeyUp(Key::LeftShift);
    game.RunFrames();
    EXPECT_FALSE(player->Run.Active());
}

TEST_F(Range, StandingUpNeedsTimeAndHeadRoom) {
    const auto capsule = player->Object().Get<engine::CharacterCapsule>();
    const float standing = capsule->Height();
    Hold(Key::C);
    EXPECT_LT(capsule->Height(), standing);
    EXPECT_FALSE(player->Crouch.TryStop());

    game.Add(R"({"name": "Ceiling", "position": [0, 1.7, 0], "components": {"BoxCollider": {"size": [3, 0.2, 3]}}})");
    // Waits out the delay that refused the first attempt, so only the ceiling, whose underside is
    // at 1.7 - 0.1 = 1.6, can refuse this one.
    game.RunSeconds(0.4f);
    EXPECT_FALSE(player->Crouch.TryStop());
    Hold(Key::Z);
    EXPECT_TRUE(player->Prone.Active());
    EXPECT_FALSE(player->Crouch.Active());

    game.Object("Ceiling").Destroy();
    game.RunSeconds(0.4f);
    Hold(Key::Space);
    EXPECT_EQ(capsule->Height(), standing);
}

TEST_F(Range, AimingNarrowsTheViewAtASteadyPace) {
    const auto camera = player->Camera()->WorldCamera();
    const float idle = camera->FieldOfView();
    game.Input().KeyDown(Key::MouseRight);
    game.RunSeconds(0.1f);
    // A reading partway, about 9 degrees in 0.1 seconds, tells a steady change from a jump. The
    // end value is a horizontal angle of 24, converted because the camera keeps a vertical one.
    EXPECT_NEAR(camera->FieldOfView(), idle - 9, 2);
    game.RunSeconds(0.4f);
    EXPECT_NEAR(camera->FieldOfView(), engine::Camera::HorizontalToVerticalFieldOfView(24), 0.01f);
    game.Input().KeyUp(Key::MouseRight);
    game.RunSeconds(0.5f);
    EXPECT_EQ(camera->FieldOfView(), idle);
}

TEST_F(Range, DeathDropsTheViewAndTheHeldItemUntilTheRespawn) {
    const engine::SceneObject& view = player->Camera()->Object();
    const float eyeHeight = view.Position().y;
    // Walks away from the start, so that the position checked after the respawn cannot be that of
    // a player who stayed there.
    Hold(Key::S, 1);
    Hold(Key::K);
    game.RunSeconds(2);
    EXPECT_LT(view.Position().y, 0.5f);
    EXPECT_FALSE((*holster)[0].HasItem());
    EXPECT_LT(AlphaOf("Panels"), 0.01f);
    EXPECT_EQ(Hud<engine::Image>("Fader").GetColor().a, 1);

    game.RunSeconds(3);
    EXPECT_EQ(player->Health.Get(), 100);
    EXPECT_THAT(view.Position(), IsNear(Vec3(0, eyeHeight, 0), 0.05f));
    EXPECT_EQ(AlphaOf("Panels"), 1);
    EXPECT_EQ(Hud<engine::Image>("Fader").GetColor().a, 0);
}

class CameraMotion : public testing::Test {
protected:
    // The idle bob is switched off so that the camera rests at zero and what Excursion measures
    // comes from the force under test.
    CameraMotion() {
        game.Add(
            R"({"components": {"Player": {}, "PlayerVitals": {"m_HealthStat": {"m_InitialValue": 100}}, "PlayerAudio": {"m_PlayerVitalsAudio": {"EarRingVolumeDecrease": 0.8}}},
          "children": [{"name": "Camera", "components": {"CameraPhysicsHandler": {"m_CameraPhysicsPreset": {
            "GetHitForce": {"PosForce": 1}, "IdleState": {"Bob": {"Enabled": false}},
            "CameraShakes": {"ShakeSpringSettings": {"Position": {"Stiffness": 0.1, "Damping": 0.25}}, "ExplosionShake": {"PositionAmplitude": 0.1, "Duration": 0.3, "Speed": 20}}}}}}]})");
        game.RunFrames();
    }

    /// The farthest that the camera strays, once it has settled again.
    float Excursion() {
        float farthest = 0;
        for (int frame = 0; frame < 120; ++frame) {
            game.RunFrames();
            farthest = std::max(farthest, game.Object("**/Camera").LocalPosition().Length());
        }
        // The camera must be back at rest by now, or the next measurement in the same test would
        // start with leftover motion.
        EXPECT_THAT(game.Object("**/Camera").LocalPosition(), IsNear(Vec3(), 0.001f));
        return farthest;
    }

    TestGame game;
};

TEST_F(CameraMotion, AHitPushesInProportionOnceItIsAboveEight) {
    const auto excursionAfter = [&](float delta) {
        game.Find<Vantor::Player>()->ChangeHealth.Try({.Delta = delta, .HitDirection = Vec3::Right()});
        return Excursion();
    };
    EXPECT_EQ(excursionAfter(-8), 0);
    const float light = excursionAfter(-20);
    EXPECT_GT(light, 0.25f);
    // The push follows the whole damage and not the part above eight: 40 against 20 gives twice as
    // much, whereas 32 against 12 would give 2.7 times.
    EXPECT_NEAR(excursionAfter(-40), 2 * light, 0.05f);
}

TEST_F(CameraMotion, AnExplosionShakesAndDeafensOnlyWithinItsRadius) {
    Vantor::ShakeManager::ShakeEvent.Send({.Position = {0, 0, 10}, .Radius = 10});
    EXPECT_EQ(Excursion(), 0);
    EXPECT_EQ(engine::AudioListener::Volume(), 1);

    Vantor::ShakeManager::ShakeEvent.Send({.Position = {0, 0, 5}, .Radius = 10});
    EXPECT_GT(Excursion(), 0.1f);
    // At half the radius the blast counts 0.75, so the volume falls by 0.8 * 0.75 = 0.6 to 0.4,
    // and it is still that low after the 120 frames of Excursion.
    EXPECT_NEAR(engine::AudioListener::Volume(), 1 - 0.8f * 0.75f, 0.001f);
}

TEST_F(CameraMotion, AQueuedKickWaitsForItsTimeUnlessItIsCleared) {
    const auto handler = game.Find<Vantor::CameraPhysicsHandler>();
    const auto turned = [&] { return Angle(handler->Object().LocalRotation(), engine::Quat()); };
    handler->PlayDelayedCameraForce({0.1f, {{3, 0, 0}, 1}});
    // Drops the kick queued for 0.1 seconds. Had it stayed, the camera would have turned before
    // the check at 0.28 seconds; the second kick is due at 0.3.
    handler->ClearQueuedCamForces();
    handler->PlayDelayedCameraForce({0.3f, {{3, 0, 0}, 1}});
    game.RunSeconds(0.28f);
    EXPECT_LT(turned(), 0.1f);
    game.RunSeconds(0.12f);
    EXPECT_GT(turned(), 3);
}

}  // namespace
