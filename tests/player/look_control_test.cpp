/*
 * Turns the player's view with a simulated finger and checks yaw, pitch and whether the gun fires.
 * Begin places the player with round control settings, so that an expected angle can be worked out
 * from the pixels moved, and counts UseItem messages in `shots`; it has to run before the other
 * helpers. Finger, locks, scripted turns and aim help then compete for the same view, and the
 * tests settle which of them wins.
 */
#include "engine/render/camera.h"
#include "foundation/shell/event_manager.h"
#include "player/control/auto_aim_helper.h"
#include "player/control/camera_view_control.h"
#include "player/control/item_controller.h"
#include "player/control/player.h"
#include "player/equipment/equipment_selection.h"
#include "support/test_game.h"

namespace {

using engine::DeltaAngle;
using engine::Vec2;

constexpr Vec2 kMiddle(540, 960);

class LookControlTest : public testing::Test, public engine::Tracked {
protected:
    /// `overrides` are further members of the player's "set", each after a comma.
    void Begin(const std::string& overrides = "", const std::string& more = "") {
        // `overrides` lands inside "set", while `more` follows the player as further objects of
        // the scene, each after a comma. At 0.1 degrees a pixel, a drag of 200 turns 20 degrees.
        game.Add(R"([{"template": "shell/level_services"},
            {"name": "Floor", "components": {"BoxCollider": {"center": [0, -0.5, 0], "size": [99, 1, 99]}}},
            {"name": "Player", "template": "player/player", "set": {"CameraViewControl": {
                "_enabled": true, "_mouseSensitivity": 0.1, "_rotateSmoothness": 1000, "_xAngleLimits": [-30, 20],
                "_edgeRotateEdgeOffset": 100, "_edgeRotateSensitivity": 2, "_fovLerpLimitUp": 60,
                "_fovLerpLimitDown": 60, "_fovLerpMultiplierDown": 1})" +
                 overrides + "}}" + more + "]");
        look = game.Find<CameraViewControl>();
        game.Find<Vantor::Player>()->UseItem.AddListener(this, [this] { ++shots; });
        game.RunSeconds(1.5f);
    }

    // Press and move fall in separate frames, so the view sees the movement of a finger that is
    // already down. It stays down until Lift.
    void Drag(Vec2 from, Vec2 to) {
        game.Input().Press(from);
        game.RunFrames();
        game.Input().MoveTo(to);
        game.RunFrames();
    }

    void Lift() {
        game.Input().Release();
        game.RunFrames();
    }

    bool KeepsFiring() {
        // Lets a shot that is already on its way pass before the count starts.
        game.RunFrames(2);
        const int before = shots;
        game.RunSeconds(0.8f);
        return shots > before;
    }

    // DeltaAngle folds an Euler angle to the range around 0, so 350 reads as -10. Yaw sits on the
    // player, pitch on its Look child.
    float Yaw() { return DeltaAngle(0, game.Object("Player").EulerAngles().y); }
    float Pitch() { return DeltaAngle(0, game.Object("Player/Look").LocalEulerAngles().x); }

    TestGame game;
    engine::Ref<CameraViewControl> look;
    int shots = 0;
};

TEST_F(LookControlTest, ADragTurnsTheViewAndFiresUntilTheLift) {
    Begin();
    Drag(kMiddle, kMiddle + Vec2(200, 100));
    EXPECT_NEAR(Yaw(), 20, 0.01f);
    EXPECT_NEAR(Pitch(), -10, 0.01f);
    EXPECT_TRUE(KeepsFiring());
    Lift();
    EXPECT_FALSE(KeepsFiring());
}

TEST_F(LookControlTest, EqualZoomLimitsTurnAtTheLowerMultiplier) {
    Begin(R"(, "CameraViewControl._fovLerpMultiplierUp": 3)");
    Drag(kMiddle, kMiddle + Vec2(200, 0));
    // With equal limits the upper multiplier of 3 has no effect; it would have made 60 degrees of
    // the same drag.
    EXPECT_NEAR(Yaw(), 20, 0.01f);
}

TEST_F(LookControlTest, ThePitchLimitsHoldFromEitherSideOfLevel) {
    Begin();
    // Brings the pitch to -10 first, which is 350 as an Euler angle, so the next drag of 1680
    // pixels has to cross level before it is stopped at 20.
    Drag(kMiddle, kMiddle + Vec2(0, 100));
    Lift();
    Drag({540, 1800}, {540, 120});
    EXPECT_NEAR(Pitch(), 20, 0.01f);
    Lift();
    Drag({540, 120}, {540, 1800});
    EXPECT_NEAR(Pitch(), -30, 0.01f);
}

TEST_F(LookControlTest, AFingerRestingInTheEdgeBandKeepsTurning) {
    Begin();
    // With its middle at 540 the screen is 1080 wide, so the band of 100 starts at x 980.
    game.Input().Press({1050, 960});
    game.RunFrames(10);
    EXPECT_NEAR(Yaw(), 10 * 2 * 0.1f, 0.01f);
}

TEST_F(LookControlTest, APressOnTheInterfaceNeitherTurnsNorFires) {
    Begin("", R"(, {"components": {"Canvas": {}, "Image": {"raycastTarget": true}}})");
    Drag(kMiddle, kMiddle + Vec2(200, 0));
    EXPECT_EQ(Yaw(), 0);
    EXPECT_FALSE(KeepsFiring());
}

TEST_F(LookControlTest, AScriptedTurnTakesOverAndHandsBackToAHeldFinger) {
    Begin();
    Drag(kMiddle, kMiddle);
    look->DoRotateTo({10, 90, 0}, 1, 0.2f);
    // The finger is down all this time: the turn silences it, and firing resumes afterwards
    // without a new press.
    EXPECT_FALSE(KeepsFiring());
    game.RunSeconds(0.5f);
    EXPECT_NEAR(Yaw(), 90, 0.01f);
    EXPECT_NEAR(Pitch(), 10, 0.01f);
    EXPECT_TRUE(KeepsFiring());
}

TEST_F(LookControlTest, WhatTheFingerDidBehindALockNeitherTurnsTheViewNorLeavesTheGunFiring) {
    Begin();
    Drag(kMiddle, kMiddle);
    EventManager::SendHostageDie();
    // If these 300 pixels were applied when the lock opens, the view would jump by 30 degrees.
    game.Input().MoveTo(kMiddle + Vec2(300, 0));
    game.RunFrames();
    EventManager::SendHostageRevive();
    game.RunFrames();
    EXPECT_EQ(Yaw(), 0);

    EventManager::SendHostageDie();
    Lift();
    EventManager::SendHostageRevive();
    EXPECT_FALSE(KeepsFiring());
}

TEST_F(LookControlTest, AnAimZoneDrawsTheViewToItsPivot) {
    Begin(R"(, "CameraViewControl._useAim": true)", R"(, {"layer": "AimZone", "position": [1.763, 1.65, 10],
        "components": {"AimAssistZone": {}, "SphereCollider": {"radius": 3, "isTrigger": true}}})");
    // The zone lies atan(1.763 / 10), about 10 degrees, to the right.
    EXPECT_NEAR(game.Find<AutoAimHelper>()->InputError().x, 10, 0.5f);
    game.Input().Press(kMiddle);
    game.RunSeconds(1);
    EXPECT_NEAR(Yaw(), 10, 0.3f);
}

TEST_F(LookControlTest, LookToFireNeedsAllThreeLocksOpenAndATargetInTheMiddle) {
    Begin(
        "",
        R"(, {"name": "Target", "layer": "Hitbox", "position": [0, 1.65, 10], "components": {"SphereCollider": {"radius": 2}}},
        {"name": "Auto", "components": {"AimAutoShoot": {"_raycastLayers": ["Hitbox"], "_layers": ["Hitbox"], "_itemController": "/Player"},
                        "LevelStartedEvent": {"action": [{"call": "AimAutoShoot.Enable"}]}}})");
    // Starting the level calls Enable on the auto shooter through LevelStartedEvent, and that
    // alone does not make it fire yet.
    EventManager::StartLevel();
    EXPECT_FALSE(KeepsFiring());
    EventManager::ChangeInteractionState(true);
    EXPECT_TRUE(KeepsFiring());
    game.Object("Target").SetPosition({9, 0, 9});
    EXPECT_FALSE(KeepsFiring());
}

TEST_F(LookControlTest, OnlyTheSlotsOfLevelWeaponsCanBeEquipped) {
    Begin();
    // Each case starts from the selection of the one before: 4, 9 and -1 are refused and leave 5
    // selected, and 2 then shows that changing still works.
    for (const auto& [asked, selected] : {std::pair{5, 5}, {4, 5}, {9, 5}, {-1, 5}, {2, 2}}) {
        game.Find<ItemController>()->EquipWeapon(asked);
        game.RunSeconds(1.5f);
        EXPECT_EQ(game.Find<Vantor::Equipment::EquipmentSelection>()->CurrentSelectionIndex(), selected) << asked;
    }
}

}  // namespace
