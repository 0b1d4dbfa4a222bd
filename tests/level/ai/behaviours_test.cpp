/*
 * Builds small scenes from JSON and checks how behaviours start, finish and hand over to the next
 * one. Chain links three of them and returns the order in which they ran as a string of letters;
 * the other tests look at walking, diving, shooting and the choice of a state machine's set.
 * Activate sets a behaviour going, and game time then has to run for its delays to pass. Deaths
 * and revives are sent as global events while a chain is under way.
 */
#include "level/ai/behaviour_setup.h"
#include "level/ai/state_machine.h"
#include "level/arena.h"

using engine::Vec3;

namespace {

/// Writes down the names of the behaviours as they become active.
class Chain : public TestGame {
public:
    // A waits a second and hands over to B or C, and both hand back to A. The choice is pasted in
    // as raw JSON after a comma, so it must be a complete member. The doubled braces are single
    // ones once fmt has formatted the text.
    explicit Chain(std::string_view choice, Options options = {}) : TestGame(std::move(options)) {
        Add(fmt::format(R"([
          {{"name": "A", "components": {{"WaitBehaviour": {{"_behaviour": {{"delayBefore": 1, "nextBehaviours": ["/B", "/C"], {}}}}}}}}},
          {{"name": "B", "components": {{"WaitBehaviour": {{"_behaviour": {{"nextBehaviours": ["/A"]}}}}}}}},
          {{"name": "C", "components": {{"WaitBehaviour": {{"_behaviour": {{"nextBehaviours": ["/A"]}}}}}}}}])",
                        choice));
        Find<Behaviour>("A")->Activate();
    }

    // Adds a letter at each check that finds B or C active, so one that stayed active for three
    // checks would be written three times. The condition never holds, which makes the run last for
    // all the seconds given.
    std::string Follow(float seconds) {
        std::string names;
        RunUntil(
            [&] {
                for (const char* name : {"B", "C"}) {
                    if (Find<Behaviour>(name)->IsActivated()) names += name;
                }
                return false;
            },
            seconds);
        return names;
    }
};

constexpr std::string_view kCycled = R"("nextBehaviourInvokeType": "Cycled")";

TEST(Behaviour, ACycledChainTakesTurnsUntilMadeFinite) {
    Chain game(kCycled);
    // A's delay ends at about 1, 2 and 3 seconds, which gives B, C and B; the fourth turn would
    // come after 3.6.
    EXPECT_EQ(game.Follow(3.6f), "BCB");
    // A is more than half a second into its next delay by now, and still nothing may follow.
    game.Find<Behaviour>("A")->SetupAsFinite();
    EXPECT_EQ(game.Follow(3), "");
}

TEST(Behaviour, OneWithNoNextBehavioursEndsTheChain) {
    TestGame game;
    game.Add(R"({"name": "Last", "components": {"WaitBehaviour": {"_behaviour": {}}}})");
    game.Find<Behaviour>("Last")->Activate();
    game.RunSeconds(1);
    EXPECT_FALSE(game.Find<Behaviour>("Last")->IsActivated());
}

TEST(Behaviour, ARandomChainFollowsFromTheSeed) {
    const auto follow = [](uint64_t seed) {
        // Twenty seconds leave room for nearly twenty picks, so two seeds are unlikely to give the
        // same names by chance.
        return Chain(R"("nextBehaviourInvokeType": "Random")", {.seed = seed}).Follow(20);
    };
    EXPECT_EQ(follow(1), follow(1));
    EXPECT_NE(follow(1), follow(2));
}

TEST(Behaviour, ADeathHoldsTheChainAndTheReviveResumesIt) {
    Chain game(kCycled);
    // Uses up 0.6 of A's second. The 3 seconds of death don't count, the next 0.3 reach only 0.9,
    // and the last 0.3 pass the full second, so B comes then. A delay that began anew at the
    // revive would not be over yet.
    game.RunSeconds(0.6f);
    EventManager::SendPlayerDie();
    EXPECT_EQ(game.Follow(3), "");
    EventManager::SendPlayerRevive();
    EXPECT_EQ(game.Follow(0.3f), "");
    EXPECT_EQ(game.Follow(0.3f), "B");
}

