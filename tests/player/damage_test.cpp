/*
 * Tests how damage travels from a hit, a fall, a fire or a blast to whatever takes it, and what
 * breaks, burns, leaks or flies off as a result. Most tests build a small scene from JSON, act on
 * it once or twice, run the game for a measured time and compare health, speed, mass or the
 * objects that remain. Times and distances are chosen so that a wrong order or a missing delay
 * changes the number checked.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "player/damage/ballistic_look_at.h"
#include "player/damage/cell_destructor.h"
#include "player/damage/explosion.h"
#include "player/damage/explosive.h"
#include "player/damage/hitbox.h"
#include "player/damage/layer_changer.h"
#include "player/damage/vitals.h"
#include "player/items/item_pickup.h"
#include "support/test_game.h"

using engine::Vec3;
using namespace Vantor;

namespace {

class Damage : public testing::Test {
protected:
    /// An entity at full health, whose hitbox is its own object.
    Entity& AddVictim(std::string_view name, float z, std::string_view vitals = "") {
        // The vitals text is put between the braces of EntityVitals, so it must be a list of JSON
        // members without braces of its own.
        game.Add(fmt::format(
            R"({{"name": "{}", "position": [0, 0, {}], "components": {{"Entity": {{}}, "EntityVitals": {{{}}},
            "EntityDamageDealer": {{}}, "SphereCollider": {{"radius": 0.2}}, "Hitbox": {{}}}}}})",
            name, z, vitals));
        // Set by hand after the object exists, so tests can count down from 100 whatever the
        // vitals say.
        game.Find<Entity>(name)->Health.Set(100);
        return *game.Find<Entity>(name);
    }
    void Hit(std::string_view path, DamageInfo damage) { game.Object(path).Get<IDamageable>()->TakeDamage(damage); }

    TestGame game;
};

TEST_F(Damage, HitboxMultipliesWhatReachesTheEntityAndOnlyPushesTheDead) {
    // Gravity is off for the head, so any speed measured later comes from hits and not from
    // falling.
    game.Add(
        R"({"name": "Man", "components": {"Entity": {}, "EntityDeath": {}, "GenericVitals": {"m_HealthStat": {"m_InitialValue": 100}}},
        "children": [{"name": "Head", "components": {"SphereCollider": {}, "RigidBody": {"useGravity": false}, "Hitbox": {"m_DamageMultiplier": 2}}}]})");
    const auto head = game.Find<Hitbox>();
    const auto man = game.Find<Entity>();
    std::vector<float> taken;
    head->OnDamageTakenInfo.Add(&game, [&](const DamageInfo& damage) { taken.push_back(damage.Delta); });
    EventCounter deaths(game.Find<EntityDeath>()->onDeath);
    const DamageInfo shot{.Delta = -30, .HitDirection = Vec3::Forward(), .HitImpulse = 2};

    head->TakeDamage(shot);
    // The multiplier of 2 turns -30 into -60. While the man lives the head isn't pushed at all.
    EXPECT_EQ(man->Health.Get(), 40);
    EXPECT_EQ(head->Rigidbody()->Velocity(), Vec3());

    // A disabled hitbox lets the hit pass without effect, so taken gets no entry for it.
    head->SetEnabled(false);
    head->TakeDamage(shot);
    EXPECT_EQ(man->Health.Get(), 40);

    head->SetEnabled(true);
    head->TakeDamage(shot);
    head->TakeDamage(shot);
    game.RunFrames(2);
    // Of the last two shots the first kills, as 40 is less than 60. The second finds him dead and
    // is not reported, which leaves two entries out of four shots and a single death.
    EXPECT_THAT(taken, testing::ElementsAre(-60, -60));
    EXPECT_EQ(deaths.Count(), 1);
    EXPECT_NEAR(head->Rigidbody()->Velocity().z, 4, 0.01f);
    EXPECT_FALSE(man->ChangeHealth.Try({.Delta = 50})) << "the dead aren't healed";
}

TEST_F(Damage, ResistanceCutsItsOwnKindButNeverFireOrHealing) {
    Entity& victim =
        AddVictim("Victim", 0, R"("m_DamageResistance": {"m_GenericResistance": 1, "m_BulletResistance": 0.25})");
    const struct {
        DamageType type;
        float delta, health;
    } steps[] = {{DamageType::Bullet, -20, 85},
                 {DamageType::Generic, -20, 85},
                 {DamageType::Explosion, -20, 65},
                 {DamageType::Fire, -20, 45},
                 {DamageType::Generic, 60, 100}};
    for (const auto& [type, delta, health] : steps) {
        EXPECT_TRUE(victim.ChangeHealth.Try({.Delta = delta, .DamageType = type}));
        EXPECT_EQ(victim.Health.Get(), health);
    }
    // At full health there is nothing to heal, so the attempt is refused.
    EXPECT_FALSE(victim.ChangeHealth.Try({.Delta = 1}));
}

TEST_F(Damage, AHardFallHurtsAndHealthComesBackAfterAPause) {
    Entity& victim =
        AddVictim("Victim", 0, R"("m_FallDamage": {"Enabled": true}, "m_HealthStat": {"m_RegenEnabled": true})");
    // 11.9 is still harmless, while 15 costs half the health.
    victim.FallImpact.Send(11.9f);
    EXPECT_EQ(victim.Health.Get(), 100);
    victim.FallImpact.Send(15);
    game.RunSeconds(1.9f);
    // Healing hasn't begun after 1.9 seconds, but by 3 seconds about 10 points are back, so the
    // pause ends in between.
    EXPECT_EQ(victim.Health.Get(), 50);
    game.RunSeconds(1.1f);
    EXPECT_NEAR(victim.Health.Get(), 60, 0.4f);
}

TEST_F(Damage, AnExplosiveGoesOffOnceWithDamageFallingBySquaredDistance) {
    Entity& thrower = AddVictim("Thrower", -20);
    Entity& halfway = AddVictim("Halfway", 7.5f);
    game.Add(R"([{"name": "Floor", "position": [0, -1.2, 0], "components": {"BoxCollider": {}}},
        {"name": "Bomb", "components": {"RigidBody": {}, "SphereCollider": {"radius": 0.1, "bounciness": 0.8}, "Explosive": {"m_DetonateOnImpact": true, "m_DetonationDelay": 1}},
         "children": [{"name": "Blast", "active": false, "components": {"Explosion": {"m_AffectedLayers": "all"}}}]}])");
    // The high bounciness makes for several impacts after the first, and none of these may restart
    // the fuse or set off a second blast.
    game.Find<Explosive>()->Launch(thrower);

    // Longer than the delay of 1 second, so a fuse lit at the launch would have gone off by now.
    game.RunSeconds(1.2f);
    EXPECT_EQ(halfway.Health.Get(), 100) << "the fuse starts at the first impact";
    game.RunSeconds(2);
    // The loss of 75 is 100 x (1 - 0.5 x 0.5): at half the reach only a quarter of the damage is
    // gone. A second blast would have left nothing.
    EXPECT_NEAR(halfway.Health.Get(), 25, 0.2f);
    EXPECT_EQ(thrower.Health.Get(), 100);
    EXPECT_FALSE(engine::FindObject("Bomb"));
    // The blast was a child of the bomb and outlives it, so it has to be detached before the bomb
    // is destroyed.
    EXPECT_TRUE(engine::FindObject("Blast"));
}

TEST_F(Damage, FireBurnsUntilItDiesDownAndSkipsWhatHasBeenDestroyed) {
    Entity& arsonist = AddVictim("Arsonist", -20);
    AddVictim("Doomed", -0.5f);
    Entity& victim = AddVictim("Victim", 0.5f);
    game.Add(
        R"({"template": "props/fire", "active": true, "set": {"Fire": {"m_Lifetime": 1, "m_DamagePerTick": 10}}})");
    game.RunFrames(3);
    game.Find<DamageDealerObject>()->ActivateDamage(arsonist);
    // The first tick comes with the activation itself.
    EXPECT_EQ(victim.Health.Get(), 90);

    // Destroyed while it stands in the fire, so the later ticks have to cope with a target that no
    // longer exists.
    game.Object("Doomed").Destroy();
    game.RunSeconds(0.95f);
    // Three more full ticks of 10. At full strength the next four would lead to 20, so ending near
    // 36 shows the fire weakening.
    EXPECT_EQ(victim.Health.Get(), 60);
    game.RunSeconds(1.2f);
    const float afterwards = victim.Health.Get();
    EXPECT_NEAR(afterwards, 36, 3) << "four more ticks, each weaker";
    game.RunSeconds(1);
    EXPECT_EQ(victim.Health.Get(), afterwards);
}

TEST_F(Damage, ABarrelSetsOffItsNeighbourWhichBreaksACrateOfLoot) {
    game.Add(R"([{"name": "First", "template": "props/explosive_barrel"},
        {"name": "Second", "template": "props/explosive_barrel", "position": [0, 0, 3.5]},
        {"name": "Crate", "template": "props/loot_crate", "position": [0, 0, 6], "set": {"LootContainer.m_PossibleLoot": [{"Name": "Medkit"}]}}])");
    game.RunFrames();
    // One hit of 30 only damages the barrel and a second sets it off. From there the chain runs by
    // itself within three frames, to the barrel at 3.5 and the crate at 6.
    Hit("First", {.Delta = -30});
    EXPECT_FALSE(game.Object("First").IsEnding());
    Hit("First", {.Delta = -30});
    game.RunFrames(3);

    for (const char* gone : {"First", "Second", "Crate"}) EXPECT_FALSE(engine::FindObject(gone)) << gone;
    EXPECT_EQ(engine::FindAllInScene<ItemPickup>().size(), 2u);
    EXPECT_GT(game.Find<engine::RigidBody>("Wreckage")->Velocity().Length(), 1);
}

TEST_F(Damage, AWaterBarrelDrainsFasterForEveryLeak) {
    game.Add(R"({"name": "Barrel", "template": "props/water_barrel", "set": {"WaterBarrel.m_WaterQuantity": 2}})");
    game.RunFrames();
    const auto body = game.Find<engine::RigidBody>();
    Hit("Barrel", {.Delta = -10, .HitDirection = Vec3::Forward()});
    EXPECT_FALSE(game.Find<engine::ParticleSystem>()) << "a hit without a point springs no leak";

    // These hits carry a point but no damage, and each opens a leak of its own.
    for (int i = 0; i < 2; ++i) Hit("Barrel", {.HitPoint = {0, 0.5f, -0.3f}, .HitDirection = Vec3::Forward()});
    game.RunSeconds(0.5f);
    // The mass falls from 120 full to 15 empty and is halfway after 0.5 seconds. Two leaks thus
    // empty a quantity of 2 in 1 second, where a single one would need 2.
    EXPECT_NEAR(body->Mass(), (120 + 15) / 2.0f, 1);
    game.RunSeconds(1.3f);
    EXPECT_EQ(body->Mass(), 15);
    EXPECT_FALSE(game.Find<engine::ParticleSystem>()->IsPlaying());
}

TEST_F(Damage, CellsReplaceTheIntactObjectFlyApartAndVanish) {
    game.Add(
        R"({"name": "Pillar", "children": [{"name": "Intact"}], "components": {"CellDestructor": {"_originalObject": "Intact", "_parent": ".",
        "_cellsPrefab": {"children": [{"name": "Cell", "position": [1, 0, 0], "components": {"MeshRenderer": {"mesh": "props/meshes/board"}}}]}}}})");
    const auto destructor = game.Find<CellDestructor>();
    // Prepares the cells ahead of time but keeps them inactive, so nothing shows until Destruct.
    destructor->InitializeByPrefab();
    EXPECT_FALSE(game.Object("**/Cell").IsActive());

    destructor->Destruct();
    game.RunSeconds(0.5f);
    EXPECT_FALSE(game.Object("Pillar/Intact").IsActive());
    // The cell started at 1, so it has flown more than one unit outwards.
    EXPECT_GT(game.Object("Cell").Position().x, 2);
    game.RunSeconds(1.6f);
    EXPECT_FALSE(engine::FindObject("Cell"));
    // A second call, with the cells already gone, must simply return.
    destructor->Destruct();
}

