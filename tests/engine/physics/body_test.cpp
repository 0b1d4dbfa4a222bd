/*
 * Drops, pushes and moves bodies in small worlds and checks where they end up and which contacts
 * were reported. `Witness` turns physics callbacks into a list of words that tests compare as a
 * whole, so a missing or doubled event shows. Expected speeds and heights follow from masses,
 * sizes and a physics step of 0.02 seconds. Several tests let things settle first and only then
 * change a layer, a component or a position, since that is where stale physics state would show.
 */
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/test_game.h"

using namespace engine;

namespace {

// The top of the floor lies at height 0, so a resting unit cube has its centre at 0.5.
constexpr const char* kFloor =
    R"({"name": "Floor", "components": {"BoxCollider": {"size": [200, 1, 200], "center": [0, -0.5, 0]}}})";

struct Witness : Component {
    void OnTriggerEntered(Collider& other) override { seen.push_back("enter " + other.Object().Name()); }
    void OnTriggerExited(Collider& other) override { seen.push_back("exit " + other.Object().Name()); }
    void OnContactBegan(const Contact& contact) override {
        seen.push_back("touch " + contact.Object().Name());
        // Copied, so that a test can read the contact after the callback has ended.
        last = contact;
        // Destroys the object from inside its own contact callback, and only after the contact has
        // been recorded.
        if (fragile) Object().Destroy();
    }
    void OnContactEnded(const Contact& contact) override { seen.push_back("leave " + contact.Object().Name()); }

    std::vector<std::string> seen;
    Contact last;
    bool fragile = false;
};

using testing::ElementsAre;

TEST(RigidBodies, FallComeToRestAndWakeWhenTheirSupportGoes) {
    TestGame game;
    game.Add(kFloor);
    // The body has no collider of its own: the two legs are children, one a box and one a mesh,
    // and must move as one with it.
    game.Add(R"({"name": "Table", "position": [0, 5, 0], "components": {"RigidBody": {}}, "children": [
        {"position": [-1, 0, 0], "components": {"BoxCollider": {}}},
        {"position": [1, 0, 0], "components": {"MeshCollider": {"mesh": {"solids": [{"box": [1, 1, 1]}]}}}}]})");
    SceneObject& table = game.Object("Table");
    const Witness& witness = table.Add<Witness>();

    // Falling asleep matters here, because the second half needs a body that is no longer being
    // simulated.
    ASSERT_TRUE(game.RunUntil([&] { return table.Get<RigidBody>()->IsSleeping(); }, 4));
    EXPECT_THAT(table.Position(), IsNear(Vec3(0, 0.5f, 0), 0.1f));
    EXPECT_EQ(witness.seen.at(0), "touch Floor");
    // The normal points from the floor towards the object that receives the callback.
    EXPECT_THAT(witness.last.normal, IsNear(Vec3::Up(), 0.05f));

    // Nothing touches the sleeping table, so it falls only if losing its support wakes it.
    game.Object("Floor").Destroy();
    game.RunSeconds(1);
    EXPECT_LT(table.Position().y, -3);
}

TEST(RigidBodies, LeaveTheirCollidersStandingWhenSwitchedOffOrRemoved) {
    TestGame game;
    game.Add(kFloor);
    game.Add(R"([{"name": "Table", "position": [0, 5, 0], "components": {"RigidBody": {}}, "children": [
        {"position": [-1, 0, 0], "components": {"BoxCollider": {}}},
        {"position": [1, 0, 0], "components": {"BoxCollider": {}}}]},
        {"name": "Ball", "position": [1, 7, 0], "components": {"RigidBody": {}, "SphereCollider": {"radius": 0.2}}}])");
    SceneObject& table = game.Object("Table");
    const Ref<RigidBody> body = table.Get<RigidBody>();
    game.RunFrames(2);
    // Switching the body off stops the table in mid-air, but its legs must stay solid.
    body->SetEnabled(false);
    const float held = table.Position().y;
    game.RunSeconds(2);
    EXPECT_EQ(table.Position().y, held);
    // The leg's top is 0.5 above its centre and the ball's radius is 0.2, so the ball rests 0.7
    // higher.
    EXPECT_THAT(game.Object("Ball").Position().y, testing::FloatNear(held + 0.7f, 0.05f)) << "on the table's right leg";

    body->SetEnabled(true);
    game.RunSeconds(0.3f);
    EXPECT_LT(table.Position().y, held - 0.1f);
    body->RemoveFromObject();
    game.RunFrames();
    const float left = table.Position().y;
    game.RunSeconds(1);
    EXPECT_EQ(table.Position().y, left);
    // The ray runs from height 9 down to 4, straight through the left leg, which must still be
    // found without a body.
    EXPECT_TRUE(Physics::Raycast({{-1, 9, 0}, -Vec3::Up()}, 5).has_value()) << "the left leg is scenery now";
}

