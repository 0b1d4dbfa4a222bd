/*
 * Checks the held items that are not plain guns: launched bolts and grenades, the knife, bare
 * hands, thrown bottles, the flashlight and medkits. Each test draws an item, uses it as a player
 * would and reads the outcome from recorded hits, from the objects in the scene or from the number
 * of items carried. Many of them interrupt an action or look at it halfway, because the use, its
 * effect and the removal of the item happen at different times.
 */
#include "armed_player.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "player/damage/explosive.h"
#include "player/equipment/flashlight.h"
#include "player/weapons/launcher_weapon.h"
#include "player/weapons/shafted_projectile.h"
#include "player/weapons/throwing_weapon.h"
#include "player/weapons/unarmed.h"

using namespace Vantor::Equipment;
using Vantor::DamageType;

namespace {

using HeldItemTest = ArmedPlayer;

TEST_F(HeldItemTest, ABoltStabsOnceForWhatItsSpeedIsWorthAndSticks) {
    auto& crossbow = Draw<LauncherWeapon>(kCrossbow);
    auto& launching = crossbow.EInfo().As<LauncherInfo>()->Launching;
    // Set on the projectile the launcher fires from, before the first shot, so both bolts carry
    // the same base damage of 200.
    launching.Projectile()->ChangeDamage(200);

    // The damage is not proportional to the speed: 10 / 75 of 200 would be about 27, while the
    // slow bolt must still do 100.
    for (const auto& [speed, damage] : {std::pair{75.0f, 200.0f}, {10.0f, 100.0f}}) {
        launching.LaunchSpeed = speed;
        wall->hits.clear();
        game.Tap(kMiddle);
        game.RunFrames();
        // The round on the weapon is hidden while its bolt is in the air, and is back after the
        // reload.
        EXPECT_FALSE(crossbow.Object().Find("**/Round")->IsActive());
        game.RunSeconds(1.2f);

        // The bolt stays in the wall for the rest of the wait, and this contact must not count as
        // further hits.
        ASSERT_EQ(wall->hits.size(), 1u);
        EXPECT_NEAR(wall->hits[0].Delta, -damage, 0.5f);
        EXPECT_EQ(wall->hits[0].DamageType, DamageType::Stab);
        EXPECT_TRUE(crossbow.LastShaftedProjectile()->IsWithin(wall->Object()));
        EXPECT_NEAR(crossbow.LastShaftedProjectile()->Position().z, 10.1f, 0.1f);
        EXPECT_TRUE(crossbow.Object().Find("**/Round")->IsActive());
    }
}

TEST_F(HeldItemTest, AFallingBoltDoesNotPassThroughTheGround) {
    auto& crossbow = Draw<LauncherWeapon>(kCrossbow);
    // Moves the wall far out of the way, so the bolt can meet the ground first.
    MoveWallTo(150);
    game.Tap(kMiddle);
    game.RunFrames();
    // Gravity is switched on for this one bolt after its launch, which makes it drop during the
    // next second.
    crossbow.LastShaftedProjectile()->Get<engine::RigidBody>()->SetUseGravity(true);
    game.RunSeconds(1);
    EXPECT_TRUE(crossbow.LastShaftedProjectile()->IsWithin(game.Object("Ground")));
}

TEST_F(HeldItemTest, AGrenadeBurstsOnWhatItHitsAndHurtsBystanders) {
    // Stands two units beside the line of fire, so the grenade cannot strike it directly and a
    // recorded hit must come from the blast.
    game.Add(
        R"({"name": "Bystander", "layer": "Hitbox", "position": [2, 1, 9], "components": {"SphereCollider": {"radius": 0.3}}})");
    const HitRecorder& bystander = game.Object("Bystander").Add<HitRecorder>();
    Draw<LauncherWeapon>(kGrenade);
    game.Tap(kMiddle);
    game.RunSeconds(1);
    ASSERT_EQ(bystander.hits.size(), 1u);
    EXPECT_EQ(bystander.hits[0].DamageType, DamageType::Explosion);
    EXPECT_LT(bystander.hits[0].Delta, -100);
}

TEST_F(HeldItemTest, TheKnifeOpensWithItsFirstSwingAndReachesOnlyWhatIsNear) {
    Draw<MeleeWeapon>(kKnife);
    HoldFinger(0.4f);
    EXPECT_THAT(wall->hits, testing::IsEmpty());

    MoveWallTo(1.5f);
    // Gives the knife time to forget the swings made at the distant wall. The next press must open
    // with the first swing again, worth 45 and not 60.
    game.RunSeconds(1);
    const float pressed = engine::Time::Now();
    // Hits fall at about 0.2 s and 0.7 s. A third would come at 1.2 s, after the finger is lifted.
    HoldFinger(0.9f);
    ASSERT_EQ(wall->hits.size(), 2u);
    EXPECT_NEAR(wall->times[0] - pressed, 0.2f, 2.5f * kFrame);
    EXPECT_NEAR(wall->times[1] - wall->times[0], 0.5f, 1.5f * kFrame);
    EXPECT_EQ(wall->hits[0].Delta, -45);
    EXPECT_EQ(wall->hits[1].Delta, -60);
    EXPECT_EQ(wall->hits[0].DamageType, DamageType::Cut);
}

TEST_F(HeldItemTest, EmptyHandsRiseThenPunchForStaminaThenDrop) {
    MoveWallTo(1.2f);
    player->EquipItem.Try(nullptr, true);
    game.RunSeconds(0.6f);
    const Unarmed& hands = *handler->EquipmentItem().As<Unarmed>();

    // The first use raises the arms and reports failure, because no punch has been thrown yet.
    EXPECT_FALSE(UseOnce());
    EXPECT_TRUE(hands.ArmsAreVisible());
    // A punch costs 5, as the drop from 50 to 45 shows. Having exactly 5 is therefore not enough.
    player->Stamina.Set(5);
    EXPECT_FALSE(UseOnce()) << "the cost must be below the stamina";
    player->Stamina.Set(50);
    EXPECT_TRUE(UseOnce());
    EXPECT_EQ(player->Stamina.Get(), 45);

    EXPECT_NEAR(SecondsUntil([&] { return !hands.ArmsAreVisible(); }), 3, 2 * kFrame);
    EXPECT_EQ(wall->hits.size(), 1u);
}

TEST_F(HeldItemTest, AThrowUsesUpTheItemAndLeavesTheHandsEmpty) {
    Draw<ThrowingWeapon>(kFireBottle);
    EXPECT_TRUE(UseOnce());
    // Refused while the first throw is still running, so one bottle cannot be thrown twice.
    EXPECT_FALSE(UseOnce());
    game.RunSeconds(0.4f);
    EXPECT_NEAR(game.Find<Vantor::Explosive>()->Object().Get<engine::RigidBody>()->Velocity().z, 16, 0.2f);
    EXPECT_EQ(Carried("Fire Bottle"), 0);
    EXPECT_EQ(Held(), "Hands");
    // Lets the bottle fly on after its item has left the inventory. The test passes if nothing
    // breaks in that time.
    game.RunSeconds(1);
}

TEST_F(HeldItemTest, SwitchingInTheMiddleOfAThrowDoesNotDestroyTheNextWeapon) {
    Draw<ThrowingWeapon>(kFireBottle);
    UseOnce();
    // Stops partway through the throw. What the throw still has to do must apply to the bottle and
    // not to the pistol that is in hand by then.
    game.RunSeconds(0.15f);
    Draw(kPistol);
    EXPECT_EQ(Held(), "Pistol");
    EXPECT_EQ(Carried("Pistol"), 1);
    EXPECT_EQ(Carried("Fire Bottle"), 0);
}

TEST_F(HeldItemTest, TheFlashlightTogglesAfterItsSwitchTime) {
    const auto light = Draw<Flashlight>(kFlashlight).Object().GetInChildren<engine::Light>();
    for (const bool on : {true, false}) {
        EXPECT_TRUE(UseOnce());
        game.RunSeconds(0.05f);
        // The switch is still busy, so a second use is refused and the light keeps its old state.
        EXPECT_FALSE(UseOnce());
        EXPECT_NE(light->IsEnabled(), on);
        game.RunSeconds(0.4f);
        EXPECT_EQ(light->IsEnabled(), on);
    }
}

TEST_F(HeldItemTest, AHealUsesOneMedkitAndGivesTheWeaponBack) {
    Draw(kShotgun);
    EXPECT_FALSE(player->Healing.TryStart()) << "at full health";
    player->Health.Set(20);
    ASSERT_TRUE(player->Healing.TryStart());
    // The shotgun takes 0.2 s to put away and the healing lasts 1 s.
    EXPECT_NEAR(SecondsUntil([&] { return !player->Healing.Active(); }), 0.2f + 1, 4 * kFrame);
    // The amount healed may vary between 40 and 50, so from 20 the health ends between 60 and 70.
    EXPECT_NEAR(player->Health.Get(), 65, 5);
    game.RunSeconds(0.3f);
    EXPECT_EQ(Held(), "Shotgun");
    EXPECT_EQ(Carried("Medkit"), 2);
}

TEST_F(HeldItemTest, AHealThatIsGivenUpCostsNothingAndCanBeTriedAgain) {
    player->Health.Set(20);
    // The first attempt is broken off at 0.1 s, while the shotgun is still being put away, and the
    // second at 0.5 s, during the healing itself. Neither may use up a medkit or add health.
    for (const float seconds : {0.1f, 0.5f}) {
        Draw(kShotgun);
        ASSERT_TRUE(player->Healing.TryStart());
        game.RunSeconds(seconds);
        Draw(kPistol);
        EXPECT_FALSE(player->Healing.Active());
        EXPECT_EQ(Held(), "Pistol");
    }
    EXPECT_EQ(player->Health.Get(), 20);
    EXPECT_EQ(Carried("Medkit"), 3);
}

}  // namespace
