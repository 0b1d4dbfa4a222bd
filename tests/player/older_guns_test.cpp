/*
 * Runs the "Older Guns" scene and checks its guns: magazines, reloads, firing pace, scope, hits
 * and the turning of the view. A test picks a gun with Select, which waits until it is ready and
 * logs its bullet counts in `counts`; ShotsIn counts shots by the bullet objects that appear.
 * Several tests change the time scale to pin down what follows game time and what real time. The
 * last test stands apart and lays a rig of hand bones over their sources.
 */
#include "player/control/older_guns.h"

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "foundation/framework/entity.h"
#include "player/control/camera_move.h"
#include "player/control/hands_control.h"
#include "support/test_game.h"

using namespace engine;
using WeaponType = CameraMoveSettings::WeaponType;

namespace {

constexpr Vec2 kThumb(700, 700);

class OlderGuns : public testing::Test, public Tracked {
protected:
    OlderGuns() {
        game.OpenScene("Older Guns");
        game.RunSeconds(1);  // Until the scene has faded in.
    }

    /// Returns it loaded.
    Gun& Select(WeaponType type) {
        const Ref<GunManager> manager = game.Find<GunManager>();
        manager->SelectGun(static_cast<int>(type));
        game.RunSeconds(1.6f);
        // Added after the wait, so messages from before the gun was ready are not in `counts`.
        manager->CurrentGun->onBulletCountChanged.Add(this,
                                                      [this](int size, int left) { counts.emplace_back(size, left); });
        return *manager->CurrentGun;
    }

    /// Runs the game, and counts the bullets that appear.
    int ShotsIn(float seconds) {
        int shots = 0;
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            game.RunFrames();
            for (const Ref<BulletImpact>& bullet : FindAllInScene<BulletImpact>()) {
                // Destroyed at once so that it is not counted again. A bullet made just before the
                // call and still in flight counts too.
                bullet->Object().Destroy();
                ++shots;
            }
        }
        return shots;
    }

    TestGame game;
    std::vector<std::pair<int, int>> counts;
};

TEST_F(OlderGuns, AShotgunScattersItsPelletsAndAnEmptyGunReloadsWithItsUpgrades) {
    Gun& gun = Select(WeaponType::Shotgun);
    gun.CreateBullet();
    const std::vector<Ref<BulletImpact>> pellets = FindAllInScene<BulletImpact>();
    ASSERT_EQ(pellets.size(), 8u);
    for (const Ref<BulletImpact>& pellet : pellets) {
        const Vec3 velocity = pellet->Object().InverseTransformDirection(pellet->Object().Get<RigidBody>()->Velocity());
        // Abs folds the directions of scatter together: sideways and vertical parts from 0 to 5
        // lie within 2.5 * sqrt(2), about 3.54, of (2.5, 2.5).
        EXPECT_THAT(Abs(velocity), IsNear(Vec3(2.5f, 2.5f, 100), 3.54f));
        EXPECT_NE(velocity.x, 0);
    }

    gun.AddMaxBulletCount(3);
    gun.ReduceReloadDuration(1);
    // The gun held five and has fired one: the upgrade raises the size to 8 but leaves 4 loaded.
    // Four of these nine calls fire and the rest find nothing; the empty gun then reloads by
    // itself, which gives the final {8, 8}.
    for (int i = 0; i < 9; ++i) gun.CreateBullet();
    game.RunSeconds(0.45f);
    EXPECT_FALSE(gun.HasAmmo());
    game.RunSeconds(0.1f);
    EXPECT_EQ(counts, (decltype(counts){{5, 4}, {8, 4}, {8, 3}, {8, 2}, {8, 1}, {8, 0}, {8, 8}}));

    // More than the whole duration may be taken off; the reload then ends within two frames.
    gun.ReduceReloadDuration(99);
    game.Find<GunManager>()->Reload();
    game.RunFrames(2);
    EXPECT_TRUE(gun.CanShoot);
}

TEST_F(OlderGuns, AnUpgradeOfAnySizeLeavesAMagazineOfSaneSize) {
    Gun& pistol = Select(WeaponType::Pistol);
    // Each upgrade counts from the base of 10 and not from the last result: after the smallest int
    // has left 0, -4 gives 6. The size is held at 500 for the largest int, and the loaded bullets
    // stay at 10.
    for (const int count : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), -4})
        pistol.AddMaxBulletCount(count);
    EXPECT_EQ(counts, (decltype(counts){{500, 10}, {0, 10}, {6, 10}}));
}