TEST_F(Damage, AThrowAtTheWorkedOutSpeedLandsOnTheCamera) {
    game.Add(
        R"([{"name": "Eye", "position": [0, 2, 12], "components": {"Camera": {}}}, {"name": "Hand", "components": {"BallisticLookAt": {}}}])");
    game.RunFrames();
    const auto aim = game.Find<BallisticLookAt>();
    // Has to come before the Stone is added, because the result is written into its JSON as text.
    aim->TakeAim();
    game.Add(fmt::format(
        R"({{"name": "Stone", "rotation": [-45, 0, 0], "components": {{"RigidBody": {{}}, "AddVelocityOnStart": {{"_force": {}}}}}}})",
        aim->V));

    // An assertion that ends the test, since the height means nothing if the Stone never gets as
    // far as the camera at 12.
    ASSERT_TRUE(game.RunUntil([&] { return game.Object("Stone").Position().z >= 12; }, 3));
    EXPECT_NEAR(game.Object("Stone").Position().y, 2, 0.3f);
}

TEST_F(Damage, StartUpHelpersPushAndChangeLayers) {
    // The offset puts the centre of the explosion on the negative x side, so the push goes towards
    // positive x.
    game.Add(
        R"({"name": "Chunk", "components": {"RigidBody": {}, "SphereCollider": {}, "AddExplosionForceOnStart": {"_rigidbody": ".", "_offset": [-1, 0, 0]},
        "LayerChanger": {"_gameObjects": ["."], "_change": true}}})");
    game.RunFrames(3);
    EXPECT_GT(game.Find<engine::RigidBody>()->Velocity().x, 5);
    EXPECT_EQ(game.Object("Chunk").Layer(), 9);
    // Puts back the layer from before the change that was made at the start.
    game.Find<LayerChanger>()->ToDefault();
    EXPECT_EQ(game.Object("Chunk").Layer(), 0);
}

}  // namespace
