/*
 * Checks the parts that turn a bare object into an animated, armed enemy: hit reactions, walking
 * speed, named events, changes of animation, navigation, and the choice of model, weapon and
 * accessory. Each test builds its characters from JSON or a template, calls a component or lets
 * frames run, and then reads the result off the animator or the scene. A result is often compared
 * with a second object, which shows that only the intended one was touched.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "level/ai/animation_controller.h"
#include "level/ai/animation_events.h"
#include "level/ai/character_changers.h"
#include "level/ai/fight_states.h"
#include "level/ai/movement_animation.h"
#include "level/ai/nav_mesh_movement.h"
#include "level/arena.h"
#include "level/enemies/enemy_gun.h"

using engine::Animator;

namespace {

// Gives the speed as 2 of 4, so the share to expect is 0.5. It has to be added to the type
// registry before the JSON can name it.
class HalfSpeed : public engine::Component, public IVelocity {
public:
    float Velocity() const override { return 2; }
    float MaxVelocity() const override { return 4; }
};

TEST(AnimationController, PlaysItsHitReactionsInTurn) {
    Arena game;
    game.Place("Enemy", "enemies/gunman", {0, 0, 10});
    std::string played;
    // Five hits are the fewest that must contain "123" wherever the turn of three begins: starting
    // at 2 they give "23123".
    for (int hit = 0; hit < 5; ++hit) {
        game.Find<AnimationController>()->PlayHit();
        // The reaction's number is the last character of the state's name on layer 2. No frame
        // runs in between, so PlayHit must change the state at once.
        played += game.Find<Animator>("Enemy/Actor/Figure")->CurrentStateName(2).back();
    }
    EXPECT_THAT(played, testing::HasSubstr("123"));
}

TEST(MovementAnimation, SettlesAtTheShareOfTopSpeedOrSwitchesItselfOff) {
    TestGame game({.types = [](engine::TypeRegistry& types) { types.Add<HalfSpeed>(); }});
    game.Add(R"([{"name": "Runner", "template": "figures/human",
                  "components": {"HalfSpeed": {}, "MovementAnimation": {"_animator": ".", "_iVelocityObject": "."}}},
                 {"name": "Statue", "components": {"MovementAnimation": {"_iVelocityObject": "."}}}])");
    // The parameter is given a second to settle on its value. The statue has neither an animator
    // nor a source of speed, so its object gets switched off.
    game.RunSeconds(1);
    EXPECT_NEAR(game.Find<Animator>()->GetFloat("Velocity"), 0.5f, 0.01f);
    EXPECT_FALSE(game.Object("Statue").IsActive());
}

// Both invokers would hide an object, so Left staying active shows that "left" was not raised
// along with "right".
TEST(AnimatorEvents, RaisesOnlyTheNamedActions) {
    TestGame game;
    game.Add(R"([{"name": "Left"}, {"name": "Right"}, {"components": {"AnimatorEvents": {"_invokers": [
      {"eventName": "left", "action": [{"target": "/Left", "call": "SetActive", "with": false}]},
      {"eventName": "right", "action": [{"target": "/Right", "call": "SetActive", "with": false}]}]}}}])");
    game.Find<AnimatorEvents>()->Invoke("right");
    EXPECT_TRUE(game.Object("Left").IsActive());
    EXPECT_FALSE(game.Object("Right").IsActive());
}

// Its clip is a file of another name; the salute is known by its state.
TEST(FastAnimation, JumpsOutOfASaluteAndFadesOutOfAnythingElse) {
    for (const std::string_view start : {"Salute", "Idle"}) {
        TestGame game;
        // The same start state goes into both figures. Fast changes through FastAnimation and
        // Plain jumps with the animator's own Play, which makes Plain the measure of a hard cut.
        game.Add(fmt::format(R"([
          {{"name": "Fast", "template": "figures/human", "set": {{"Animator.controller": {{"base": "figures/animators/rifle", "start": "{0}"}}}},
           "components": {{"FastAnimation": {{"_animator": ".", "_events": [{{"animationTitle": "Victory",
                                                 "action": [{{"target": "/Flag", "call": "SetActive", "with": false}}]}}]}}}}}},
          {{"name": "Plain", "template": "figures/human", "set": {{"Animator.controller": {{"base": "figures/animators/rifle", "start": "{0}"}}}}}},
          {{"name": "Flag"}}])",
                             start));
        game.RunSeconds(0.5f);
        game.Find<FastAnimation>()->Play("Victory");
        game.Find<Animator>("Plain")->Play("Victory");
        game.RunFrames();
        // Hands are compared relative to their own figures. After one frame they agree if Fast
        // jumped as Plain did; during a fade the old pose still shows, so they lie apart.
        const float apart = Distance(game.Object("Fast/**/HandR").Position() - game.Object("Fast").Position(),
                                     game.Object("Plain/**/HandR").Position() - game.Object("Plain").Position());
        EXPECT_EQ(apart < 1e-4f, start == "Salute") << start << " " << apart;
        // The action tied to "Victory" has to run whichever way the animation was entered.
        EXPECT_FALSE(game.Object("Flag").IsActive());
    }
}

