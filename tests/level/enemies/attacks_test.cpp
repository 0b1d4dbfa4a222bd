/*
 * Fires the enemies' guns and sets off their thrown weapons in an Arena, then reads the result
 * from the bullets in the scene or from DamageTaken(). That figure adds up over a whole test, so
 * each later expectation includes the damage before it.
 */
#include "engine/physics/rigid_body.h"
#include "level/arena.h"
#include "level/director/transform_tools.h"
#include "level/enemies/barrel.h"
#include "level/enemies/blast_attacks.h"
#include "level/enemies/enemy_gun.h"

using engine::Vec3;

namespace {

// Spread falls evenly from 6 at 0 m by 0.116 per metre: 6 - 25 * 0.116 = 3.1. It stops at 0.2,
// which is why 60 m doesn't give a negative value. Without a target it equals the spread at 20 m,
// 3.68.
TEST(EnemyGun, SpreadNarrowsWithDistance) {
    Arena game;
    engine::SceneObject& object = game.Place("Gun", "enemies/parts/gun", {});
    const engine::Ref<EnemyGun> gun = game.Find<EnemyGun>();
    EXPECT_NEAR(gun->Spread(), 3.68f, 0.001f) << "without a target";

    game.Find<LookAt>()->SetTarget(game.Object("Player"));
    for (const auto& [distance, spread] : {std::pair(0.0f, 6.0f), {25, 3.1f}, {60, 0.2f}}) {
        object.SetPosition({0, 0, distance});
        EXPECT_NEAR(gun->Spread(), spread, 0.001f) << distance << " m";
    }
}

TEST(EnemyGun, AboutOneShotInFiveFliesTrue) {
    Arena game;
    game.Place("Gun", "enemies/parts/gun", {0, 5, 0});
    for (int shot = 0; shot < 200; ++shot) game.Find<EnemyGun>()->CreateBullet();

    int straight = 0;
    for (const auto& bullet : engine::FindAllInScene<Bullet>()) {
        const Vec3 direction = bullet->Object().Get<engine::RigidBody>()->Velocity().Normalized();
        straight += direction.x == 0 && direction.y == 0;
        EXPECT_LT(Angle(direction, Vec3::Forward()), 5.3f);
    }
    // One in five of 200 shots is 40. The draws are random, so the margin of 15 is wide, over two
    // and a half standard deviations.
    EXPECT_NEAR(straight, 40, 15);
}

TEST(EnemyGun, AnOlderEnemysRoutineFiresOnlyWhileItsOwnerLives) {
    Arena game;
    game.Place("Enemy", "enemies/veteran", {0, 0, 20});
    const engine::Ref<EnemyGun> gun = game.Find<EnemyGun>();
    gun->Enemy = game.Find<Enemy>();
    gun->Run(gun->Wait());
    gun->Enemy->Die();
    // The same routine again, now with a dead owner; the one bullet in the scene is from the first
    // run.
    gun->Run(gun->Wait());
    EXPECT_EQ(engine::FindAllInScene<Bullet>().size(), 1u);
}

TEST(EnemyGrenade, HurtsOnceFromAnyDistanceUnlessShotDown) {
    Arena game;
    game.Place("Grenade", "enemies/parts/grenade", {0, 1, 30});
    game.RunSeconds(1.5f);
    EXPECT_EQ(game.DamageTaken(), 0) << "a grenade that lands waits for its fuse";
    game.RunSeconds(1);
    EXPECT_EQ(game.DamageTaken(), 14);

    game.Place("Bottle", "enemies/parts/bottle", {0, 1, 30});
    game.RunSeconds(0.6f);
    // The earlier 14 plus 11 for the bottle.
    EXPECT_EQ(game.DamageTaken(), 25) << "a bottle bursts where it lands";

    const auto twice = game.Place("Twice", "enemies/parts/grenade", {0, 1, 30}).Get<EnemyGrenade>();
    // Two calls add 14 only once, 25 + 14 = 39. The grenade that was shot down adds nothing,
    // though 5 s is well past its fuse.
    twice->Detonate();
    twice->Detonate();
    game.Place("Shot", "enemies/parts/grenade", {0, 1, 30}).GetInChildren<Vantor::IDamageable>()->TakeDamage({});
    game.RunSeconds(5);
    EXPECT_EQ(game.DamageTaken(), 39);
}

}  // namespace
