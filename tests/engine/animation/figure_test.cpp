/*
 * Puts the human figure through the states of the shipped controllers and checks where its bones
 * and weapon end up. AddFigure builds the template with a chosen controller, and the tests then
 * play states by name and measure after some frames.
 */
#include "engine/animation/animator.h"
#include "support/test_game.h"

using namespace engine;

namespace {

Ref<Animator> AddFigure(TestGame& game, const std::string& controller) {
    game.Add(fmt::format(R"({{"template": "figures/human", "set": {{"Animator.controller": "{}"}}}})", controller));
    return Scenes::Roots().back()->Get<Animator>();
}

TEST(Figure, NoStateSinksIntoTheGround) {
    TestGame game({.framesPerSecond = 20});
    for (const Ref<AnimatorController>& controller : Assets::LoadAll<AnimatorController>("figures/animators")) {
        const Ref<Animator> animator = AddFigure(game, controller->AssetPath());
        for (const AnimatorController::State& state : controller->Layers()[0].states) {
            animator->Play(state.name);
            float lowest = 1;
            // Twenty frames are one second of the state, and the lowest bone over all of them
            // counts, so a dip in mid-clip is caught too.
            for (int frame = 0; frame < 20; ++frame) {
                game.RunFrames();
                animator->Hips()->ForEachInTree(
                    [&](SceneObject& bone) { lowest = std::min(lowest, bone.Position().y); });
            }
            EXPECT_GT(lowest, -0.08f) << controller->AssetPath() << " " << state.name;
        }
        animator->Object().Destroy();
    }
}

TEST(Figure, AimsStraightAheadWhileStandingAndStrafing) {
    TestGame game;
    for (const char* controller : {"figures/animators/rifle", "figures/animators/pistol"}) {
        const Ref<Animator> animator = AddFigure(game, controller);
        animator->SetFloat("MoveX", 1);
        for (const char* state : {"AimIdle", "Strafe", "Shoot", "Carry"}) {
            animator->Play(state);
            game.RunSeconds(0.4f);
            EXPECT_LT(Angle(animator->Object().Find("**/Weapon")->Forward(), Vec3::Forward()), 3)
                << controller << " " << state;
        }
    }
    // Neither figure was destroyed and both played Carry last, so whichever one Find returns must
    // name that clip.
    EXPECT_EQ(game.Find<Animator>()->CurrentClipName(), "carry");
}

}  // namespace
