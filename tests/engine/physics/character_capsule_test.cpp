/*
 * Walks a capsule over floors, into walls, under a ceiling and up steps and ramps, and checks
 * where it ends and what it reports. The fixture sets it on a floor whose top is at y = 0, and
 * Walk moves it once a frame.
 */
#include "engine/physics/character_capsule.h"

#include "support/test_game.h"

using namespace engine;

namespace {

// The gap the capsule keeps from what it touches: standing on the floor, its feet are at y = 0.08.
constexpr float kSkin = 0.08f;

class Capsule : public testing::Test {
protected:
    Capsule() {
        game.Add(R"([{"components": {"BoxCollider": {"size": [60, 1, 400], "center": [0, -0.5, 100]}}},
                     {"position": [0, 0.08, 0], "components": {"CharacterCapsule": {"radius": 0.3, "height": 1.8, "center": [0, 0.9, 0]}}}])");
        capsule = game.Find<CharacterCapsule>();
    }

    /// As the player walks: pressed hard against the ground.
    CollisionFlags Walk(Vec3 velocity, int frames) {
        // Only the last move's flags are returned. The metre downwards is per move, not per
        // second, so the capsule meets the ground in every frame.
        CollisionFlags flags;
        for (int i = 0; i < frames; ++i) {
            game.RunFrames();
            flags = capsule->Move(velocity * Time::Delta() - Vec3::Up());
        }
        return flags;
    }

    Vec3 Position() const { return capsule->Object().Position(); }

    TestGame game;
    Ref<CharacterCapsule> capsule;
};

TEST_F(Capsule, CrossesALargeFloorEvenlyAndStandsStill) {
    Walk({}, 2);
    for (int frame = 0; frame < 600; ++frame) {
        ASSERT_TRUE(Walk({0.5f, 0, 6}, 1).below);
        ASSERT_THAT(capsule->Velocity(), IsNear(Vec3(0.5f, 0, 6), 0.02f)) << "frame " << frame;
    }
    Walk({}, 2);
    EXPECT_EQ(capsule->Velocity(), Vec3());
    EXPECT_NEAR(Position().y, kSkin, 0.01f);
}

TEST_F(Capsule, SlidesAlongAWallAndReportsItAndTheCeiling) {
    game.Add(R"([{"position": [0, 1, 2.5], "components": {"BoxCollider": {"size": [40, 2, 1]}}},
                 {"position": [0, 3, 0], "components": {"BoxCollider": {"size": [40, 1, 40]}}}])");
    EventCounter hits(capsule->onHit);
    EXPECT_TRUE(Walk({3, 0, 3}, 120).sides);
    // Two seconds at 3 m/s give x = 6. The wall's face is at z = 2, less the radius 0.3 and the
    // skin: 1.62.
    EXPECT_THAT(Position(), IsNear(Vec3(6, kSkin, 1.7f - kSkin), 0.1f));
    // More than one hit a frame, as floor and wall both count.
    EXPECT_GT(hits.Count(), 120);

    EXPECT_TRUE(capsule->Move({0, 5, 0}).above);
    EXPECT_FALSE(capsule->IsGrounded());
    // The ceiling's underside is at 2.5; less the height 1.8 and the skin, the feet stop at 0.62.
    EXPECT_NEAR(Position().y, 0.7f - kSkin, 0.01f);
}

TEST_F(Capsule, ClimbsLowStepsAndGentleSlopesOnly) {
    // The upright blocks have their tops at 0.25 and 0.5. The tilted ones are placed so that their
    // upper face comes out of the floor at z = 2, rising at 30 and 60 degrees.
    const std::pair<const char*, bool> cases[] = {
        {R"("position": [0, -4.75, 7])", true},
        {R"("position": [0, -4.5, 7])", false},
        {R"("position": [0, -4.33, 4.5], "rotation": [-30, 0, 0])", true},
        {R"("position": [0, -2.5, 6.33], "rotation": [-60, 0, 0])", false},
    };
    for (const auto& [placing, climbs] : cases) {
        game.Add(fmt::format(R"({{"name": "Block", {}, "components": {{"BoxCollider": {{"size": 10}}}}}})", placing));
        capsule->Object().SetPosition({0, kSkin, 0});
        Walk({0, 0, 3}, 90);
        EXPECT_EQ(Position().z > 3.5f && Position().y > 0.3f, climbs) << placing << testing::PrintToString(Position());
        EXPECT_EQ(Position().y < 0.2f, !climbs) << placing;
        game.Object("Block").Destroy();
        game.RunFrames();
    }
}

}  // namespace
