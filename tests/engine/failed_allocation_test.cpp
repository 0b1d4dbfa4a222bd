/*
 * Replaces the global allocation functions so that one chosen allocation throws, then checks that
 * the engine stays whole. A test arms the counter for its own thread, runs engine code and disarms
 * it again. The main test repeats the same callback with the failure moved one allocation later
 * each round, until the callback finishes untouched. After each failed round the world must still
 * run components and hand out references correctly. The smaller tests do the same to tracked
 * objects, logging and event listeners.
 */
#include <cstdlib>
#include <new>
#include <optional>
#include <unordered_set>

#include "engine/core/log.h"
#include "support/test_game.h"

namespace {

/// While armed, the allocation that this counts down to fails, as a request too large for the memory left would.
thread_local long allocationsBeforeFailure = -1;
// Tells a round in which the failure struck from one that ended before reaching it. It stays set
// until a test clears it.
thread_local bool allocationFailed = false;

void* Allocate(std::size_t size) {
    // Armed with 2, the first two allocations pass and the third throws. The counter is then back
    // at -1, so the code that handles the failure can allocate again. At -1 the first test stops
    // the decrement, so the counter never drifts lower.
    if (allocationsBeforeFailure >= 0 && allocationsBeforeFailure-- == 0) {
        allocationFailed = true;
        throw std::bad_alloc();
    }
    // `malloc(0)` may return null, which would look like a failure, while `new` must return a real
    // pointer even for size 0.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// Goes through `Allocate` as well, so these requests are counted and can be the one that fails.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept { return operator new(size, nothrow); }
// Each form of `new` above takes its memory from `malloc`, so each form of `delete` must give it
// back with `free`.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace {

using namespace engine;

/// Counts what is switched on, so that one destroyed without its `OnDisabled` shows.
class Mover : public Component {
public:
    // Adds 1 if `on` is still set, that is, if `OnDisabled` was not called before the end.
    ~Mover() override { destroyedWhileOn += on; }
    void OnEnabled() override {
        on = true;
        ++moversOn;
    }
    void OnDisabled() override {
        on = false;
        --moversOn;
    }
    void PhysicsStep() override { ++steps; }
    void Frame() override { ++frames; }

    // Shared by all movers and kept from round to round, so the fixture resets both counters
    // before each test.
    static inline int moversOn = 0;
    static inline int destroyedWhileOn = 0;
    bool on = false;
    int steps = 0;
    int frames = 0;
};

/// In one of its callbacks does what components do: makes, switches, copies and destroys objects, adds
/// components, listens and runs a routine.
class Builder : public Component {
public:
    void Wake() override {
        // Comes before `Act`, outside the failure window, so the builder hears the event even in
        // rounds where waking fails.
        heard.Add(this, &Builder::Hear);
        Act("wake");
    }
    void Start() override { Act("start"); }
    void Frame() override { Act("frame"); }
    void OnDisabled() override { Act("disabled"); }
    void OnDestroyed() override { Act("destroyed"); }
    void Hear() { Act("heard"); }

    void Act(std::string_view callback) {
        // `acted` is set only when the callback matches, so the builder acts once even in `Frame`,
        // which comes round again and again.
        if (callback != actIn || std::exchange(acted, true)) return;
        // Disarms on every way out, including the exception, so that no failure leaks into engine
        // code that runs after the callback.
        struct FailureWindow {
            explicit FailureWindow(long failAt) { allocationsBeforeFailure = failAt; }
            ~FailureWindow() { allocationsBeforeFailure = -1; }
        } window(failAt);

        SceneObject& made = SceneObject::Create("Made", Object());
        made.Add<Mover>();
        SceneObject::Create("Loose").Add<Mover>();
        // Off and on again makes the mover's own callbacks run inside this one.
        made.SetActive(false);
        made.SetActive(true);
        SceneObject& copy = made.Clone(made.Parent());
        copy.Add<Mover>().RemoveFromObject();
        made.Destroy();
        SceneObject& late = SceneObject::Create("Late");
        late.Add<Mover>();
        // `made` has already been told to go, so this hangs a live object under one that is being
        // destroyed.
        late.SetParent(made);
        // In the "heard" case this adds a listener to the event that is being raised at that
        // moment.
        heard.Add(this, &Builder::Hear);
        Run(Wander());
        CallLater(0.1f, [] {});
    }

    Routine Wander() {
        // What follows runs in a later frame, when the window has closed, so only starting the
        // routine is exposed to the failure.
        co_await NextFrame();
        SceneObject::Create("Wandered").Add<Mover>();
    }

    // Static, because the choice has to be made before the component exists: it may act as soon as
    // it wakes.
    static inline std::string actIn;
    static inline long failAt = -1;
    // Outlives the builders of each round, so their listeners have to end with them.
    static inline Event<> heard;
    bool acted = false;
};

class FailedAllocation : public testing::TestWithParam<const char*> {
protected:
    FailedAllocation() {
        Builder::actIn = GetParam();
        Mover::moversOn = Mover::destroyedWhileOn = 0;
    }

    /// Builds in the chosen callback, then plays on and ends the scene. Returns the errors logged.
    std::vector<std::string> PlayWithFailureAt(long failAt) {
        Builder::failAt = failAt;
        allocationFailed = false;
        // `failAt` must be set by now, since adding the object wakes the builder. The steps below
        // then lead through start, frame, heard, disabled and destroyed in turn.
        game.Add(R"({"name": "Site", "components": {"Builder": {}, "Mover": {}}})");
        game.RunFrames(2);
        Builder::heard.Raise();
        game.RunFrames(2);
        game.Object("Site").SetActive(false);
        game.Object("Site").Destroy();
        game.RunFrames(2);
        std::vector<std::string> errors = game.TakeErrors();
        // Ends objects such as Loose that were never under Site, so the counters can be compared
        // with 0 afterwards. The errors are taken before it.
        game.Restart();
        return errors;
    }

    /// The world that remains works as before: new components join the frame, and references name one target each.
    void ExpectASoundWorld() {
        EXPECT_EQ(Mover::moversOn, 0);
        EXPECT_EQ(Mover::destroyedWhileOn, 0);
        std::vector<Ref<Mover>> movers;
        for (int i = 0; i < 40; ++i) movers.push_back(SceneObject::Create("Fresh").Add<Mover>());
        game.RunFrames(2);
        for (const Ref<Mover>& mover : movers) {
            ASSERT_TRUE(mover);
            // A mover left out of the frame list would show 0 here, and one listed twice would
            // show 4.
            EXPECT_EQ(mover->frames, 2);
            mover->Object().Destroy();
        }
        game.RunFrames();
        EXPECT_TRUE(std::ranges::none_of(movers, [](const Ref<Mover>& mover) { return bool(mover); }));
        game.Restart();
        EXPECT_EQ(Mover::moversOn, 0);
    }

    TestGame game{{.framesPerSecond = 50, .types = [](TypeRegistry& types) {
                       types.Add<Builder>();
                       types.Add<Mover>();
                   }}};
};

TEST_P(FailedAllocation, InACallbackIsOneLoggedErrorAndLeavesNothingHalfDone) {
    // Each round fails a later allocation, until the callback makes fewer than that.
    for (long failAt = 0;; ++failAt) {
        SCOPED_TRACE(testing::Message() << "allocation " << failAt << " failed");
        const std::vector<std::string> errors = PlayWithFailureAt(failAt);
        // The callback needed no more than `failAt` allocations, so all of them have been tried.
        // With 30 allocations, rounds 0 to 29 fail and round 30 ends here.
        if (!allocationFailed) {
            EXPECT_THAT(errors, testing::IsEmpty());
            // Guards against passing for nothing, for example if the callback were never called.
            EXPECT_GT(failAt, 10) << "the callback hardly allocates";
            return;
        }
        EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("bad_alloc")));
        ExpectASoundWorld();
        if (HasFailure()) return;
    }
}

