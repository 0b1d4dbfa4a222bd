/*
 * Takes each enemy template through a whole life in an Arena: asleep, woken, alert, attacking,
 * shot dead, fallen and cleared away. The steps build on one another, so those that later ones
 * need are ASSERTs. Two further tests cover an enemy that must walk to his post and a pause in the
 * middle of a fight.
 */
#include "level/ai/transitions.h"
#include "level/arena.h"
#include "level/enemies/enemy.h"

using engine::Vec3;

namespace {

constexpr Vec3 kPost(1, 0, 13);

// Covers both families of enemy: one keeps its health in a Body, the older one in Enemy. An object
// with neither would fail on the second lookup, so it suits only enemies.
bool IsDead(const engine::SceneObject& enemy) {
    const engine::Ref<Body> body = enemy.GetInChildren<Body>();
    return body ? body->IsDied() : enemy.GetInChildren<Enemy>()->isDead;
}

class EnemyTemplate : public testing::TestWithParam<std::string> {};

TEST_P(EnemyTemplate, SleepsThenWarnsAndHurtsThePlayerAndDiesCleanly) {
    Arena game;
    const engine::SceneObject& enemy = game.Place("Enemy", "enemies/" + GetParam(), kPost);
    const engine::Ref<engine::SceneObject> alert = enemy.Find("**/Alert");
    EXPECT_FALSE(game.RunUntil([&] { return alert->IsActive(); }, 2)) << "it didn't wait to be woken";

    enemy.GetInChildren<PeekTransition>()->Transit();
    ASSERT_TRUE(game.RunUntil([&] { return alert->IsActive(); }, 10));
    // Read in the very frame in which the alert appears, so any damage by then was dealt without
    // warning.
    EXPECT_EQ(game.DamageTaken(), 0) << "it attacked without warning";
    ASSERT_TRUE(game.RunUntil([&] { return game.DamageTaken() > 0; }, 15));

    // Up to 40 shots of 40 points leave room for the tougher templates; the loop ends at the
    // death.
    for (int shots = 0; shots < 40 && !IsDead(enemy); ++shots) game.Shoot("Enemy/Actor/Figure/**/Chest", 40);
    ASSERT_TRUE(IsDead(enemy));
    // Time to fall, but short enough that the figure still exists for the chest to be measured. It
    // must be gone after the 5 s further on.
    game.RunSeconds(2.5f);
    const Vec3 chest = enemy.Find("Actor/Figure/**/Chest")->Position();
    EXPECT_NEAR(chest.y, 0.2f, 0.45f) << "it should be lying on the ground";
    EXPECT_LT(Distance(chest, enemy.Find("Actor")->Position()), 8);

    const int damage = game.DamageTaken();
    game.RunSeconds(5);
    EXPECT_EQ(game.DamageTaken(), damage) << "the dead don't attack";
    EXPECT_FALSE(enemy.Find("Actor/Figure"));
}

// A new template joins the test by its name here. The name also becomes part of the test's name,
// so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, EnemyTemplate,
                         testing::Values("gunman", "cover_shooter", "strafer", "roller", "rusher", "grenadier",
                                         "bottle_thrower", "bomber", "armoured", "carrier", "officer", "boss",
                                         "veteran", "veteran_grenadier", "veteran_brawler"),
                         [](const auto& row) { return row.param; });

// The actor starts 5 m to the side of his own root, and the wall at x = 2.5 spans z from 11.5 to
// 14.5, across the straight way. He has to end at the root's position, facing the player, before
// he raises the alert.
TEST(EnemyTemplates, AnEnemyRunsInFromHidingRoundAWall) {
    Arena game;
    game.Add(R"([{"position": [2.5, 1, 13], "components": {"BoxCollider": {"size": [0.4, 2, 3]}}},
                 {"name": "Enemy", "template": "enemies/gunman", "position": [0, 0, 13],
                  "edit": {"Actor": {"position": [5, 0, 0]}}}])");
    game.RunFrames();
    game.Find<AIEntity>()->Peek();
    ASSERT_TRUE(game.RunUntil([&] { return game.Object("Enemy/**/Alert").IsActive(); }, 8));
    EXPECT_THAT(game.Object("Enemy/Actor").Position(), IsNear(Vec3(0, 0, 13), 0.3f));
    EXPECT_LT(game.Object("Enemy/Actor").Forward().z, -0.99f);
}

TEST(EnemyTemplates, APauseHoldsTheFight) {
    Arena game;
    game.Place("Enemy", "enemies/officer", kPost);
    game.Find<AIEntity>()->Peek();
    ASSERT_TRUE(game.RunUntil([&] { return game.Object("Enemy/**/Alert").IsActive(); }));
    // Paused while the alert is up and before any bullet exists, so a timer that ignored the pause
    // would show as a lost alert or a shot.
    engine::Time::SetScale(0);
    game.RunSeconds(5);
    EXPECT_TRUE(game.Object("Enemy/**/Alert").IsActive());
    EXPECT_FALSE(engine::FindObject("Enemy bullet"));
}

}  // namespace
