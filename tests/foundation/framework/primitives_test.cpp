/*
 * Checks the building blocks other game code hangs its events on: observed values, messages,
 * attempts and activities that ask approvers first, entities that start their components,
 * singletons and lock groups. Listeners and approvers are registered with an owner, and most tests
 * keep that owner alive while they send changes and record what was heard. Tests that read times
 * or warnings, or need a scene, create a game before anything else.
 */
#include "foundation/framework/activity.h"
#include "foundation/framework/entity.h"
#include "foundation/framework/world_manager.h"
#include "foundation/shell/locker.h"
#include "support/test_game.h"

using namespace Vantor;
using testing::ElementsAre;

namespace {

// Being tracked lets a primitive notice that the owner has been destroyed, which the approver in
// the Attempt test relies on.
struct Owner : engine::Tracked {};

class StartCounter : public EntityComponent {
public:
    // Counts calls rather than setting a flag, so that a component started twice shows up as well
    // as one never started.
    void OnEntityStart() override { ++starts; }
    int starts = 0;
};

TEST(Value, TellsOnlyOfRealChangesUnlessForced) {
    Owner owner;
    Value<int> value(5);
    std::vector<int> heard;
    value.AddChangeListener(&owner, [&](int now) { heard.push_back(now); });

    // Setting the same 5 is silent, forcing it is heard, 6 goes in unheard, and 7 is heard with 6
    // as its previous value.
    value.Set(5);
    value.SetAndForceUpdate(5);
    value.SetAndDontUpdate(6);
    value.Set(7);
    EXPECT_THAT(heard, ElementsAre(5, 7));
    EXPECT_EQ(value.PrevVal(), 6);

    // The filter answers a wish for 11 with the current 7. Nobody is told, yet the previous value
    // still moves from 6 to 7.
    value.SetFilter(&owner, [](int previous, int wanted) { return wanted > 10 ? previous : wanted; });
    value.Set(11);
    EXPECT_TRUE(value.Is(7));
    EXPECT_EQ(value.PrevVal(), 7);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_FALSE(Value<engine::Ref<Owner>>().Is(nullptr));
}

TEST(Value, EveryListenerHearsAChangeThatAnotherOneUndoes) {
    Owner owner;
    Value<int> health(10);
    std::vector<int> heard;
    // Setting 0 makes this listener put 10 back while the outer round is still under way. The
    // inner round tells both listeners 10, and its own Set(10) changes nothing, which ends the
    // recursion. The outer round then goes on with its 0, hence 10 before 0.
    health.AddChangeListener(&owner, [&](int now) { health.Set(now == 0 ? 10 : now); });
    health.AddChangeListener(&owner, [&](int now) { heard.push_back(now); });
    health.Set(0);
    EXPECT_THAT(heard, ElementsAre(10, 0));
}

TEST(Attempt, NeedsAnApproverOnlyWhenItHasArguments) {
    TestGame game;
    Owner listener;
    Attempt<> plain;
    Attempt<int> withArgument;
    std::vector<int> heard;
    withArgument.AddListener(&listener, [&](int value) { heard.push_back(value); });
    EXPECT_TRUE(plain.Try());
    EXPECT_FALSE(withArgument.Try(1));
    {
        // The approver lives only in this block. Once it is gone the attempt refuses even 4, which
        // it would have approved, instead of falling back to consent.
        Owner approver;
        withArgument.SetTryer(&approver, [](int value) { return value % 2 == 0; });
        EXPECT_TRUE(withArgument.Try(2));
        EXPECT_FALSE(withArgument.Try(3));
    }
    EXPECT_FALSE(withArgument.Try(4)) << "its approver is gone";
    EXPECT_THAT(heard, ElementsAre(2));
}

TEST(Primitives, TimesMoveOnlyWhenSomebodyListens) {
    TestGame game;
    Owner owner;
    Message<> message;
    Attempt<> attempt;
    Activity activity;
    // Each run lasts one second and uses every primitive once. The first, at time 1, has no
    // listeners and must leave all four times at zero; the second ends at time 2.
    const auto useAll = [&] {
        game.RunSeconds(1);
        message.Send();
        attempt.Try();
        activity.ForceStart();
        activity.ForceStop();
        return std::array{message.LastCallTime(), attempt.LastExecutionTime(), activity.LastStartTime,
                          activity.LastEndTime};
    };
    EXPECT_THAT(useAll(), testing::Each(0));

    message.AddListener(&owner, [] {});
    // Listeners run before the new time is stored, so they can still read when the last use was.
    // An activity already counts as active by then.
    attempt.AddListener(&owner, [&] { EXPECT_EQ(attempt.LastExecutionTime(), 0); });
    activity.AddStartListener(&owner, [&] { EXPECT_TRUE(activity.Active() && activity.LastStartTime == 0); });
    activity.AddStopListener(&owner, [] {});
    EXPECT_THAT(useAll(), testing::Each(testing::FloatNear(2, 0.01f)));
}

TEST(Activity, StartsAndStopsOnlyWithEveryApproversConsent) {
    TestGame game;
    Owner owner;
    Activity activity;
    int starts = 0;
    activity.AddStartListener(&owner, [&] { ++starts; });
    EXPECT_FALSE(activity.TryStart());
    EXPECT_EQ(game.Warnings().size(), 1u);

    bool allowed = false;
    int laterAsked = 0;
    // Approvers are asked in order and the first refusal ends the round, so the second is not
    // called and its side effect does not happen.
    activity.SetStartTryer(&owner, [&] { return allowed; });
    activity.AddStartTryer(&owner, [&] { return ++laterAsked > 0; });
    EXPECT_FALSE(activity.TryStart());
    EXPECT_EQ(laterAsked, 0);

    allowed = true;
    EXPECT_TRUE(activity.TryStart());
    // A plain request is refused while the activity runs; passing true lets it succeed all the
    // same.
    EXPECT_FALSE(activity.TryStart());
    activity.ForceStart();
    EXPECT_TRUE(activity.TryStart(true));
    EXPECT_EQ(starts, 2);

    // Stopping has approvers of its own: consent to start does not carry over, and without a stop
    // approver the request fails.
    EXPECT_FALSE(activity.TryStop());
    activity.SetStopTryer(&owner, [] { return true; });
    EXPECT_TRUE(activity.TryStop());
    EXPECT_FALSE(activity.Active());
}

TEST(Entity, StartsItsComponentsEvenOnInactiveObjects) {
    // The component type has to be registered before the scene text can name it.
    TestGame game({.types = [](engine::TypeRegistry& types) { types.Add<StartCounter>(); }});
    game.Add(R"({"name": "Outer", "components": {"Entity": {}}, "children": [
        {"name": "Hidden", "active": false, "components": {"StartCounter": {}}},
        {"name": "Inner", "active": false, "components": {"Entity": {}, "StartCounter": {}}}]})");
    game.RunFrames(2);

    const auto hidden = game.Find<StartCounter>("Outer/Hidden");
    EXPECT_EQ(hidden->starts, 1);
    // Hidden has no Entity of its own and gets the one above it. Inner carries one, which wins
    // over Outer's.
    EXPECT_EQ(hidden->Entity(), game.Find<Entity>("Outer"));
    EXPECT_EQ(game.Find<StartCounter>("Outer/Inner")->Entity(), game.Find<Entity>("Outer/Inner"));
}