TEST(FailedAllocationOfATracked, LeavesEveryReferenceWithATargetOfItsOwn) {
    // Enough at once for the table behind references to grow while its allocations fail.
    std::vector<std::optional<Tracked>> tracked(100'000);
    int failures = 0;
    for (std::optional<Tracked>& each : tracked) {
        // A throwing `emplace` leaves the optional empty, so the loop tries again with a later
        // failure. If construction allocates once, 0 fails and 1 succeeds; if it doesn't allocate,
        // 0 succeeds at once.
        for (long failAt = 0; !each; ++failAt) {
            allocationsBeforeFailure = failAt;
            try {
                each.emplace();
            } catch (const std::bad_alloc&) {
                ++failures;
            }
            allocationsBeforeFailure = -1;
        }
    }
    EXPECT_GT(failures, 0);
    std::unordered_set<uint32_t> slots;
    const auto misnamed = std::ranges::count_if(tracked, [&](const std::optional<Tracked>& each) {
        // Counts an object whose identity leads elsewhere, or whose slot was already taken by an
        // earlier one.
        return each->Identity().Target() != &*each || !slots.insert(each->Identity().slot).second;
    });
    EXPECT_EQ(misnamed, 0);
    // The loop above left this set, so it is cleared before the check that destruction allocates
    // nothing.
    allocationFailed = false;
    allocationsBeforeFailure = 0;  // Ending one must not allocate.
    tracked.clear();
    EXPECT_FALSE(allocationFailed);
    allocationsBeforeFailure = -1;
}

TEST(FailedAllocationWhileLogging, LosesNoLaterError) {
    TestGame game;
    const Tracked listener;
    // Makes the listener fail for "first" only, since the hook runs again for "later".
    bool armed = true;
    ProblemHook().Add(&listener, [&] {
        if (!std::exchange(armed, false)) return;
        // Built before arming, because copying its text may need memory.
        std::runtime_error failure("a listener failed");
        allocationsBeforeFailure = 0;  // The report of this failure can't name its culprit.
        throw failure;
    });
    EXPECT_NO_THROW(LogError("first"));
    allocationsBeforeFailure = -1;
    LogError("later");
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre("first", "later"));
}

TEST(FailedAllocationOfAListener, LeavesTheOthersListening) {
    const Tracked keeper;
    Event<> event;
    int added = 0, heard = 0;
    for (int round = 0; round < 50; ++round) {
        std::vector<std::unique_ptr<Tracked>> owners;
        // Leaves 0 to 8 ended listeners in the event, so the failing additions meet it at many
        // sizes.
        for (int i = 0; i < round % 9; ++i) {
            owners.push_back(std::make_unique<Tracked>());
            event.Add(owners.back().get(), [] {});
        }
        owners.clear();  // Their listeners end with them, and are dropped when the next is added.
        for (long failAt = 0; failAt < 3; ++failAt) {
            allocationsBeforeFailure = failAt;
            try {
                event.Add(&keeper, [&heard] { ++heard; });
                // Reached only if `Add` returned, so the final count shows both a listener that
                // was lost and one that stayed after a failed addition.
                ++added;
            } catch (const std::bad_alloc&) {
            }
            allocationsBeforeFailure = -1;
        }
    }
    event.Raise();
    EXPECT_EQ(heard, added);
}

// These must match the words that `Builder` passes to `Act`; a misspelt one would never act and
// would fail the allocation count.
INSTANTIATE_TEST_SUITE_P(Callbacks, FailedAllocation,
                         testing::Values("wake", "start", "frame", "heard", "disabled", "destroyed"));

}  // namespace