TEST(RigidBodies, PushesChangeVelocityByTheirMode) {
    // The push is 40 and the mass 4. Force gives 40 / 4 * 0.02 = 0.2, impulse 40 / 4 = 10,
    // velocity change the full 40, and acceleration 40 * 0.02 = 0.8.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.2f},
                                                 {ForceMode::Impulse, 10},
                                                 {ForceMode::VelocityChange, 40},
                                                 {ForceMode::Acceleration, 0.8f}};
    for (const auto& [mode, speed] : cases) {
        TestGame game;
        // The quarter turn points the body's own z axis along world x, so a push that ignored the
        // rotation would show up in z.
        game.Add(
            R"({"rotation": [0, 90, 0], "components": {"RigidBody": {"mass": 4, "useGravity": false}, "BoxCollider": {}}})");
        const Ref<RigidBody> body = game.Find<RigidBody>();
        body->AddRelativeForce({0, 0, 40}, mode);
        game.RunSeconds(1);
        EXPECT_THAT(body->Velocity(), IsNear(Vec3(speed, 0, 0), 1e-3f));
        EXPECT_NEAR(body->Object().Position().x, speed, speed * 0.05f);
    }
}

TEST(RigidBodies, OffCenterPushesSpinAndExplosionsFadeWithDistance) {
    TestGame game;
    game.Add(R"([{"name": "Near", "position": [1.5, 0, 0], "components": {"RigidBody": {}, "BoxCollider": {}}},
                 {"name": "Far", "position": [5, 0, 0], "components": {"RigidBody": {}, "BoxCollider": {}}},
                 {"name": "Held", "position": [-1, 0, 0], "components": {"RigidBody": {"kinematic": true}, "BoxCollider": {}}}])");
    for (const Ref<RigidBody>& body : FindAllInScene<RigidBody>())
        body->AddExplosionForce(10, {}, 4, 2, ForceMode::Impulse);

    // The near face is 1 from the centre, so 1 - 1 / 4 of the strength is left: 7.5. The direction
    // is taken from a point 2 lower, giving (1.5, 2) / 2.5 = (0.6, 0.8).
    EXPECT_THAT(game.Find<RigidBody>("Near")->Velocity(), IsNear(Vec3(0.6f, 0.8f, 0) * 7.5f, 0.01f));
    EXPECT_EQ(game.Find<RigidBody>("Held")->Velocity(), Vec3());
    const Ref<RigidBody> far = game.Find<RigidBody>("Far");
    // The near face of this box is at 4.5, beyond the radius of 4.
    EXPECT_EQ(far->Velocity(), Vec3());

    // The point lies half a unit above the centre, so the push turns the box as well as moving it.
    far->AddForceAtPosition({0, 0, 1}, {5, 0.5f, 0}, ForceMode::Impulse);
    game.RunFrames(6);
    EXPECT_GT(far->Object().Up().z, 0.1f) << "a push at the top tips the top away";
}

TEST(RigidBodies, AreDrawnBetweenStepsAndFollowWhoeverMovesTheirObject) {
    TestGame game({.framesPerSecond = 144});
    game.Add(R"({"components": {"RigidBody": {"useGravity": false}}})");
    const Ref<RigidBody> body = game.Find<RigidBody>();
    // At 144 frames a second, 1.44 makes 0.01 per frame. Physics steps come less often than
    // frames, so without drawing in between some frames would show no movement and others a jump.
    body->SetVelocity({1.44f, 0, 0});
    game.RunFrames(10);
    for (int frame = 0; frame < 10; ++frame) {
        const float before = body->Object().Position().x;
        game.RunFrames();
        EXPECT_NEAR(body->Object().Position().x - before, 0.01f, 1e-4f);
    }

    // Moving the object must carry the body along and not be undone by the next step. The velocity
    // survives, so a second later x is 1.44.
    body->Object().SetPosition({0, 7, 0});
    game.RunSeconds(1);
    EXPECT_THAT(body->Object().Position(), IsNear(Vec3(1.44f, 7, 0), 0.05f));
}

TEST(RigidBodies, AFastBulletHitsWhatIsThinOrRoundWhereverItStarts) {
    for (const char* target : {R"("BoxCollider": {"size": [2, 2, 0.02]})", R"("CharacterCapsule": {"radius": 0.3})",
                               R"("MeshCollider": {"mesh": {"solids": [{"panel": [2, 2]}]}})"}) {
        TestGame game;
        // The target stands 0.2 to the side, so the bullet meets the round capsule off its centre.
        game.Add(fmt::format(R"({{"name": "Target", "position": [0.2, 0, 20], "components": {{{}}}}})", target));
        const Witness& witness = game.Object("Target").Add<Witness>();
        constexpr int kShots = 7;
        // A bullet covers 2 units in one step, far more than the thin box is deep. Starts from 0
        // to 1.86 spread the shots over such a step, so a hit can't depend on where the steps
        // happen to fall.
        for (int shot = 0; shot < kShots; ++shot) {
            game.Add(fmt::format(R"({{"name": "Bullet", "position": [0, 0, {}], "components": {{
                "RigidBody": {{"useGravity": false}}, "SphereCollider": {{"radius": 0.03}}}}}})",
                                 shot * 0.31f));
            // The bullet ends at its first contact, which the check below uses as proof of a hit
            // and which leaves the name free for the next shot.
            game.Object("Bullet").Add<Witness>().fragile = true;
            game.Find<RigidBody>()->SetVelocity({0, 0, 100});
            game.RunSeconds(0.3f);
            ASSERT_FALSE(FindObject("Bullet")) << target;
        }
        // Exactly one touch for each shot, with no repeats.
        EXPECT_EQ(witness.seen, std::vector<std::string>(kShots, "touch Bullet"));
        // The full 100 shows that the speed is taken from before the impact slowed the bullet.
        EXPECT_THAT(witness.last.relativeVelocity, IsNear(Vec3(0, 0, 100), 0.1f));
    }
}