TEST_F(OlderGuns, ABulletHurtsWhatItHitsOnceAndEnds) {
    // Without scatter the bullet flies where the camera looks, so the hit does not depend on
    // chance.
    Select(WeaponType::Revolver).Dispersion = 0;
    game.Object("Gunner/Camera").LookAt(game.Object("Targets/Dummy/Pivot/Torso").Position());
    game.Find<GunManager>()->CurrentGun->CreateBullet();
    game.RunSeconds(0.6f);
    EXPECT_EQ(game.Find<Vantor::Entity>("Targets/Dummy")->Health.Get(), 60);
    EXPECT_FALSE(game.Find<BulletImpact>());
}

TEST_F(OlderGuns, AGunPutAwayWhileReloadingIsNotJammed) {
    Select(WeaponType::Pistol).Recharge();
    Select(WeaponType::Sniper);
    EXPECT_FALSE(game.Object("Sight").IsActive());
    EXPECT_TRUE(Select(WeaponType::Pistol).CanShoot);
    EXPECT_TRUE(game.Object("Sight").IsActive());
}

TEST_F(OlderGuns, ASecondReloadOrSniperWaitLeavesTheFirstToEndOnItsOwnTime) {
    Gun& pistol = Select(WeaponType::Pistol);
    const auto secondsUntilLoaded = [&] {
        const float start = Time::Now();
        EXPECT_TRUE(game.RunUntil([&] { return pistol.CanShoot; }, 5));
        return Time::Now() - start;
    };
    pistol.Recharge();
    const float reload = secondsUntilLoaded();
    pistol.Recharge();
    game.RunSeconds(reload / 2);
    // A second reload halfway through must not start the time afresh: what remains is still half,
    // to within one and a half frames.
    pistol.Recharge();
    EXPECT_NEAR(secondsUntilLoaded(), reload / 2, 1.5f / 60);

    auto& rifle = dynamic_cast<SniperRifle&>(Select(WeaponType::Sniper));
    rifle.ScaledUp = true;
    std::vector<int> shots;
    // The calls come at 0, 0.3, 0.7 and 0.95 seconds. The first wait ends at 0.6, so the call at
    // 0.3 is refused and the one at 0.7 fires. The refused call's own wait ends at 0.9, which lets
    // the last one fire.
    for (const float gap : {0.3f, 0.4f, 0.25f, 0.1f}) {
        rifle.CreateBullet();
        shots.push_back(ShotsIn(gap));
    }
    EXPECT_EQ(shots, (std::vector{1, 0, 1, 1})) << "the refused second call's wait ended 0.6 s after it";
}

TEST_F(OlderGuns, TheMinigunFiresOnGameTimeWhileHeldWheneverTheFingerWasLifted) {
    Select(WeaponType::Minigun);
    // Lifting after one to four frames meets different moments of the firing cycle; none of them
    // may leave the gun firing or block the next press.
    for (int frames = 1; frames <= 4; ++frames) {
        game.Input().Press(kThumb);
        game.RunFrames(frames);
        game.Input().Release();
        ShotsIn(0.1f);
        EXPECT_EQ(ShotsIn(0.2f), 0);
        game.Input().Press(kThumb);
        EXPECT_THAT(ShotsIn(1), testing::AllOf(testing::Ge(14), testing::Le(25)));
    }
    // The finger of the last round is still down, so only the slower game time brings the count
    // from 14 or more to 3 at most.
    Time::SetScale(0.1f);
    EXPECT_LE(ShotsIn(1), 3);
}

TEST_F(OlderGuns, AQueuedGunKeepsItsPaceInRealTimeAndTheSniperRifleNeedsItsScope) {
    Gun& queued = Select(WeaponType::AK);
    queued.CreateBullet();
    EXPECT_EQ(ShotsIn(0.1f), 0);
    queued.StartFire();
    Time::SetScale(0.1f);
    // Real time paces this gun: at a tenth of the speed it still fires 7 in a second, unlike the
    // minigun.
    EXPECT_EQ(ShotsIn(1), 7);
    queued.EndFire();
    EXPECT_EQ(ShotsIn(0.5f), 0);

    Time::SetScale(1);
    auto& rifle = dynamic_cast<SniperRifle&>(Select(WeaponType::Sniper));
    for (const auto& [scoped, shots] : {std::pair{false, 0}, {true, 1}, {true, 0}, {true, 1}}) {
        rifle.ScaledUp = scoped;
        rifle.CreateBullet();
        EXPECT_EQ(ShotsIn(0.4f), shots);
    }
    rifle.Run(rifle.ScaleUp(100));
    game.RunSeconds(0.6f);
    EXPECT_EQ(Camera::Main()->FieldOfView(), 20);
}

