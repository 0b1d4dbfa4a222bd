/*
 * Casts rays and balls, and overlaps spheres, against small scenes and checks which collider
 * answers, where, and with what normal or triangle. Most scenes put a target 10 ahead of the
 * origin and shoot kAhead at it, so the expected distances follow from the shape's size, offset
 * and scale. Between a change to an object and the next query often no frame is run, so queries
 * must pick up changes themselves.
 */
#include <functional>

#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "support/test_game.h"

using namespace engine;

namespace {

const Ray kAhead({0, 0, 0}, Vec3::Forward());

// The target's centre is at z = 10. Text in more goes after the components, so it has to begin
// with a comma.
std::string Target(std::string_view components, std::string_view more = "") {
    return fmt::format(R"({{"name": "Target", "position": [0, 0, 10], "components": {{{}}} {}}})", components, more);
}

TEST(PhysicsQuery, CastsMeetEveryShapeAtItsSurface) {
    struct Case {
        const char *components, *more;
        float distance;
    };
    // Distances are 10 less the half depth, after scaling. In the second case the turn points
    // local x at the eye: the centre comes 1 * 2 nearer, to 8, and half the length, 2 * 2, leaves
    // 4. The third box has no size and takes the mesh's bounds: 10 + 3 - 1 = 12. The sphere grows
    // by its largest scale, 3, and so is met at 7.
    const Case cases[] = {
        {R"("BoxCollider": {"size": [400, 400, 2]})", "", 9},
        {R"("BoxCollider": {"size": [4, 1, 1], "center": [1, 0, 0]})", R"(, "rotation": [0, 90, 0], "scale": 2)", 4},
        {R"("MeshRenderer": {"mesh": {"solids": [{"box": [1, 1, 2], "at": [0, 0, 3]}]}}, "BoxCollider": {})", "", 12},
        {R"("SphereCollider": {"radius": 1})", R"(, "scale": [1, 3, 1])", 7},
        {R"("CapsuleCollider": {"radius": 0.5, "height": 4})", "", 9.5},
        {R"("CapsuleCollider": {"radius": 0.5, "height": 4, "axis": "Z"})", "", 8},
        {R"("MeshCollider": {"mesh": {"solids": [{"box": [3, 1, 1]}]}, "convex": true})", R"(, "scale": 2)", 9},
        {R"("MeshCollider": {"mesh": {"solids": [{"box": [3, 1, 1]}]}})", R"(, "scale": [1, 1, 4])", 8},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.components);
        TestGame game;
        game.Add(Target(shape.components, shape.more));

        const auto hit = Physics::Raycast(kAhead);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->Object().Name(), "Target");
        EXPECT_THAT(hit->point, IsNear(Vec3(0, 0, shape.distance), 0.01f));
        EXPECT_THAT(hit->normal, IsNear(Vec3(0, 0, -1), 0.01f));
        // A line that ends 5 cm short of the surface must miss, so the shape reaches no nearer
        // than expected.
        EXPECT_FALSE(Physics::Linecast({}, {0, 0, shape.distance - 0.05f}));
        EXPECT_FALSE(Physics::Raycast({{}, -Vec3::Forward()}));

        // The distance is how far the ball's centre travels, so it stops one radius before the
        // surface.
        const auto ballHit = Physics::SphereCast(kAhead, 0.25f);
        ASSERT_TRUE(ballHit);
        EXPECT_NEAR(ballHit->distance, shape.distance - 0.25f, 0.02f);
        EXPECT_EQ(Physics::OverlapSphere({}, shape.distance + 0.05f).size(), 1u);
        EXPECT_EQ(Physics::OverlapSphere({}, shape.distance - 0.05f).size(), 0u);
    }
}

TEST(PhysicsQuery, CastsGoByMaskAndTriggerOptionAndLeaveTheSolidTheyStartIn) {
    TestGame game;
    game.Add(R"([
        {"name": "Around", "components": {"CapsuleCollider": {}}},
        {"name": "Hidden", "layer": "IgnoreRays", "position": [0, 0, 2], "components": {"BoxCollider": {}}},
        {"name": "Zone", "position": [0, 0, 4], "components": {"BoxCollider": {"isTrigger": true}}},
        {"name": "Wall", "position": [0, 0, 6], "components": {"BoxCollider": {}}},
        {"name": "Foe", "layer": "Hitbox", "position": [0, 0, 8], "components": {"BoxCollider": {}}}])");
    const auto nameHit = [](LayerMask layers, Triggers triggers) {
        // The hit is used without a check, so each combination asked for below has to meet
        // something.
        return Physics::Raycast(kAhead, Physics::kUnlimited, layers, triggers)->Object().Name();
    };

    // Objects stand at 2, 4, 6 and 8, so each filter that drops the nearest one shows the next.
    // The capsule around the origin never answers, since the casts start inside it.
    EXPECT_EQ(nameHit(LayerMask::All(), Triggers::Include), "Hidden");
    EXPECT_EQ(nameHit(Physics::kDefaultLayers, Triggers::Include), "Zone");
    EXPECT_EQ(nameHit(Physics::kDefaultLayers, Triggers::Ignore), "Wall");
    EXPECT_EQ(nameHit(LayerMask::Of(LayerNamed("Hitbox")), Triggers::Ignore), "Foe");
    // Without further arguments a cast uses the default layers and meets triggers: it passes
    // Hidden and stops at Zone.
    EXPECT_EQ(Physics::SphereCast(kAhead, 0.1f)->Object().Name(), "Zone");
}

