/*
 * Checks that one tap on a button both raises the Pressed event of FinishButton and takes a state
 * machine from its initial state to Next through ButtonPressedTransition.
 */
#include "meta/ui-kit/button_links.h"

#include "support/test_game.h"

namespace {

TEST(ButtonLinks, AClickReachesCodeAndMovesAStateMachineOn) {
    TestGame game;
    game.Add(
        R"([{"components": {"Canvas": {}}, "children": [{"name": "Go", "template": "ui/button", "components": {"FinishButton": {}}}]},
        {"components": {"StateMachine": {"_initialState": "."}, "State": {"_transitions": ["."]},
            "ButtonPressedTransition": {"_button": "/**/Go", "_nextState": "Next"}},
         "children": [{"name": "Next", "components": {"State": {}}}]}])");
    game.RunFrames(2);
    // The counter has to listen before the tap to see it.
    const EventCounter presses(game.Find<FinishButton>()->Pressed);
    game.Tap({540, 960});
    EXPECT_EQ(presses.Count(), 1);
    EXPECT_TRUE(game.Find<State>("**/Next")->IsEntered());
}

}  // namespace