TEST_F(OlderGuns, ADragTurnsTheViewByTheGunsSettingsAtAnyTimeScale) {
    const auto turnOfDrag = [&] {
        game.Object("Gunner").SetLocalRotation({});
        game.Input().Press(kThumb);
        game.RunFrames(2);
        game.Input().MoveTo(kThumb + Vec2(100, 0));
        game.RunSeconds(0.6f);
        game.Input().Release();
        game.RunFrames();
        return game.Object("Gunner").EulerAngles().y;
    };
    EXPECT_NEAR(turnOfDrag(), 9, 0.1f);
    Time::SetScale(0.5f);
    // Halved along with the time scale, so a real second holds as many physics steps as before.
    Time::SetFixedStep(Time::kDefaultFixedStep / 2);
    CameraMoveSettings::Instance()->ChangeSettings(WeaponType::Sniper);
    EXPECT_NEAR(turnOfDrag(), 5, 0.1f);
    CameraMoveSettings::Instance()->ChangeSettings(WeaponType::Crossbow);
    EXPECT_NEAR(turnOfDrag(), 9, 0.1f) << "an unlisted gun takes the first entry";
    game.Find<CameraMove>()->SetCanRotate(false);
    EXPECT_EQ(turnOfDrag(), 0);
}

TEST_F(OlderGuns, TheAssistDrawsAHeldViewToThePivotOfAZone) {
    game.Add(R"([{"layer": "AimZone", "position": [1, 1.65, 10], "components": {"SphereCollider": {"radius": 2}}},
                 {"name": "Goal", "position": [0, 1.65, 3]}])");
    game.RunSeconds(0.5f);
    EXPECT_EQ(game.Object("Gunner").EulerAngles().y, 0);
    game.Input().Press(kThumb);
    game.RunSeconds(2);
    // The zone lies atan(1 / 10), about 5.7 degrees, to the right; before the press the view
    // stayed at 0.
    EXPECT_NEAR(game.Object("Gunner").EulerAngles().y, 5.7f, 0.5f);

    game.Find<CameraMove>()->MoveTowardsToTarget(game.Object("Goal"));
    // One call moves a single frame's worth at speed 5, not the whole way to the goal.
    EXPECT_NEAR(game.Object("Gunner").Position().z, 5 / 60.0f, 1e-4f);
    game.Input().KeyDown(Key::E);
    game.RunFrames();
    game.Find<CameraMove>()->Fly();
    EXPECT_NEAR(game.Object("Gunner").Position().y, 1.65f + 5 / 60.0f, 1e-4f);
}

TEST(HandsControlTest, FillsItsBonesFromAnArmAndLaysThemOverTheSources) {
    TestGame game;
    game.Add(R"([{"name": "Source", "position": [1, 2, 3], "rotation": [0, 90, 0]}, {"name": "Arm"}, {"name": "Pivot"},
        {"components": {"TraumaInducer": {}, "UpscaleMovement": {}, "HandsControl": {
            "_pivot": "/Source", "_pivotBoneCopy": {"bone": "/Pivot", "positionOffset": [0, 0, 1]}, "_overallAngleLeft": [0, 45, 0],
            "_leftHand": [".", ".", ".", ".", ".", ".", ".", ".", ".", "/Source"], "_autofillLeftHand": "/Arm", "_autofillRightHand": "/Arm"}}}])");
    SceneObject& hand = SceneObject::Create("Hand", SceneObject::Create("Forearm", game.Object("Arm")));
    for (int finger = 0; finger < 5; ++finger)
        SceneObject::Create("Tip", SceneObject::Create("Middle", SceneObject::Create("Root", hand)));
    game.Find<HandsControl>()->AutoFill();
    game.RunFrames();

    // The source is turned by 90 degrees, which swings the offset from z to x: (1, 2, 3) + (1, 0,
    // 0).
    EXPECT_THAT(game.Object("Pivot").Position(), IsNear(Vec3(2, 2, 3), 1e-5f));
    EXPECT_THAT(hand.Child(3).Position(), IsNear(Vec3(1, 2, 3), 1e-5f)) << "the fourth finger is listed third";
    // The source's 90 degrees plus the overall angle of 45.
    EXPECT_NEAR(hand.Child(3).EulerAngles().y, 135, 1e-3f);
}

}  // namespace
