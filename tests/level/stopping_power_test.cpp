/*
 * Holds the trigger of one weapon after another on a fresh gunman until he dies, and checks that
 * the number of uses lies within that weapon's bounds. Equal bounds demand an exact count: the
 * revolver must need two shots, neither one nor three.
 */
#include "level/enemies/body.h"
#include "player/armed_player.h"

namespace {

using StoppingPowerTest = ArmedPlayer;

TEST_F(StoppingPowerTest, EveryLevelWeaponDropsAGunmanAtFourteenMetresInAFewShotsToTheChest) {
    game.Add(
        R"({"position": [0, 1.65, 0], "components": {"Economics": {}, "AIManager": {}, "TargetSetter": {"_target": "."}}})");
    // Puts the wall well behind the gunman, who stands at 14 m.
    MoveWallTo(40);
    struct Case {
        int slot, fewestShots, mostShots;
    };
    for (const Case& test : {Case{kRevolver, 2, 2},
                             {kPistol, 3, 3},
                             {kAssaultRifle, 4, 4},
                             {kShotgun, 1, 2},
                             {kHuntingRifle, 1, 1},
                             {kCrossbow, 1, 1},
                             {kSmg, 5, 6},
                             {kGrenade, 1, 1}}) {
        game.Add(R"({"name": "Gunman", "template": "enemies/gunman", "position": [0, 0, 14]})");
        // The counter belongs to the item just drawn, so it has to be made anew for each weapon
        // and before the trigger is pressed.
        const EventCounter shots(Draw<Vantor::Equipment::EquipmentItem>(test.slot).Events().OnUse);
        SCOPED_TRACE(Held());
        handler->ItemUseTransform()->LookAt({0, 1.15f, 14});

        game.Input().Press(kMiddle);
        SecondsUntil([&] { return game.Find<Body>("Gunman")->IsDied(); });
        game.Input().Release();
        EXPECT_GE(shots.Count(), test.fewestShots);
        EXPECT_LE(shots.Count(), test.mostShots);

        game.RunSeconds(0.5f);
        // The old gunman must be gone before the next is added, as both are looked up by the same
        // name.
        game.Object("Gunman").Destroy();
        game.RunFrames();
    }
}

}  // namespace
