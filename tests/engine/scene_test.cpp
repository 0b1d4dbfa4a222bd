/*
 * Drives a scene through simulated frames and checks the promises components rely on: callback
 * order, deferred destruction, references, events, routines, time, transforms, searches and input.
 * Witness writes its callbacks to a shared journal, which tests read and empty step by step, and
 * can run a test's action inside one of them. Waiter supplies coroutines that count how often they
 * were resumed. Both the journal and the action are static, so the fixture resets them before a
 * test begins.
 */
#include "engine/content/template.h"
#include "engine/core/run_scoped.h"
#include "engine/input/input.h"
#include "support/test_game.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> journal;

// Emptying the journal lets the next expectation list only what happened since.
std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

/// Writes down its callbacks, and runs a test's action in one of them.
class Witness : public Component {
public:
    static void Describe(Type<Witness>& type) { type.Field<&Witness::other>("other"); }

    void Note(const std::string& what) {
        // Noted before the action runs, so the callback is on record even when the action removes
        // the component.
        journal.push_back(Object().Name() + " " + what);
        if (what == actIn) action(*this);
    }
    void Hear() { Note("heard"); }

    void Wake() override { Note("wake"); }
    void OnEnabled() override { Note("enabled"); }
    void Start() override { Note("start"); }
    void PhysicsStep() override { Note("step"); }
    void Frame() override { Note("frame"); }
    void AfterFrame() override { Note("after"); }
    void OnDisabled() override { Note("disabled"); }
    void OnPutAway() override { Note("put away"); }
    // Naming the other object proves that the reference still works this late; once it is gone,
    // the plain form is written.
    void OnDestroyed() override { Note(other ? "destroyed before " + other->Object().Name() : "destroyed"); }

    static inline std::string actIn;
    static inline std::function<void(Witness&)> action;
    Ref<Witness> other;
};

class Waiter : public Component {
public:
    Routine Tick(float seconds, TimeBase base = TimeBase::Game) {
        for (;;) {
            co_await Wait{seconds, base};
            // With destroyAt at -1 the count, which rises from 0, does not meet it, and the loop
            // ends only when the routine is stopped.
            if (++ticks == destroyAt) Object().Destroy();
        }
    }
    Routine Nested() {
        co_await RealSeconds(0.5f);
        ++ticks;
        // The exception from Failing passes through here, so the second count is not reached.
        co_await Failing();
        ++ticks;
    }
    // The count lives outside the component, so the test can read it after the owner is gone.
    Routine DestroyThenCount(int* count) {
        Object().Destroy();
        co_await NextFrame();
        ++*count;
    }
    Routine Failing() {
        co_await NextFrame();
        throw std::runtime_error("gave up");
    }

    int ticks = 0;
    int destroyAt = -1;
    std::shared_ptr<void> keepsake;
};

class SceneTest : public testing::Test {
protected:
    SceneTest() {
        journal.clear();
        // The action itself stays set, but with an empty name no callback matches it.
        Witness::actIn.clear();
    }

    static void In(std::string callback, std::function<void(Witness&)> action) {
        Witness::actIn = std::move(callback);
        Witness::action = std::move(action);
    }

    void AddPair() {
        // The two refer to each other by paths relative to their own objects: "B" is a child, ".."
        // the parent.
        game.Add(R"({"name": "A", "components": {"Witness": {"other": "B"}},
                     "children": [{"name": "B", "components": {"Witness": {"other": ".."}}}]})");
    }

    // A frame lasts 0.02 s. Witness is registered because scenes name it in JSON; Waiter is added
    // from code.
    TestGame game{{.framesPerSecond = 50, .types = [](TypeRegistry& types) { types.Add<Witness>(); }}};
};

TEST_F(SceneTest, CallbacksComeInOrderAndReferencesLastThroughThem) {
    AddPair();
    EXPECT_THAT(TakeJournal(), ElementsAre("A wake", "B wake", "A enabled", "B enabled"));
    game.RunFrames();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("A start", "B start", "A step", "B step", "A frame", "B frame", "A after", "B after"));

    const Ref<Witness> b = game.Find<Witness>("A/B");
    game.Object("A").Destroy();
    // Destroy only marks the object: the reference holds until the next frame has run the
    // callbacks.
    EXPECT_TRUE(b);
    game.RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("A disabled", "B disabled", "A destroyed before B", "B destroyed before A"));
    EXPECT_FALSE(b);
    EXPECT_THROW(b->Hear(), std::logic_error);
}

