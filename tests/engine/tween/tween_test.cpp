/*
 * Plays tweens in a simulated game and checks where they leave a box and what their callbacks
 * recorded. MoveTo makes linear tweens of the box, and ExpectCourse lets game time pass and reads
 * x at chosen moments. Callbacks append words to one string, so a single comparison covers both
 * their order and their number.
 */
#include "engine/core/curve.h"
#include "engine/tween/transform_tweens.h"
#include "support/test_game.h"

using namespace engine;

namespace {

class Tweens : public testing::Test {
protected:
    Tween MoveTo(float x, float seconds) { return TweenPosition(owner, box, {x, 0, 0}, seconds).SetEase(Ease::Linear); }

    /// Runs on to each moment, in seconds from now, and expects the box's x there.
    void ExpectCourse(std::initializer_list<std::pair<float, float>> course) {
        float now = 0;
        for (const auto& [time, x] : course) {
            // The exchange stores the new moment and yields the former one: moments 0.4, 1 and 1.5
            // run 0.4, 0.6 and 0.5 s. They must not decrease.
            game.RunSeconds(time - std::exchange(now, time));
            EXPECT_NEAR(box->Position().x, x, 0.001f) << "at " << time << " s";
        }
    }

    // Declared first, so the game exists before the two objects are created and is destroyed after
    // them.
    TestGame game{{.framesPerSecond = 20}};
    SceneObject& owner = SceneObject::Create("Owner");
    Ref<SceneObject> box = SceneObject::Create("Box");
    std::string calls;
};

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    for (const EnumMember& member : EnumMembers<Ease>()) {
        const auto ease = static_cast<Ease>(member.value);
        EXPECT_EQ(Eased(ease, 0), 0) << member.name;
        EXPECT_EQ(Eased(ease, 1), 1) << member.name;
        float widestStep = 0;
        for (float i = 0; i < 1000; ++i)
            widestStep = std::max(widestStep, std::abs(Eased(ease, (i + 1) / 1000) - Eased(ease, i / 1000)));
        EXPECT_LT(widestStep, 0.05f) << member.name;
    }
    EXPECT_FLOAT_EQ(Eased(kDefaultEase, 0.5f), 0.75f);
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1.09f);
    EXPECT_NEAR(Eased(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 1e-4f);
}

TEST_F(Tweens, ReadTheirStartAfterTheDelayAndCompleteOnce) {
    const Tween tween =
        MoveTo(4, 1).SetDelay(0.5f).OnStart([&] { calls += "start "; }).OnComplete([&] { calls += "end"; });
    // Moved before the delay is over, so the run goes from 2 to 4 and passes 3 at 1 s; a start
    // read at creation would give 2 there.
    box->SetPosition({2, 0, 0});
    ExpectCourse({{0.4f, 2}, {1, 3}, {1.5f, 4}, {2, 4}});
    EXPECT_EQ(calls, "start end");
    EXPECT_FALSE(tween);
}

TEST_F(Tweens, LandExactlyOnTheGoalAlongACurve) {
    float value = 0.3f, lastSeen = 0;
    // The curve reaches 1 at half its time, so 0.5 s into the 1 s tween the value must already
    // equal the goal, without rounding error.
    TweenValue(
        owner, [&] { return value; }, [&](float now) { value = now; }, 1, 1)
        .SetEase(Curve::Linear(0, 0, 0.5f, 1))
        .OnUpdate([&] { lastSeen = value; });
    game.RunSeconds(0.5f);
    EXPECT_EQ(lastSeen, 1);
}

TEST_F(Tweens, LoopAloneAndAsSequences) {
    struct Case {
        LoopType type;
        float inSecondPass, atEnd;
    };
    for (const Case& row :
         {Case{LoopType::Restart, 1, 4}, Case{LoopType::Yoyo, 3, 0}, Case{LoopType::Incremental, 5, 8}}) {
        for (const bool asSequence : {false, true}) {
            SCOPED_TRACE(std::string(EnumName(row.type)) + (asSequence ? " sequence" : ""));
            box->SetPosition({});
            const Tween tween =
                asSequence ? Sequence(owner).Append(MoveTo(2, 0.5f)).Append(MoveTo(4, 0.5f)) : MoveTo(4, 1);
            // A quarter into the second pass, Restart is at 1 again, Yoyo is on its way back at 3
            // and Incremental has gone on to 4 + 1 = 5.
            tween.SetLoops(2, row.type);
            ExpectCourse({{0.75f, 3}, {1.25f, row.inSecondPass}, {2, row.atEnd}});
            EXPECT_FALSE(tween);
        }
    }
}