TEST(PhysicsQuery, CollidersFollowTheirBonesAtOnceAndVanishAtScaleZero) {
    TestGame game;
    game.Add(R"({"name": "Hips", "position": [0, 0, 5], "components": {"RigidBody": {"kinematic": true}},
                 "children": [{"name": "Head", "position": [0, 1, 0], "components": {"SphereCollider": {}}}]})");
    SceneObject& hips = game.Object("Hips");
    // The head is still 1 above the ray, and its sphere doesn't reach down to it.
    EXPECT_FALSE(Physics::Raycast(kAhead));

    // Pitching the hips by 90 degrees swings the head from above them to 1 beyond, at z = 6; its
    // radius of 0.5 gives 5.5.
    hips.SetLocalEulerAngles({90, 0, 0});
    ASSERT_TRUE(Physics::Raycast(kAhead));
    EXPECT_NEAR(Physics::Raycast(kAhead)->distance, 5.5f, 1e-3f);
    // The body sits on the parent, so a collider must find it up the hierarchy.
    EXPECT_TRUE(Physics::Raycast(kAhead)->Body());

    hips.SetLocalScale({});
    // Frames run at scale zero, so the collider must also survive simulation in that state and
    // come back as soon as the scale does.
    game.RunFrames(3);
    EXPECT_FALSE(Physics::Raycast(kAhead));
    hips.SetLocalScale(Vec3::One());
    EXPECT_TRUE(Physics::Raycast(kAhead));
    hips.SetActive(false);
    EXPECT_FALSE(Physics::Raycast(kAhead));
}

TEST(PhysicsQuery, EachCastSeesWhatChangedSinceTheLastWithoutAFrameBetween) {
    struct Case {
        const char* change;
        std::function<void(SceneObject&)> make;
        float distance;  ///< Of the hit after it; zero for none.
    };
    // The sphere starts with radius 1 at z = 10, so it is first met at 9. A radius of 3 gives 7,
    // and a centre shifted by 2 gives 11.
    const Case cases[] = {
        {"moved",
         [](SceneObject& target) {
             target.SetPosition({0, 0, 20});
         },
         19},
        {"on another layer", [](SceneObject& target) { target.SetLayer(LayerNamed("IgnoreRays")); }, 0},
        {"resized", [](SceneObject& target) { target.Get<SphereCollider>()->SetRadius(3); }, 7},
        {"moved off its centre",
         [](SceneObject& target) {
             target.Get<SphereCollider>()->SetCenter({0, 0, 2});
         },
         11},
        {"made a trigger", [](SceneObject& target) { target.Get<SphereCollider>()->SetTrigger(true); }, 0},
        {"switched off", [](SceneObject& target) { target.Get<SphereCollider>()->SetEnabled(false); }, 0},
    };
    for (const Case& change : cases) {
        SCOPED_TRACE(change.change);
        TestGame game;
        game.Add(Target(R"("SphereCollider": {"radius": 1})"));
        SceneObject& target = game.Object("Target");
        // This cast has to come before the change: it makes the query take in the old state, which
        // a later one could wrongly go on using.
        ASSERT_NEAR(Physics::Raycast(kAhead)->distance, 9, 1e-3f);

        change.make(target);
        // Triggers are ignored here, which is why the sphere made a trigger counts as no hit.
        const auto hit = Physics::Raycast(kAhead, Physics::kUnlimited, Physics::kDefaultLayers, Triggers::Ignore);
        ASSERT_EQ(hit.has_value(), change.distance > 0);
        if (hit) {
            EXPECT_NEAR(hit->distance, change.distance, 1e-3f);
        }
    }
}

TEST(PhysicsQuery, ConcaveMeshesAndTerrainNameTheTriangleHit) {
    TestGame game;
    game.Add(Target(R"("MeshCollider": {"mesh": {"solids": [{"box": [1, 1, 1], "at": [-2, 0, 0]},
                                                           {"box": [1, 1, 1], "at": [2, 0, 0], "material": 1}]}})"));
    game.Add(R"({"position": [100, 0, 0], "components": {
        "Terrain": {"size": [10, 10, 10], "heights": [[0, 1], [0, 1]]}, "TerrainCollider": {}}})");
    const Ref<Mesh> mesh = game.Find<MeshCollider>()->SharedMesh();

    // The ray passes between the two boxes; a convex hull around both would stop it.
    EXPECT_FALSE(Physics::Raycast(kAhead));
    EXPECT_EQ(mesh->SubMeshOfTriangle(Physics::Raycast({{-2, 0.1f, 0}, Vec3::Forward()})->triangle), 0);
    EXPECT_EQ(mesh->SubMeshOfTriangle(Physics::Raycast({{2, 0.1f, 0}, Vec3::Forward()})->triangle), 1);

    // Heights rise along x from 0 to 10 over 10 metres, so at x = 103 the ground is 3 high and its
    // normal leans back by 45 degrees.
    const auto slope = Physics::Raycast({{103, 50, 4}, -Vec3::Up()});
    ASSERT_TRUE(slope);
    EXPECT_NEAR(slope->point.y, 3, 0.01f);
    EXPECT_THAT(slope->normal, IsNear(Vec3(-1, 1, 0).Normalized(), 0.01f));
}

}  // namespace