TEST_F(SceneTest, WhatAWakeSwitchesOffOrDestroysGoesNoFurther) {
    In("wake", [](Witness& self) {
        if (self.Object().Name() != "A") return;
        self.other->Object().SetActive(false);
        self.RemoveFromObject();
    });
    AddPair();
    game.RunFrames();
    // B was switched off before its turn, so its wake waits until it is first active. A had not
    // been enabled, so it is destroyed without a "disabled".
    EXPECT_THAT(TakeJournal(), ElementsAre("A wake", "A destroyed before B"));
    game.Object("A/B").SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("B wake", "B enabled"));
}

TEST_F(SceneTest, AnExceptionIsLoggedWithItsPlaceAndTheFrameGoesOn) {
    AddPair();
    In("frame", [](Witness& self) {
        // Using an empty reference throws, here in the middle of A's frame callback; B's must
        // still follow.
        if (self.Object().Name() == "A") Ref<Witness>()->Hear();
    });
    game.RunFrames();
    EXPECT_THAT(journal, testing::Contains("B frame"));
    EXPECT_THAT(game.TakeErrors(), ElementsAre(testing::StartsWith("/A (Witness): used an empty")));
}

TEST_F(SceneTest, ListenersEndWithTheirOwnersAndMayChangeTheListWhileItIsRaised) {
    AddPair();
    Witness* a = game.Find<Witness>("A").Pointer();
    Witness* b = game.Find<Witness>("A/B").Pointer();
    Event<int> event;
    event.Add(a, &Witness::Hear);
    event.Add(b, &Witness::Hear);
    // In the first raise this removes A's second Hear before its turn, and what it adds waits for
    // the next raise. In the second, the added listener destroys B, so B's Hear behind it stays
    // silent although B itself still exists. After that only A's listeners are left to remove.
    event.Add(a, [&](int number) {
        a->Note(std::to_string(number));
        event.Remove(a, &Witness::Hear);
        event.Add(b, [&] { b->Object().Destroy(); });
        event.Add(b, &Witness::Hear);
    });
    event.Add(a, &Witness::Hear);
    journal.clear();

    event.Raise(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("A heard", "B heard", "A 1"));
    event.Raise(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("A heard", "B heard", "A 2"));
    event.RemoveAll(*a);
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(SceneTest, AnEventThatRaisesItselfTwiceIsOneErrorAndNoHang) {
    const Tracked owner;
    Event<> event;
    // Two listeners that both raise double the calls at each level, so a limit on depth alone
    // would still take a very long time. The second round shows that the event can be raised again
    // after the error.
    for (int i = 0; i < 2; ++i) event.Add(&owner, [&] { event.Raise(); });
    for (int i = 0; i < 2; ++i) {
        event.Raise();
        EXPECT_THAT(game.TakeErrors(), ElementsAre(testing::EndsWith("keeps raising itself")));
    }
}

TEST_F(SceneTest, DestructorsOfComponentsAndRoutinesMayUseTheScene) {
    AddPair();
    const Ref<SceneObject> bystander = game.Object("A");
    Waiter& waiter = SceneObject::Create("Clock").Add<Waiter>();
    // A shared_ptr made from null with a deleter still runs that deleter when its last copy goes,
    // which makes it a hook for the moment of destruction.
    const auto atEnd = [](auto action) { return std::shared_ptr<void>(nullptr, [action](void*) { action(); }); };

    // The finished call destroys its capture, which schedules another call while the first is
    // being cleaned up.
    waiter.CallLater(0, [last = atEnd([&] { waiter.CallLater(0, [&] { ++waiter.ticks; }); })] {});
    game.RunFrames(2);
    EXPECT_EQ(waiter.ticks, 1);

    // This runs in the Waiter's own destructor, where it searches the scene and destroys A
    // together with its child B.
    waiter.keepsake = atEnd([&] {
        if (FindAllInScene<Witness>().size() == 2) bystander->Destroy();
    });
    waiter.RemoveFromObject();
    game.RunFrames(2);
    EXPECT_FALSE(bystander);
}

TEST_F(SceneTest, RoutinesStopWithActivityButTasksAndDelayedCallsOnlyWithTheirOwner) {
    SceneObject& object = SceneObject::Create("Clock");
    const Ref<Waiter> routine = object.Add<Waiter>(), task = object.Add<Waiter>();
    int calls = 0;
    routine->Run(routine->Tick(1));
    task->RunTask(task->Tick(1));
    task->CallLater(1.5f, [&] { ++calls; });
    task->CallLater(1.5f, [&] { ++calls; }).Stop();
    task->CallLater(3.5f, [&] { ++calls; });
    task->destroyAt = 3;

    game.RunSeconds(1);
    object.SetActive(false);
    object.SetActive(true);
    game.RunSeconds(1);
    // The routine ticked at 1 s and ended when the object was switched off; switching it on again
    // does not resume it. The task went on.
    EXPECT_EQ(routine->ticks, 1);
    EXPECT_EQ(task->ticks, 2);
    game.RunSeconds(5);
    EXPECT_FALSE(task);
    // Only the call at 1.5 s counts: its twin was stopped, and the one at 3.5 s comes after the
    // third tick destroyed the object at 3 s.
    EXPECT_EQ(calls, 1);

    int lateTicks = 0;
    Waiter& doomed = SceneObject::Create("Doomed").Add<Waiter>();
    doomed.RunTask(doomed.DestroyThenCount(&lateTicks));
    game.RunFrames(2);
    EXPECT_EQ(lateTicks, 0);
}

TEST_F(SceneTest, AtScaleZeroOnlyRealWaitsEndAndAnInnerRoutinesFailureEndsTheOuter) {
    Waiter& waiter = SceneObject::Create("Clock").Add<Waiter>();
    Time::SetScale(0);
    Time::SetFixedStep(0);
    waiter.Run(waiter.Tick(0.1f));
    const RoutineHandle nested = waiter.Run(waiter.Nested());
    game.RunSeconds(1);
    // The single tick is Nested's, after half a real second. Tick waits on game time, which stands
    // still.
    EXPECT_EQ(waiter.ticks, 1);
    EXPECT_FALSE(nested.IsRunning());
    EXPECT_THAT(game.TakeErrors(), ElementsAre("/Clock (Waiter): gave up"));
}

TEST_F(SceneTest, NeitherAStallNorATinyStepMakesTheGameRace) {
    AddPair();
    game.Clock().Stall(10);
    game.RunFrames();
    // However long the stall, one frame advances the game by 0.25 s at most, and so by 12 physics
    // steps instead of hundreds.
    EXPECT_FLOAT_EQ(Time::Now(), 0.25f);
    EXPECT_EQ(std::ranges::count(TakeJournal(), "A step"), 12);
    Time::SetFixedStep(1e-9f);
    game.RunFrames();
    // A frame of 0.02 s would hold 20 million such steps, so their number per frame must be
    // limited too.
    EXPECT_LT(journal.size(), 200u);
}

TEST_F(SceneTest, TransformsComposeAndSurviveAChangeOfParent) {
    game.Add(R"([{"name": "Arm", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2,
                  "children": [{"name": "Hand", "position": [0, 0, 1]}]},
                 {"name": "Table", "position": [0, 5, 0], "rotation": [30, 40, 50], "scale": 0.5}])");
    SceneObject& hand = game.Object("**/Hand");
    // The arm's quarter turn points the hand's z along x, and its scale doubles the distance: 1 +
    // 2 * 1 = 3.
    EXPECT_THAT(hand.Position(), IsNear(Vec3(3, 0, 0), 1e-5f));
    game.Object("Arm").SetLocalPosition({});
    hand.SetParent(game.Object("Table"));
    EXPECT_THAT(hand.Position(), IsNear(Vec3(2, 0, 0), 1e-4f));
    EXPECT_THAT(hand.Forward(), IsNear(Vec3::Right(), 1e-5f));
    // A change of parent keeps the world pose, so under a table of scale 0.5 the local scale has
    // to become 4.
    EXPECT_THAT(hand.WorldScale(), IsNear(Vec3(2, 2, 2), 1e-5f));
    // The hand is now below the table, and the table below the hand would close a circle.
    EXPECT_THROW(game.Object("Table").SetParent(hand), std::invalid_argument);
}