TEST(EasyNavMeshDataLoader, ItsMeshDecidesWhereAgentsFit) {
    Arena game;
    // The box reaches from z 13.5 to 14.5, and a radius of 1.6 keeps the walker's centre about
    // that far from it, near 11.9. The target at 13 is therefore out of reach, yet the move must
    // still report its arrival.
    game.Add(R"([{"components": {"EasyNavMeshDataLoader": {"_navMeshData": {"agentRadius": 1.6}}}},
                 {"position": [0, 1, 14], "components": {"BoxCollider": {"size": [10, 2, 1]}}},
                 {"name": "Walker", "position": [0, 0, 8], "components": {"NavAgent": {}, "NavMeshMovement": {"_agent": "."}}}])");
    bool arrived = false;
    game.Find<NavMeshMovement>()->Move({0, 0, 13}, game, [&] { arrived = true; });
    ASSERT_TRUE(game.RunUntil([&] { return arrived; }, 10));
    EXPECT_NEAR(game.Object("Walker").Position().z, 11.8f, 0.4f);
}

TEST(CharacterChanger, BothChangersTogetherMakeOneArmedModel) {
    Arena game;
    // The second controller and the two-handed weapon are selected, so the finished model has to
    // kneel and hold the rifle, with the pistol switched off.
    game.Add(R"({"name": "Enemy", "position": [0, 0, 10], "components": {
      "AnimatorChanger": {"_characterChanger": ".", "_selected": 1,
                          "_animatorData": [{"controller": "figures/animators/rifle"}, {"controller": "figures/animators/hostage"}]},
      "CharacterChanger": {"_characterPlace": ".", "_weaponName": "TwoHanded", "_characters": [{
        "template": "figures/human",
        "children": [{"name": "Pistol", "template": "enemies/parts/gun"}, {"name": "Rifle", "template": "enemies/parts/gun"}],
        "components": {"WeaponChanger": {"_weapons": [{"weaponName": "OneHanded", "gameObject": "Pistol"},
                                                      {"weaponName": "TwoHanded", "gameObject": "Rifle"}]}}}]},
      "AIShootState": {}}})");
    game.Find<CharacterChanger>()->ApplyTarget(game.Object("Player"));
    game.RunFrames(2);
    // One child means that the two changers worked on the same model and didn't each make one.
    EXPECT_EQ(game.Object("Enemy").ChildCount(), 1);
    EXPECT_FALSE(game.Object("Enemy/**/Pistol").IsActive());
    EXPECT_EQ(game.Find<Animator>()->CurrentStateName(), "Kneel");

    game.Find<AIShootState>()->Shoot();
    // The bullet has to fly almost straight back along z from the enemy at 10, which shows that
    // the shooting state got both the new model's gun and the target.
    EXPECT_LT(game.Find<Bullet>()->Object().Forward().z, -0.9f);
}

TEST(CharacterViewRandomizer, LeavesOneAccessory) {
    TestGame game;
    game.Add(R"({"name": "Extra", "components": {"CharacterViewRandomizer": {"_switchObjects": ["A", "B", "C"]}},
                 "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})");
    game.RunFrames();
    // Which accessory stays is left to chance, so only the number of active ones is checked.
    EXPECT_EQ(std::ranges::count_if(game.Object("Extra").Children(), &engine::SceneObject::IsActive), 1);
}

}  // namespace
