/*
 * Plays the level's guns through real presses and player actions, and measures rates, damage,
 * spread, reloading and recoil. A wall in front of the player records each hit, while the
 * magazine, the store and the handler give the other side of the count. Durations are found by
 * running frames until a condition holds, so they are compared with a tolerance of a few frames.
 * Several tests write new numbers into a weapon's info before using it, which keeps the expected
 * times easy to work out.
 */
#include "armed_player.h"
#include "engine/render/renderer.h"
#include "foundation/shell/event_manager.h"
#include "player/control/player_camera.h"
#include "player/weapons/weapon_corrector.h"

using namespace Vantor::Equipment;
using engine::Vec3;
using FireMode = ProjectileWeapon::FireMode;

namespace {

using GunTest = ArmedPlayer;

// Walks the whole tree under every scene root, so an object created anywhere in the scene changes
// the count.
int CountObjects() {
    int count = 0;
    for (engine::SceneObject* root : engine::Scenes::Roots())
        root->ForEachInTree([&](engine::SceneObject&) { ++count; });
    return count;
}

TEST_F(GunTest, OneHeldFingerEmptiesEveryLevelWeaponAtItsRateThenReloadsAndFiresOn) {
    for (const int slot : {kRevolver, kPistol, kAssaultRifle, kShotgun, kHuntingRifle, kCrossbow, kSmg, kGrenade}) {
        auto& weapon = Draw<ProjectileWeapon>(slot);
        SCOPED_TRACE(Held());
        const EventCounter shots(weapon.Events().OnUse);
        const int size = weapon.MagazineSize();
        // Seconds between two shots. At 780 rounds per minute this is 60 / 780, about 0.077 s.
        const float interval = 60.0f / weapon.WeaponInfo().Shooting.RoundsPerMinute;
        // Hits of the previous weapon must go, or they would satisfy the check on this one's hits.
        wall->hits.clear();

        game.Input().Press(kMiddle);
        const float emptying = SecondsUntil([&] { return player->Reload.Active(); });
        EXPECT_EQ(shots.Count(), size);
        // A magazine of n shots has n - 1 gaps between them. Shots fall on frames, so the upper
        // bound allows each gap one frame more, plus three frames around the press and the start
        // of the reload.
        EXPECT_GE(emptying, (size - 1) * interval);
        EXPECT_LE(emptying, (size - 1) * (interval + kFrame) + 3 * kFrame);

        // The finger is still down here, so the reload has to end and the next shot follow without
        // a new press.
        EXPECT_LT(SecondsUntil([&] { return shots.Count() > size; }), 2.2f);
        // At least and not exactly, because a shotgun records several hits for one shot.
        EXPECT_GE(std::ssize(wall->hits), size);
        game.RunFrames();
        EXPECT_TRUE(weapon.CanBeUsed() || player->Reload.Active()) << "a one-shot weapon is reloading again";
        EXPECT_LT(SecondsUntil([&] { return shots.Count() > size + 1; }), 2.2f) << "and it fires on through that one";
        game.Input().Release();
        game.RunSeconds(0.7f);
    }
}

TEST_F(GunTest, ADeadPlayerStopsShooting) {
    Draw(kSmg);
    game.Input().Press(kMiddle);
    game.RunSeconds(0.3f);
    EventManager::SendPlayerDie();
    // Taken while the finger is still down. The later comparison means something only because the
    // gun would otherwise go on firing.
    const int left = Magazine();
    game.RunSeconds(0.5f);
    EXPECT_EQ(Magazine(), left);
}

TEST_F(GunTest, DamageFallsOffAlongTheCurveAndAMissEndsTenMetresOut) {
    Gun& gun = Draw(kRevolver);
    gun.EInfo().As<GunInfo>()->Projectile.RayImpact = {};
    const engine::Ray ahead({0, 2, 0}, Vec3::Forward());

    // The damage falls from 15 close by to half of that at 120 and to nothing just short of 150. A
    // hit that does no damage is still recorded.
    for (const auto& [distance, damage] : {std::pair{0.6f, 15.0f}, {120.0f, 7.5f}, {149.9f, 0.0f}}) {
        MoveWallTo(distance);
        EXPECT_THAT(gun.DoHitscan(ahead), IsNear(ahead.PointAt(distance), 0.01f));
        EXPECT_NEAR(wall->hits.back().Delta, -damage, 0.05f) << distance;
    }
    EXPECT_EQ(wall->hits.back().DamageType, Vantor::DamageType::Bullet);
    EXPECT_EQ(wall->hits.back().Source, player);

    // One unit past the range the wall is no longer hit. The returned point then lies 10 along the
    // ray, and the number of hits stays at the three from the loop.
    MoveWallTo(151);
    EXPECT_THAT(gun.DoHitscan(ahead), IsNear(ahead.PointAt(10), 0.01f));
    EXPECT_EQ(wall->hits.size(), 3u);
}

TEST_F(GunTest, SpreadFillsItsAngleScaledByTheStanceAndByAiming) {
    const auto widestYaw = [&] {
        float widest = 0;
        for (const engine::Ray& ray : handler->GenerateItemUseRays(300, 3)) {
            // Dropping y leaves the sideways angle alone. The widest of 300 rays comes close to
            // the limit without having to reach it, hence the tolerances.
            widest = std::max(widest, Angle(ray.direction.WithY(0), Vec3::Forward()));
        }
        return widest;
    };
    Draw(kShotgun);
    EXPECT_NEAR(widestYaw(), 3, 0.1f);
    // ForceStart sets the stance directly, with no need for the player to be able to jump, walk or
    // aim at this moment.
    player->Jump.ForceStart();
    player->Walk.ForceStart();
    EXPECT_NEAR(widestYaw(), 3 * 2, 0.2f);
    player->Aim.ForceStart();
    EXPECT_NEAR(widestYaw(), 3 * 2 * 0.5f, 0.1f);
}

TEST_F(GunTest, AShotgunSpendsOneShellOnAllItsPellets) {
    Draw(kShotgun);
    game.Tap(kMiddle);
    // One tap gives eight hits but takes one shell, from a full magazine of 5 down to 4.
    EXPECT_EQ(wall->hits.size(), 8u);
    EXPECT_EQ(Magazine(), 4);
}

TEST_F(GunTest, FireModesCycleThroughThoseAllowedAndAreRememberedByTheItem) {
    Gun& smg = Draw(kSmg);
    const auto shotsOfOnePress = [&] {
        const int before = Magazine();
        // Lets the pause after a mode change run out, so that a count of 1, 3 or 0 is due to the
        // mode and not to that pause.
        game.RunSeconds(0.35f);
        // At 780 rounds per minute, 0.7 s of automatic fire would be about nine shots, so the
        // limits of 1 and 3 show clearly.
        HoldFinger(0.7f);
        return before - Magazine();
    };
    ASSERT_TRUE(player->ChangeUseMode.Try());
    EXPECT_FALSE(player->ChangeUseMode.Try()) << "too soon";
    EXPECT_EQ(smg.SelectedFireMode(), FireMode::SemiAuto);
    EXPECT_EQ(shotsOfOnePress(), 1);

    ASSERT_TRUE(player->ChangeUseMode.Try());
    EXPECT_EQ(shotsOfOnePress(), 3);
    // The mode is kept in the item as the number of its enum value, so renumbering FireMode would
    // change what a stored item means.
    EXPECT_EQ(handler->Item()->GetProperty("Fire Mode")->Integer(), static_cast<int>(FireMode::Burst));

    smg.SelectFireMode(FireMode::Safety);
    EXPECT_EQ(shotsOfOnePress(), 0);

    Draw(kRevolver);
    EXPECT_FALSE(player->ChangeUseMode.Try()) << "it has no selector";
}

TEST_F(GunTest, AnEmptyGunClicksAndOnlyASingleUseReloadsIt) {
    Gun& gun = Draw(kPistol);
    int clicks = 0;
    gun.DryFire.AddListener(&game, [&] { ++clicks; });
    gun.ChangeAmmoManually(0);

    // The first argument marks a continued use, as from a held finger. On an empty magazine it
    // fails without starting a reload, while the single use below also fails but does start one.
    EXPECT_FALSE(player->UseItem.Try(true, 0));
    EXPECT_FALSE(player->Reload.Active());
    EXPECT_FALSE(UseOnce());
    EXPECT_TRUE(player->Reload.Active());
    game.RunSeconds(0.2f);
    EXPECT_FALSE(UseOnce());
    // Three uses have failed by now, yet the gun has clicked once in all. In particular, a use
    // during the reload must not add a click.
    EXPECT_EQ(clicks, 1);
}

TEST_F(GunTest, AReloadTakesItsTimeOverItsSpeedAndFillsUpWhateverIsInStore) {
    Gun& gun = Draw(kPistol);
    EXPECT_EQ(gun.CurrentAmmoInfo.Get(), (ProjectileWeapon::AmmoInfo{10, 89})) << "the surplus went into store";
    EXPECT_FALSE(player->Reload.TryStart()) << "it is full";
    auto& reloading = gun.WeaponInfo().Reloading;
    // The speed divides both durations: 1 / 2 = 0.5 s with cartridges left and 3 / 2 = 1.5 s from
    // empty.
    reloading.ReloadDuration = 1;
    reloading.EmptyReloadDuration = 3;
    reloading.OverallReloadSpeed = 2;

    struct Case {
        int cartridges, stored;
        float seconds;
        int storedAfter;
    };
    // With 4 in the gun, 6 come out of the store: 20 - 6 = 14. The last case has 3 stored for 10
    // missing, and still ends with a full magazine and a store of 0.
    for (const Case& test : {Case{4, 20, 0.5f, 14}, Case{0, 20, 1.5f, 10}, Case{0, 3, 1.5f, 0}}) {
        // Takes out everything that is stored, so the amount added next is exactly the store of
        // this case.
        gun.GetAmmoFromInventory(gun.GetAmmoCount());
        gun.AddAmmoToInventory(test.stored);
        gun.ChangeAmmoManually(test.cartridges);
        // A reload that has stopped can start again on a later frame at the earliest, so one has
        // to pass between two cases.
        game.RunFrames();
        ASSERT_TRUE(player->Reload.TryStart());
        EXPECT_NEAR(SecondsOfReload(), test.seconds, 2.5f * kFrame);
        EXPECT_EQ(gun.CurrentAmmoInfo.Get(), (ProjectileWeapon::AmmoInfo{10, test.storedAfter}));
    }
}

TEST_F(GunTest, AProgressiveReloadRunsItsPhasesAndATapCutsItShort) {
    Gun& gun = Draw(kShotgun);
    auto& reloading = gun.WeaponInfo().Reloading;
    gun.ChangeAmmoManually(3);
    ASSERT_TRUE(player->Reload.TryStart());
    // The first shell needs the opening move and one insertion. The second needs one insertion,
    // and then the closing move runs before the reload counts as over.
    EXPECT_NEAR(SecondsUntil([&] { return Magazine() == 4; }), reloading.ReloadStartDuration + reloading.ReloadDuration,
                2 * kFrame);
    EXPECT_NEAR(SecondsUntil([&] { return Magazine() == 5; }), reloading.ReloadDuration, kFrame);
    EXPECT_NEAR(SecondsOfReload(), reloading.ReloadEndDuration, 1.5f * kFrame);

    // With an opening move of its own for an empty gun, the first shell goes in after that and the start.
    reloading.HasEmptyReload = true;
    reloading.EmptyReloadDuration = 1;
    gun.ChangeAmmoManually(0);
    game.RunFrames();
    ASSERT_TRUE(player->Reload.TryStart());
    EXPECT_NEAR(SecondsUntil([&] { return Magazine() == 1; }), 1 + reloading.ReloadStartDuration, 2.5f * kFrame);
    // The third shell is never loaded, because the tap below has to come in the middle of the
    // reload.
    SecondsUntil([&] { return Magazine() == 2; });
    // The use ends the reload and fires in one go, so the two shells loaded become one.
    EXPECT_TRUE(UseOnce());
    EXPECT_FALSE(player->Reload.Active());
    EXPECT_EQ(Magazine(), 1);
}

TEST_F(GunTest, AProgressiveReloadFromEmptyWithoutAnOpeningMoveOfItsOwnGoesShellByShell) {
    Gun& gun = Draw(kShotgun);
    auto& reloading = gun.WeaponInfo().Reloading;
    reloading.HasEmptyReload = reloading.ProgressiveEmptyReload = false;
    // Two shells now fill the gun, which keeps the test short and still shows a first and a
    // following insertion.
    gun.WeaponInfo().Shooting.MagazineSize = 2;
    gun.ChangeAmmoManually(0);
    game.RunFrames();
    ASSERT_TRUE(player->Reload.TryStart());
    EXPECT_NEAR(SecondsUntil([&] { return Magazine() == 1; }), reloading.ReloadStartDuration + reloading.ReloadDuration,
                2 * kFrame);
    EXPECT_NEAR(SecondsUntil([&] { return Magazine() == 2; }), reloading.ReloadDuration, kFrame);
    EXPECT_NEAR(SecondsOfReload(), reloading.ReloadEndDuration, 1.5f * kFrame) << "the closing move still runs";
}

TEST_F(GunTest, AStoppedReloadCanOnlyStartAgainOnALaterFrame) {
    Draw(kPistol).ChangeAmmoManually(3);
    ASSERT_TRUE(player->Reload.TryStart());
    player->Reload.ForceStop();
    EXPECT_FALSE(player->Reload.TryStart());
    game.RunFrames();
    EXPECT_TRUE(player->Reload.TryStart());
}

TEST_F(GunTest, AStreakOutlivesItsLastShotByTwoIntervalsAtMostThreeTenths) {
    // Two intervals of the SMG are 2 * 60 / 780, about 0.154 s. For the slower hunting rifle two
    // intervals would be longer than 0.3 s, so the limit applies.
    for (const auto& [slot, gap] : {std::pair{kSmg, 2 * 60.0f / 780}, {kHuntingRifle, 0.3f}}) {
        Draw(slot);
        ASSERT_TRUE(UseOnce());
        EXPECT_EQ(handler->ContinuouslyUsedTimes(), 1);
        EXPECT_NEAR(SecondsUntil([&] { return !handler->UsingItem.Active(); }), gap, 1.5f * kFrame);
        EXPECT_EQ(handler->ContinuouslyUsedTimes(), 0);
    }
}

TEST_F(GunTest, SustainedFireCreatesNoObjectsOnceThePoolsAreWarm) {
    Draw(kSmg);
    game.Input().Press(kMiddle);
    // Long enough for several magazines, so shots, hits and reloads have all asked for their
    // pooled objects before the first count.
    game.RunSeconds(12);
    const int objects = CountObjects();
    const size_t hits = wall->hits.size();
    game.RunSeconds(8);
    // Shows that the gun kept firing. An idle gun would pass the object count without proving
    // anything.
    EXPECT_GT(wall->hits.size(), hits + 50);
    EXPECT_EQ(CountObjects(), objects);
}

TEST_F(GunTest, RecoilKicksTheWeaponButLeavesTheAimWhereTheFingerPutIt) {
    Draw(kAssaultRifle);
    const engine::SceneObject& muzzle = *handler->EquipmentItem()->Object().Find("**/Muzzle");
    const Vec3 rest = muzzle.Position();
    HoldFinger(1);
    EXPECT_GT(Distance(muzzle.Position(), rest), 0.01f);
    // Read straight after the burst. The muzzle has moved, but neither the ray direction nor the
    // look angles may have followed it.
    EXPECT_THAT(handler->ItemUseTransform()->Forward(), IsNear(Vec3::Forward(), 1e-4f));
    EXPECT_EQ(player->Camera()->LookAngles(), engine::Vec2());

    // Once firing has ended the weapon settles near its rest, and the look angles are then
    // expected to differ from zero.
    game.RunSeconds(1.5f);
    EXPECT_THAT(muzzle.Position(), IsNear(rest, 0.02f));
    EXPECT_GT(player->Camera()->LookAngles().Length(), 0.5f) << "the pattern's drift has been paid back";
}

TEST_F(GunTest, TheRevolverShowsItsCartridgesAndThePistolLocksBackWhenEmpty) {
    Gun& revolver = Draw(kRevolver);
    const auto shown = [&] {
        return std::ranges::count_if(revolver.Object().GetAllInChildren<CartridgeObject>(), [](const auto& cartridge) {
            // The lambda's parameter is generic, so the compiler needs the word template to read
            // Get<...> as a call to a member template.
            return cartridge->Object().template Get<engine::MeshRenderer>()->IsEnabled();
        });
    };
    HoldFinger(0.5f);
    game.RunSeconds(0.6f);
    // Two of six shots are fired, which leaves four cartridges. The cylinder has turned by 60
    // degrees for each, 2 * 60 = 120.
    EXPECT_EQ(shown(), 4);
    EXPECT_NEAR(revolver.Object().Find("**/Cylinder")->LocalEulerAngles().z, 120, 1);
    HoldFinger(1.5f);
    EXPECT_EQ(shown(), 0);
    // Waits for the reload to finish, after which all six cartridges must be visible again.
    SecondsOfReload();
    EXPECT_EQ(shown(), 6);

    Gun& pistol = Draw(kPistol);
    pistol.ChangeAmmoManually(0);
    game.RunSeconds(0.5f);
    EXPECT_NEAR(pistol.Object().Find("**/Action")->LocalPosition().z, -0.04f, 1e-4f);
}

}  // namespace