TEST_F(Tweens, EndlessLoopsOfNoLengthDontHang) {
    // A lone callback gives the sequence no length, so time can't use up its passes; the callback
    // is expected once in three frames.
    const Tween tween = Sequence(owner).AppendCallback([&] { calls += "x"; }).SetLoops(kEndlessLoops);
    game.RunFrames(3);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(calls, "x");

    // Passes far shorter than a frame: a frame enters a few of them, not all 10^28.
    const Tween flicker = MoveTo(1, 1e-30f).SetLoops(kEndlessLoops, LoopType::Yoyo);
    game.RunFrames(2);
    EXPECT_TRUE(flicker.IsPlaying());
    EXPECT_GE(box->Position().x, 0);
    EXPECT_LE(box->Position().x, 1);
}

TEST_F(Tweens, LoopsFarShorterThanAFrameDontHang) {
    const Tween endless = MoveTo(4, 1e-30f).SetLoops(kEndlessLoops, LoopType::Incremental);
    // A billion passes of 1e-9 s last about 1 s together, so this one must be over within 1.5 s.
    const Tween counted = Sequence(owner).Append(MoveTo(4, 1e-9f)).SetLoops(1'000'000'000, LoopType::Yoyo);
    game.RunSeconds(1.5f);
    EXPECT_TRUE(endless.IsPlaying());
    EXPECT_FALSE(counted);
}

TEST_F(Tweens, SequencesAppendAfterTheLongestJoinedMember) {
    // The move and the joined call both begin at 0.5 s. The call ends later, at 1.5 s, so the move
    // to 3 begins there and passes 2 at 2 s.
    Sequence(owner)
        .AppendInterval(0.5f)
        .Append(MoveTo(1, 0.5f))
        .Join(DelayedCall(owner, 1, [&] { calls += "joined "; }))
        .Append(MoveTo(3, 1))
        .AppendCallback([&] { calls += "last "; })
        .OnComplete([&] { calls += "end"; });
    ExpectCourse({{0.5f, 0}, {0.75f, 0.5f}, {1.5f, 1}, {2, 2}, {2.5f, 3}});
    EXPECT_EQ(calls, "joined last end");
}

TEST_F(Tweens, ALongFrameSkipsNoCallback) {
    Sequence(owner)
        .Append(DelayedCall(owner, 0.02f, [&] { calls += "a"; }))
        .Append(DelayedCall(owner, 0.02f, [&] { calls += "b"; }))
        .SetLoops(3);
    // Three passes of 0.04 s take 0.12 s, and the frame after the stall has to make all six calls
    // in order.
    game.Clock().Stall(0.1);
    game.RunFrames();
    EXPECT_EQ(calls, "ababab");
}

TEST_F(Tweens, PauseResumeRestartAndKill) {
    const Tween tween = MoveTo(2, 1).KeepWhenComplete().OnComplete([&] { calls += "x"; });
    ExpectCourse({{0.5f, 1}});
    tween.Pause();
    ExpectCourse({{1, 1}});
    tween.Resume();
    ExpectCourse({{0.5f, 2}, {1, 2}});
    EXPECT_FALSE(tween.IsPlaying());
    tween.Restart();
    ExpectCourse({{0, 0}, {0.5f, 1}});
    tween.Kill();
    ExpectCourse({{1, 1}});
    EXPECT_EQ(calls, "x");

    const Tween inTheSameSlot = MoveTo(5, 1);
    // A handle whose tween is gone must not reach one made later.
    tween.Kill();
    EXPECT_TRUE(inTheSameSlot.IsPlaying());
}

TEST_F(Tweens, ACompletionMayRestartItsOwnTween) {
    Tween tween;
    tween = DelayedCall(owner, 0.1f, [&] {
        calls += "x";
        if (calls.size() < 3) tween.Restart();
    });
    game.RunSeconds(1);
    EXPECT_EQ(calls, "xxx");
    EXPECT_FALSE(tween);
}

TEST_F(Tweens, FollowTheirTimeBase) {
    for (const auto& [scale, expected] :
         {std::pair{0.1f, "real unpaused "}, {0.0f, "real "}, {1.0f, "game real unpaused "}}) {
        Time::SetScale(scale);
        // Lives for one row and takes its waiting calls with it. At scale 0.1 the game call has
        // had 0.05 of its 0.5 s; if it lived on, the last row would hear it too.
        const Tracked waiter;
        calls.clear();
        DelayedCall(
            waiter, 0.5f, [&] { calls += "game "; }, TimeBase::Game);
        DelayedCall(waiter, 0.5f, [&] { calls += "real "; });
        DelayedCall(
            waiter, 0.5f, [&] { calls += "unpaused "; }, TimeBase::RealUnlessPaused);
        game.RunSeconds(0.5f);
        EXPECT_EQ(calls, expected) << "at scale " << scale;
    }
}

TEST_F(Tweens, NothingRunsForAnOwnerDestroyedFromInside) {
    Sequence(owner).AppendCallback([&] { owner.Destroy(); }).AppendCallback([&] { calls += "member"; }).OnComplete([&] {
        calls += "end";
    });
    DelayedCall(owner, 0, [&] { calls += "other"; });
    game.RunFrames(2);
    EXPECT_EQ(calls, "");
}

TEST_F(Tweens, EndQuietlyWithTheirTargetWhileItsSequencePlaysOn) {
    const Tween alone = MoveTo(1, 1).OnComplete([&] { calls += "alone"; });
    Sequence(owner).Append(MoveTo(1, 1)).OnComplete([&] { calls += "sequence"; });
    box->Destroy();
    game.RunSeconds(1);
    EXPECT_FALSE(alone);
    EXPECT_EQ(calls, "sequence");
}

TEST_F(Tweens, AFaultIsLoggedOnceAndSparesTheOthers) {
    const Ref<SceneObject> missing;
    // The setter would fault on each frame of the 1 s; two errors in all mean one for this tween
    // and one for the delayed call.
    TweenValue(
        owner, [] { return 0.0f; }, [&](float) { missing->SetActive(true); }, 1, 1);
    DelayedCall(owner, 0, [&] { missing->SetActive(true); });
    MoveTo(1, 1);
    ExpectCourse({{1, 1}});
    EXPECT_EQ(game.TakeErrors().size(), 2u);
}

TEST_F(Tweens, RotateInEveryMode) {
    struct Case {
        RotateMode mode;
        Vec3 start, angles;
        Quat halfway;
    };
    // From 20 to 300 the short way is 80 back, so halfway is 340; unwrapped, 20 to 380 is a full
    // turn with 200 halfway. After a yaw of 90 the box's z axis lies along the world's x, so a
    // world turn about x shows as roll.
    const Case cases[] = {
        {RotateMode::Shortest, {0, 20, 0}, {0, 300, 0}, Quat::Euler(0, 340, 0)},
        {RotateMode::Unwrapped, {0, 20, 0}, {0, 380, 0}, Quat::Euler(0, 200, 0)},
        {RotateMode::AddLocal, {0, 90, 0}, {60, 0, 0}, Quat::Euler(30, 90, 0)},
        {RotateMode::AddWorld, {0, 90, 0}, {60, 0, 0}, Quat::Euler(0, 90, 30)},
    };
    for (const Case& row : cases) {
        box->SetEulerAngles(row.start);
        const Tween turn = TweenRotation(owner, box, row.angles, 1, row.mode).SetEase(Ease::Linear);
        game.RunSeconds(0.5f);
        EXPECT_LT(Angle(box->Rotation(), row.halfway), 0.2f) << EnumName(row.mode);
        // Stopped halfway, or it would go on turning the box during the next row.
        turn.Kill();
    }
}

TEST_F(Tweens, PathsPassThroughTheirPointsAtEvenSpeed) {
    TweenPath(owner, box, {{1, 0, 0}, {8, 0, 0}}, 1).SetEase(Ease::Linear);
    game.RunSeconds(0.5f);
    // The path is 8 long, so even speed gives about 4 at half time; equal time for each point
    // would give 1.
    EXPECT_NEAR(box->Position().x, 4, 0.15f);
    game.RunSeconds(0.5f);

    TweenPath(owner, box, {{9, 3, 0}, {10, 0, 0}}, 1).SetEase(Ease::Linear);
    game.RunSeconds(0.5f);
    EXPECT_THAT(box->Position(), IsNear(Vec3(9, 3, 0), 0.01f));
    game.RunSeconds(0.5f);
    EXPECT_EQ(box->Position(), Vec3(10, 0, 0));
}

}  // namespace