TEST(MovementBehaviour, TakesItsSettingsAndFinishesOnlyOnceTheChainPlays) {
    Arena game;
    game.Add(
        R"({"name": "Walker", "position": [0, 0, 10], "components": {"NavAgent": {}, "NavMeshMovement": {"_agent": "."},
      "FastMovementSettings": {"_moveType": "Offsets", "_offsets": [[2, 0, 0]], "_setupBehaviourDelay": true, "_startDelay": 0.5,
                               "_movementBehaviour": "."},
      "MovementBehaviour": {"_navMeshMovement": "."}}})");
    const engine::Ref<Behaviour> walk = game.Find<Behaviour>();
    walk->Activate();
    // Still inside the start delay of 0.5 seconds, so the walker hasn't moved.
    game.RunSeconds(0.4f);
    EXPECT_NEAR(game.Object("Walker").Position().x, 0, 0.01f);

    game.RunSeconds(0.2f);
    // Sent when the walk has just begun. The walker still reaches its offset of 2, but the
    // behaviour stays active until the revive, as finishing would move the chain on.
    EventManager::SendHostageDie();
    game.RunSeconds(2);
    EXPECT_NEAR(game.Object("Walker").Position().x, 2, 0.2f);
    EXPECT_TRUE(walk->IsActivated());
    EventManager::SendHostageRevive();
    EXPECT_FALSE(walk->IsActivated());
    game.RunSeconds(1);  // With no next behaviour the chain simply ends.
}

TEST(FlipBehaviour, DivesAsItsSettingsSay) {
    TestGame game;
    game.Add(R"({"name": "Diver", "components": {"FastFlipSettings": {"_direction": -90, "_flipBehaviour": "."},
                 "FlipBehaviour": {"_translationObject": ".", "_flipDuration": 0.5}}})");
    game.Find<Behaviour>()->Activate();
    game.RunSeconds(1);
    // The direction of -90 turns the object from facing along z to facing along negative x, and
    // the dive carries it 4 units that way.
    EXPECT_THAT(game.Object("Diver").Position(), IsNear(Vec3(-4, 0, 0), 0.01f));
    EXPECT_THAT(game.Object("Diver").Forward(), IsNear(-Vec3::Right(), 0.01f));
    EXPECT_FALSE(game.Find<Behaviour>()->IsActivated());
}

TEST(ShootTargetBehaviour, FiresAfterItsScaledDelayUnlessTheChainIsStopped) {
    TestGame game;
    // The behaviour names itself as the next one, so it would go on shooting until the chain is
    // stopped.
    game.Add(
        R"({"children": [{"name": "Gun", "template": "enemies/parts/gun"}], "components": {"BehaviourManagement": {},
      "ShootTargetBehaviour": {"_enemyGun": "Gun", "_delay": 2, "_localTimeScale": 0.5, "_behaviour": {"nextBehaviours": ["."]}}}})");
    EventCounter shots(game.Find<ShootTargetBehaviour>()->onShoot);
    game.Find<Behaviour>()->Activate();
    // The first shot has to fall between 1.5 and 1.65 seconds.
    game.RunSeconds(1.5f);
    EXPECT_EQ(shots.Count(), 0);
    game.RunSeconds(0.15f);
    EXPECT_EQ(shots.Count(), 1);

    game.RunSeconds(1.5f);
    // The second shot is due shortly after this point, so the 5 quiet seconds show that Stop also
    // ends a delay that is already running.
    game.Find<BehaviourManagement>()->Stop();
    game.RunSeconds(5);
    EXPECT_EQ(shots.Count(), 1);
}

TEST(BehaviourChanger, StartsTheMachineInTheSelectedSet) {
    TestGame game;
    // The selection counts from 0, so 1 means Wild. Calm starts out active and Wild inactive,
    // which means that both must be switched for the checks to pass.
    game.Add(
        R"({"name": "Enemy", "components": {"StateMachine": {}, "BehaviourChanger": {"_stateMachine": ".", "_selected": 1,
        "_behaviours": [{"initialState": "Calm/States/First"}, {"initialState": "Wild/States/First"}]}}, "children": [
      {"name": "Calm", "children": [{"name": "States", "children": [{"name": "First", "components": {"State": {}}}]}]},
      {"name": "Wild", "active": false,
       "children": [{"name": "States", "children": [{"name": "First", "components": {"State": {}}}]}]}]})");
    game.RunFrames();
    EXPECT_TRUE(game.Find<State>("Enemy/Wild")->IsEntered());
    EXPECT_TRUE(game.Object("Enemy/Wild").IsActive());
    EXPECT_FALSE(game.Object("Enemy/Calm").IsActive());
}

}  // namespace
