/*
 * Builds a small scene with a pooling manager, a prototype and a spare parent, then takes objects
 * out of pools and gives them back to see which come out next. Objects are fetched either from a
 * pool directly or through the manager, by pool id or by prototype, and both routes must share the
 * same stock. Delayed releases and idle shrinking need time to pass, so those tests run the game
 * between checks.
 */
#include "foundation/framework/pooling.h"

#include "support/test_game.h"

using namespace Vantor::Pooling;

namespace {

class Pooling : public testing::Test {
protected:
    Pooling() {
        game.Add(R"([{"name": "Pools", "components": {"PoolingManager": {}}}, {"name": "Spark"}, {"name": "Wall"}])");
    }

    static PoolingManager& Manager() { return *PoolingManager::Instance(); }
    ObjectPool& Create(int min, int max, float releaseDelay = kNeverReleased, const std::string& id = "sparks") {
        return Manager().CreatePool(game.Object("Spark"), min, max, true, id, releaseDelay);
    }

    TestGame game;
};

TEST_F(Pooling, AFullPoolHandsOutWhatIsInUse) {
    ObjectPool& pool = Create(0, 2);
    const auto a = pool.GetObject();
    const auto b = Manager().GetObject("sparks");
    EXPECT_NE(a, b);
    // With a maximum of two, the third request goes round to the object handed out first, still in
    // use, and the fourth to the second.
    EXPECT_EQ(pool.GetObject(), a);
    EXPECT_EQ(pool.GetObject(), b);
    EXPECT_FALSE(Manager().GetObject("other"));
}

TEST_F(Pooling, AnyNumberOfReleasesMayFallOnTheSameTime) {
    ObjectPool& pool = Create(0, 40, 1);
    std::vector<engine::Ref<PoolableObject>> handedOut;
    for (int i = 0; i < 40; ++i) handedOut.push_back(pool.GetObject());
    const auto inUse = [&] {
        return std::ranges::count_if(handedOut, [](auto spark) { return spark->Object().IsActive(); });
    };

    // All forty fall due together after 1 second: none may go by 0.95, and at 2.25 none may be
    // left behind because another had the same due time.
    game.RunSeconds(0.95f);
    EXPECT_EQ(inUse(), 40);
    game.RunSeconds(1.3f);
    EXPECT_EQ(inUse(), 0);
}

TEST_F(Pooling, AnObjectReleasedTwiceIsHandedOutOnce) {
    ObjectPool& pool = Create(0, 3);
    const auto spark = pool.GetObject();
    const EventCounter releases(spark->OnReleasedEvent);
    EXPECT_TRUE(Manager().ReleaseObject(spark));
    Manager().ReleaseObject(spark);
    EXPECT_EQ(releases.Count(), 1);
    // Had the second release stored the spark again, both of these requests would return it.
    EXPECT_EQ(pool.GetObject(), spark);
    EXPECT_NE(pool.GetObject(), spark);
}

TEST_F(Pooling, AnObjectDestroyedWithItsParentIsReplaced) {
    const engine::Vec3 place(1, 2, 3);
    // The objects hang under Wall, so destroying Wall takes all ten, and the pool must not hand
    // out a dead one.
    for (int i = 0; i < 10; ++i) Manager().GetObject(game.Object("Spark"), place, {}, game.Object("Wall"));
    EXPECT_EQ(game.Object("Wall").ChildCount(), 10);
    game.Object("Wall").Destroy();
    game.RunFrames();
    EXPECT_EQ(Manager().GetObject(game.Object("Spark"), place, {})->Object().Position(), place);
}

TEST_F(Pooling, RefusesStrangersAndMissingPrototypes) {
    const auto stranger = Create(1, 1, kNeverReleased, "other").GetObject();
    EXPECT_FALSE(Create(1, 1).TryPoolObject(stranger));
    EXPECT_TRUE(stranger->Object().IsActive());
    EXPECT_FALSE(Manager().CreatePool(nullptr, 1, 1, false, "nothing").GetObject());
    EXPECT_EQ(game.TakeErrors().size(), 3u);
}

TEST_F(Pooling, ShrinksToItsMinimumOnlyAfterAnIdleMinute) {
    ObjectPool& pool = Create(1, 3);
    const std::array sparks = {pool.GetObject(), pool.GetObject(), pool.GetObject()};
    for (const auto& spark : sparks) pool.TryPoolObject(spark);
    const auto leftAfter = [&](int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // One call per simulated second: after 59 all three remain, after 65 only the minimum
            // of one. The references turn false once their objects are destroyed.
            pool.Shrink();
            game.RunSeconds(1);
        }
        return std::ranges::count_if(sparks, [](auto spark) { return static_cast<bool>(spark); });
    };
    EXPECT_EQ(leftAfter(59), 3);
    EXPECT_EQ(leftAfter(6), 1);
}

}  // namespace