TEST(Singleton, IsWhicheverActiveOneExistsNow) {
    TestGame game;
    game.Add(R"({"name": "Off", "active": false, "components": {"WorldManager": {}}})");
    EXPECT_FALSE(WorldManager::Instance());

    game.Add(R"({"name": "On", "components": {"WorldManager": {"m_NorthAngleDirection": 90}}})");
    EXPECT_THAT(WorldManager::Instance()->NorthDirection(), IsNear(engine::Vec3::Right(), 1e-5f));

    game.Object("On").Destroy();
    game.Object("Off").SetActive(true);
    // The frame lets the destruction and the activation take effect before the instance is looked
    // up again.
    game.RunFrames();
    EXPECT_EQ(WorldManager::Instance(), game.Find<WorldManager>("Off"));
}

TEST(LockerPool, IsAvailableWhileNothingIsLocked) {
    Locker first(true), second(false);
    // The first locker is listed twice, yet one Unlock must be enough to free the pool. The pool
    // is given addresses, so the lockers are declared before it and outlive it.
    const LockerPool pool{&first, &second, &first};
    const EventCounter locks(second.OnLocked);
    EXPECT_FALSE(pool.IsAvailable());
    first.Unlock();
    EXPECT_TRUE(pool.IsAvailable());
    second.Lock();
    // Locking what is already locked is announced again, so the counter ends at 2.
    second.Lock();
    EXPECT_FALSE(pool.IsAvailable());
    EXPECT_EQ(locks.Count(), 2);
}

}  // namespace