TEST_F(SceneTest, SearchesGoInHierarchyOrderAndSkipWhatIsInactive) {
    AddPair();
    game.Add(R"({"name": "C", "active": false, "components": {"Witness": {}}})");
    EXPECT_EQ(FindAllInScene<Witness>().size(), 2u);
    const auto all = FindAllInScene<Witness>(Inactive::Include);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1]->Object().Path(), "/A/B");
    // The search upwards begins with the object itself, so B comes before its parent.
    EXPECT_THAT(game.Object("A/B").GetAllInParents<Witness>(), ElementsAre(all[1], all[0]));
}

TEST_F(SceneTest, ARestartResetsWhatLastsForTheRun) {
    static RunScoped<int> threshold{3};
    *threshold = 9;
    Time::SetScale(0.5f);
    SceneObject::Create("Kept").KeepAcrossScenes();
    game.Restart();
    EXPECT_EQ(*threshold, 3);
    EXPECT_EQ(Time::Scale(), 1);
    // Even an object kept across scenes does not outlast the run.
    EXPECT_THAT(Scenes::Roots(), IsEmpty());
}

TEST_F(SceneTest, AClickInsideOneFrameIsSeenAsAPressAndThenARelease) {
    game.Input().Press({100, 200});
    game.Input().MoveTo({130, 200});
    game.Input().Release();
    game.RunFrames();
    EXPECT_TRUE(Input::WasPointerPressed());
    // The move waits for the frame after the press, so the click is seen where it began, and the
    // 30 pixels arrive with the release.
    EXPECT_EQ(Input::PointerPosition(), Vec2(100, 200));
    game.RunFrames();
    EXPECT_TRUE(Input::WasPointerReleased());
    EXPECT_EQ(Input::PointerDelta(), Vec2(30, 0));

    game.Input().KeyDown(Key::A);
    game.RunFrames();
    EXPECT_EQ(Input::Axis("Horizontal"), -2.5f);
    game.Input().Send({.kind = InputEvent::Kind::FocusLost});
    game.RunFrames();
    // Losing focus releases held keys, so A does not stay down while the window is away.
    EXPECT_TRUE(Input::WasReleased(Key::A));
}

