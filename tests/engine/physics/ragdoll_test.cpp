/*
 * Builds a jointed figure, lets it fall and checks that it holds together, comes to rest and lands
 * the same way twice. Bodies are kinematic when built, so a test can pose or alter the figure
 * first; Topple then frees them and pushes the torso. Scale and fixed step belong to Time rather
 * than to the game object, so a test that changes them sets them back.
 */
#include "engine/physics/rigid_body.h"
#include "support/test_game.h"

using namespace engine;

namespace {

std::string Limb(std::string_view name, std::string_view position, std::string_view limits,
                 std::string_view child = "") {
    // The capsule hangs from the joint, from 0.03 above it to 0.43 below, so it overlaps the next
    // bone, which starts 0.4 down. Empty limits leave the Joint at its defaults.
    return fmt::format(R"({{"name": "{}", "position": [{}], "children": [{}], "components": {{
        "RigidBody": {{"mass": 4, "kinematic": true}}, "Joint": {{{}}},
        "CapsuleCollider": {{"center": [0, -0.2, 0], "radius": 0.09, "height": 0.46}}}}}})",
                       name, position, child, limits);
}

/// A torso with four limbs of two bones, standing on a floor.
class Ragdoll : public testing::Test {
protected:
    static void Build(TestGame& game) {
        // Equal limits of 0 on y and z lock those axes, so the joint bends like a knee, one way,
        // up to 120 degrees.
        const std::string shin = Limb("Shin", "0, -0.4, 0", R"("minAngles": [0, 0, 0], "maxAngles": [120, 0, 0])");
        game.Add(fmt::format(R"([
            {{"components": {{"BoxCollider": {{"size": [100, 1, 100], "center": [0, -0.5, 0]}}}}}},
            {{"name": "Torso", "position": [0, 0.9, 0], "children": [{}, {}, {}, {}], "components": {{
                "RigidBody": {{"mass": 25, "kinematic": true}}, "BoxCollider": {{"size": [0.45, 0.6, 0.3], "center": [0, 0.3, 0]}}}}}}])",
                             Limb("LegL", "-0.1, 0, 0", "", shin), Limb("LegR", "0.1, 0, 0", "", shin),
                             Limb("ArmL", "-0.27, 0.5, 0", "", shin), Limb("ArmR", "0.27, 0.5, 0", "", shin)));
    }

    static void Topple(TestGame& game) {
        // All bodies are freed before the push, as an impulse doesn't move a kinematic body. It
        // lands high on the torso and a little to one side, so the figure tips and twists.
        for (const Ref<RigidBody>& body : FindAllInScene<RigidBody>()) body->SetKinematic(false);
        game.Find<RigidBody>()->AddForceAtPosition({30, 40, 120}, {0.1f, 1.4f, 0}, ForceMode::Impulse);
    }

    // The step shrinks with the scale, so a slowed frame still holds about as many physics steps
    // as a normal one.
    static void SetTimeScale(float scale) {
        Time::SetScale(scale);
        Time::SetFixedStep(Time::kDefaultFixedStep * scale);
    }
};

TEST_F(Ragdoll, StaysWholeWhileTheTimeScaleJumpsAndThenSleeps) {
    TestGame game;
    Build(game);
    game.Object("Torso/ArmR").SetLocalEulerAngles({-90, 10, 0});
    Topple(game);

    for (int jump = 0; jump < 150; ++jump) {
        // Five scales against runs of one to four frames: the pairs repeat only after 20 jumps, so
        // every scale meets every run length.
        SetTimeScale(std::array{1.0f, 0.05f, 0.0f, 0.05f, 1.0f}[jump % 5]);
        game.RunFrames(1 + jump % 4);
        for (const SceneObject* limb : game.Object("Torso").Children()) {
            // The shin was built 0.4 below its parent. Drifting more than 3 cm from there means
            // that the joint is being pulled apart.
            ASSERT_THAT(limb->Child(0).LocalPosition(), IsNear(Vec3(0, -0.4f, 0), 0.03f)) << "jump " << jump;
            const float bend = SignedAngle(Vec3::Up(), limb->Child(0).LocalRotation() * Vec3::Up(), Vec3::Right());
            // The limits of 0 and 120 degrees, with 15 to spare for a soft joint.
            ASSERT_THAT(bend, testing::AllOf(testing::Gt(-15), testing::Lt(135))) << "jump " << jump;
            ASSERT_LT(limb->Get<RigidBody>()->Velocity().Length(), 12);
        }
    }
    SetTimeScale(1);
    EXPECT_TRUE(game.RunUntil([&] { return game.Find<RigidBody>()->IsSleeping(); }, 4));
    // It started at 0.9, so it has fallen, but not through the floor at 0.
    EXPECT_THAT(game.Object("Torso").Position().y, testing::AllOf(testing::Gt(0), testing::Lt(0.5f)));
}

TEST_F(Ragdoll, FallsWithoutLimbsThatAreScaledAwaySwitchedOffOrDestroyed) {
    TestGame game;
    Build(game);
    // Scaled away before the bodies are freed, while the other two limbs are lost in mid-fall.
    game.Object("Torso/ArmL").SetLocalScale({});
    Topple(game);
    game.RunFrames(3);
    game.Object("Torso/ArmR").SetActive(false);
    game.Object("Torso/LegL/Shin").Destroy();
    game.RunSeconds(2);
    EXPECT_THAT(game.Object("Torso").Position().y, testing::AllOf(testing::Gt(0), testing::Lt(0.5f)));
}

TEST_F(Ragdoll, FallsTheSameWayInEveryRun) {
    const auto landing = [] {
        TestGame game;
        Build(game);
        Topple(game);
        game.RunSeconds(2);
        return game.Object("Torso/ArmL/Shin").Position();
    };
    const Vec3 first = landing();
    // Compared without tolerance, at the end of a chain of joints, where small differences would
    // add up.
    EXPECT_EQ(landing(), first);
}

}  // namespace