TEST(RigidBodies, PassThroughWhatTheirLayerOrAnIgnoredPairRulesOut) {
    TestGame game;
    game.Add(R"([
        {"name": "Shelf", "layer": "Player", "components": {"BoxCollider": {"size": [20, 1, 20]}}},
        {"name": "Crate", "position": [0, 1, 0], "components": {"RigidBody": {}, "BoxCollider": {}}},
        {"name": "Dying", "position": [2, 1, 0], "components": {"RigidBody": {}, "BoxCollider": {}}},
        {"name": "Dropped", "position": [4, 1, 0], "components": {"RigidBody": {}, "BoxCollider": {}}}])");
    // Lets the boxes settle on the shelf first, so the changes below must undo contacts that
    // already exist.
    game.RunFrames(5);
    game.Object("Dying").SetLayer(LayerNamed("DeadBodies"));
    Physics::IgnoreCollision(*game.Find<Collider>("Dropped"), *game.Find<Collider>("Shelf"));
    game.RunSeconds(1);

    EXPECT_GT(game.Object("Crate").Position().y, 0.9f);
    EXPECT_LT(game.Object("Dying").Position().y, -2);
    EXPECT_LT(game.Object("Dropped").Position().y, -2);
}

TEST(RigidBodies, FindSceneryWhereItWentWhileNoBodyCouldMeetIt) {
    TestGame game;
    game.Add(R"([
        {"name": "Ledge", "position": [10, 0, 0], "components": {"BoxCollider": {"size": [2, 1, 2]}}},
        {"name": "Corpse", "layer": "DeadBodies", "position": [10, 1, 0], "components": {"RigidBody": {}, "BoxCollider": {}}},
        {"name": "Shelf", "layer": "Hitbox", "components": {"BoxCollider": {"size": [2, 1, 2]}}}])");
    game.RunFrames(5);
    // Moves the shelf in steps to z = 20 while the only body around is on a layer that doesn't
    // meet it.
    for (int step = 1; step <= 4; ++step) {
        game.Object("Shelf").SetPosition({0, 0, 5.0f * static_cast<float>(step)});
        game.RunFrames(2);
    }
    game.Add(R"([
        {"name": "Caught", "layer": "Projectile", "position": [0, 2, 20], "components": {"RigidBody": {}, "SphereCollider": {"radius": 0.2}}},
        {"name": "Missed", "layer": "Projectile", "position": [0, 2, 0], "components": {"RigidBody": {}, "SphereCollider": {"radius": 0.2}}}])");
    game.RunSeconds(1);

    // Caught lies on the shelf's new place, 0.5 + 0.2 above its centre. Missed falls through the
    // old one, where nothing may be left behind.
    EXPECT_THAT(game.Object("Caught").Position().y, testing::FloatNear(0.7f, 0.05f));
    EXPECT_LT(game.Object("Missed").Position().y, -2);
    EXPECT_THAT(game.Object("Corpse").Position().y, testing::FloatNear(1, 0.05f));
}

TEST(PhysicsTriggers, ReportBodiesMovedByTheirTransformAndOnlyTrueOverlaps) {
    for (const char* visitor :
         {R"("RigidBody": {"kinematic": true}, "SphereCollider": {})", R"("CharacterCapsule": {})"}) {
        TestGame game;
        game.Add(kFloor);
        game.Add(R"({"name": "Zone", "components": {"SphereCollider": {"radius": 2, "isTrigger": true}}})");
        game.Add(fmt::format(R"({{"name": "Visitor", "position": [9, 0, 0], "components": {{{}}}}})", visitor));
        const Witness& zone = game.Object("Zone").Add<Witness>();
        const Witness& guest = game.Object("Visitor").Add<Witness>();
        const auto moveTo = [&](Vec3 place) {
            game.Object("Visitor").SetPosition(place);
            game.RunFrames(4);
        };

        // The centres are 2.2 apart on each axis but about 3.1 in a straight line, which is why
        // only the bounds meet.
        moveTo({2.2f, 0, 2.2f});
        EXPECT_THAT(zone.seen, ElementsAre()) << "only their bounds overlap";
        moveTo({1, 0, 0});
        // Moving about inside the zone must not report a second entry.
        moveTo({0, 0, 0});
        moveTo({9, 0, 0});
        EXPECT_THAT(zone.seen, ElementsAre("enter Visitor", "exit Visitor"));
        EXPECT_THAT(guest.seen, ElementsAre("enter Zone", "exit Zone"));
    }
}

}  // namespace