TEST_F(SceneTest, AWindowAwayHoldsEveryClockUntilItIsBothShownAndFocusedAgain) {
    using enum InputEvent::Kind;
    AddPair();
    Waiter& waiter = SceneObject::Create("Clock").Add<Waiter>();
    waiter.Run(waiter.Tick(0.1f, TimeBase::Real));
    game.RunSeconds(1);
    const float now = Time::Now(), realNow = Time::RealNow();
    const int ticks = waiter.ticks;
    TakeJournal();

    // After the last of these the window is shown but still without focus, so six seconds pass
    // with the clocks held.
    for (const InputEvent::Kind kind : {Hidden, FocusLost, Shown}) {
        game.Input().Send({.kind = kind});
        game.RunSeconds(2);
    }
    EXPECT_EQ(std::tuple(Time::Now(), Time::RealNow(), Time::Delta(), Time::RealDelta()),
              std::tuple(now, realNow, 0.0f, 0.0f));
    EXPECT_EQ(waiter.ticks, ticks);
    const std::vector<std::string> away = TakeJournal();
    // Three events, but the game is put away only once.
    EXPECT_EQ(std::ranges::count(away, "A put away"), 1);
    EXPECT_EQ(std::ranges::count(away, "A step"), 0);

    game.Input().Send({.kind = FocusGained});
    game.RunSeconds(1);
    EXPECT_NEAR(Time::Now(), now + 1, 0.03f);
    EXPECT_NEAR(Time::RealNow(), realNow + 1, 0.03f);
    // A tick every 0.1 s makes about ten in a second; nine allows for waits that end on whole
    // frames.
    EXPECT_GE(waiter.ticks, ticks + 9);
}

}  // namespace
