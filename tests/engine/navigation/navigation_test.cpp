/*
 * Walks agents over small test grounds and measures where they go, then checks the spline that
 * paths can be laid along. The fixture offers a wide floor and one walker, and `WalkTo` runs the
 * game until that walker has no path left. Most routes run along z, so the largest sideways x
 * shows whether the walker went round something or straight on. Tests add walls, ramps, obstacles
 * or other agents before they set a destination.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/navigation/spline.h"
#include "support/test_game.h"

using namespace engine;

namespace {

class Walking : public testing::Test {
protected:
    Walking() {
        // The box is 1 thick and centred at -0.5, so its top, the walking surface, lies at height
        // 0.
        game.Add(R"([{"name": "Floor", "components": {"BoxCollider": {"size": [400, 1, 400], "center": [0, -0.5, 0]}}},
                     {"name": "Walker", "components": {"NavAgent": {"speed": 5}}}])");
        agent = game.Find<NavAgent>();
    }

    /// Returns how far it strayed sideways on the way.
    float WalkTo(Vec3 destination) {
        agent->SetDestination(destination);
        float widest = 0;
        EXPECT_TRUE(game.RunUntil([&] {
            // Sampled while walking, because a walker that went round something is back near x = 0
            // when it arrives.
            widest = std::max(widest, std::abs(Position().x));
            return !agent->HasPath();
        }));
        return widest;
    }

    Vec3 Position() const { return agent->Object().Position(); }

    TestGame game;
    Ref<NavAgent> agent;
};

TEST_F(Walking, GoesRoundAWallHoweverLongAndFacesItsWay) {
    // The wall reaches from x = -15 to 15, so a walker that gets past it must have strayed more
    // than 15.
    game.Add(R"({"position": [0, 1.5, 5], "components": {"BoxCollider": {"size": [30, 3, 1]}}})");
    agent->SetDestination({0, 0, 10});
    // The path isn't ready when `SetDestination` returns, so the distance and velocity are read
    // only after a second of play.
    EXPECT_TRUE(agent->IsPathPending());
    game.RunSeconds(1);
    EXPECT_FALSE(agent->IsPathPending());
    // The way round is at least 2 * sqrt(15² + 5²), about 31.6. Less the 5 walked in the first
    // second that leaves over 26, while the straight line is only 10.
    EXPECT_GT(agent->RemainingDistance(), 25);
    EXPECT_NEAR(agent->Velocity().Length(), 5, 0.1f);
    EXPECT_LT(Angle(agent->Object().Forward(), agent->Velocity()), 5);

    EXPECT_GT(WalkTo({0, 0, 10}), 15);
    EXPECT_THAT(Position(), IsNear(Vec3(0, 0, 10), 0.15f));
    EXPECT_EQ(agent->Velocity(), Vec3());
    EXPECT_EQ(agent->RemainingDistance(), 0);
}

TEST_F(Walking, KeepsItsFeetOnARampAndGetsAsNearAsItCan) {
    // The ramp's top face passes through height 0 at z = 4 and rises at 20 degrees, which puts it
    // near 1.46 at z = 8. The second box fills z from -15 to -5.
    game.Add(
        R"([{"position": [0, 0, 4], "rotation": [-20, 0, 0], "components": {"BoxCollider": {"size": [4, 1, 12], "center": [0, -0.5, 0]}}},
                 {"position": [0, 5, -10], "components": {"BoxCollider": {"size": 10}}}])");
    WalkTo({0, 1.5f, 8});
    EXPECT_NEAR(Position().y, (Position().z - 4) * std::tan(20 * kRadiansPerDegree), 0.01f);
    EXPECT_NEAR(Position().z, 8, 0.2f);

    WalkTo({0, 0, -8});
    // The near wall stands at z = -5, and the walker stops in front of it by about its own radius.
    EXPECT_THAT(Position(), IsNear(Vec3(0, 0, -4.5f), 0.4f)) << "the destination is inside a house";
}

TEST_F(Walking, StopsResumesKeepsItsDistanceAndMayBeMoved) {
    agent->SetStoppingDistance(2);
    agent->SetDestination({0, 1.7f, 20});
    game.RunSeconds(1);
    agent->SetStopped(true);
    const Vec3 halt = Position();
    game.RunSeconds(1);
    // Compared exactly: a stopped agent may not drift at all.
    EXPECT_EQ(Position(), halt);

    agent->SetStopped(false);
    // Puts the walker beyond its destination, so it now comes from the far side and stops 2 short
    // of 20, at 22. The height of 1.7 in the destination doesn't matter.
    agent->Object().SetPosition({0, 0, 40});
    WalkTo({0, 1.7f, 20});
    EXPECT_THAT(Position(), IsNear(Vec3(0, 0, 22), 0.15f));
}

TEST_F(Walking, AvoidsAnObstacleOnlyWhileItIsThere) {
    game.Add(R"({"name": "Cart", "position": [0, 0, 5], "components": {"NavObstacle": {"size": [4, 2, 1]}}})");
    // The cart is 4 wide, so passing it takes more than 2 to the side.
    EXPECT_GT(WalkTo({0, 0, 10}), 2);
    // The way back crosses the same spot, so a cart still marked in the mesh would show as a
    // detour.
    game.Object("Cart").SetActive(false);
    EXPECT_LT(WalkTo({0, 0, 0}), 0.3f);
}

TEST_F(Walking, PassesAnotherAgentAndArrivesBesideOneOnItsDestination) {
    game.Add(R"({"name": "Other", "position": [0, 0, 5], "components": {"NavAgent": {}}})");
    EXPECT_GT(WalkTo({0, 0, 10}), 0.3f);
    WalkTo({0, 0, 5});
    // The exact place is taken, so the walk has to end nearby instead of pushing on forever.
    EXPECT_LT(Distance(Position(), {0, 0, 5}), 1.5f);
    EXPECT_EQ(game.Object("Other").Position(), Vec3(0, 0, 5));
}

TEST_F(Walking, GoesStraightWithoutAMeshAndRoundAgainWithLoadedData) {
    game.Add(R"({"position": [0, 1.5, 5], "components": {"BoxCollider": {"size": [2, 3, 1]}}})");
    // With no mesh there is nothing to plan on, and the walker passes straight through the box
    // with x at exactly 0.
    NavMesh::RemoveAllData();
    EXPECT_EQ(WalkTo({0, 0, 10}), 0);

    const Ref<NavMeshData> wide = Assets::Create<NavMeshData>();
    // The box reaches x = 1, so an agent of this radius has to swing out to about 2.6. A smaller
    // radius would stay under the limit of 2.2.
    wide->agentRadius = 1.6f;
    NavMesh::AddData(*wide);
    EXPECT_GT(WalkTo({0, 0, 0}), 2.2f);

    // Far above the mesh the walker again goes straight, and keeps its height of 30.
    agent->Object().SetPosition({0, 30, 0});
    WalkTo({0, 0, 10});
    EXPECT_THAT(Position(), IsNear(Vec3(0, 30, 10), 0.15f));
}

TEST(WalkingOnAbsurdGround, AFloorThousandsOfKilometresWideIsWalkedAndAWalkerFarOutIsLeftAlone) {
    TestGame game;
    // Stray stands close to the largest float, where squared distances overflow to infinity.
    // Nothing is asked of it except that it doesn't spoil the other walker's path.
    game.Add(R"([{"name": "Floor", "components": {"BoxCollider": {"size": [4e9, 1, 4e9], "center": [0, -0.5, 0]}}},
                 {"name": "Walker", "components": {"NavAgent": {"speed": 5}}},
                 {"name": "Stray", "position": [3e38, 0, -3e38], "components": {"NavAgent": {"speed": 5}}}])");
    const Ref<NavAgent> walker = game.Find<NavAgent>();
    walker->SetDestination({3, 0, 4});
    game.Object("Stray").Get<NavAgent>()->SetDestination({0, 0, 0});
    EXPECT_TRUE(game.RunUntil([&] { return !walker->HasPath(); }));
    EXPECT_THAT(walker->Object().Position(), IsNear(Vec3(3, 0, 4), 0.15f));
}

TEST(Splines, PassThroughTheirPointsAtAnEvenSpeed) {
    TestGame game;
    // World points are the listed ones times 2 and raised by 1, so the last, (6, 2, 24), becomes
    // (12, 5, 48).
    game.Add(
        R"({"position": [0, 1, 0], "scale": 2, "components": {"Spline": {"points": [[0, 0, 0], [0, 0, 1], [0, 0, 20], [6, 2, 24]]}}})");
    const Ref<Spline> route = game.Find<Spline>();

    // Fractions below 0 are held at the start.
    EXPECT_THAT(route->Evaluate(-1).position, IsNear(Vec3(0, 1, 0), 1e-3f));
    EXPECT_THAT(route->Evaluate(0).forward, IsNear(Vec3::Forward(), 1e-3f));
    EXPECT_THAT(route->Evaluate(route->FractionOfPoint(2)).position, IsNear(Vec3(0, 1, 40), 1e-3f));
    EXPECT_THAT(route->Evaluate(1).position, IsNear(Vec3(12, 5, 48), 1e-3f));
    // The points lie 1, 19 and about 7.5 apart, so stepping evenly between points would give very
    // uneven steps. Each step must match the length reported for it within 2 percent.
    for (int i = 0; i < 200; ++i) {
        const float from = i / 200.0f, to = (i + 1) / 200.0f;
        const SplineSample sample = route->Evaluate(from);
        const Vec3 step = route->Evaluate(to).position - sample.position;
        ASSERT_NEAR(step.Length() / route->Length(from, to), 1, 0.02f);
        ASSERT_LT(Angle(step, sample.forward), 2);
        // The right-hand side stays level, so the rotation doesn't roll even where the route
        // climbs.
        ASSERT_NEAR((sample.rotation * Vec3::Right()).y, 0, 1e-4f);
    }

    // Without points the spline shrinks to the place of its object.
    route->SetPoints({});
    EXPECT_EQ(route->Length(), 0);
    EXPECT_EQ(route->Evaluate(0.5f).position, Vec3(0, 1, 0));
}

}  // namespace
