/*
 * Plays small animated scenes, written as JSON, and checks the pose, property or event notes they
 * lead to after a set time. The text helpers nest: Slide makes a clip, State and Hold wrap it in a
 * state, Layer gathers states, and Animate puts layers into the controller of a three-bone figure.
 * A test then drives the Animator, lets the game run and often reads a bone through XAfter. Clips
 * that give no length last a second here.
 */
#include "engine/animation/animator.h"

#include "support/test_game.h"

using namespace engine;

namespace {

// Clips reach this component by name: a track writes glow, and an event calls Note, whose appended
// text shows the order and number of calls.
class Lamp : public Component {
public:
    static void Describe(Type<Lamp>& type) { type.Field<&Lamp::glow>("glow").Operation<&Lamp::Note>("Note"); }
    void Note(const std::string& text) { notes += text; }

    float glow = 0;
    std::string notes;
};

/// A clip that takes the bone from x = `from` to `to` in a second, at even speed.
std::string Slide(const std::string& bone, float from, float to) {
    return fmt::format(
        R"({{"tracks": [{{"bone": "{}", "linear": true, "position": [[0, {}, 0, 0], [1, {}, 0, 0]]}}]}})", bone, from,
        to);
}

// The clip goes in unquoted, as a whole JSON object, and `more` follows it directly, so it must
// bring its own leading comma.
std::string State(const std::string& name, const std::string& clip, const std::string& more = "") {
    return fmt::format(R"({{"name": "{}", "clip": {}{}}})", name, clip, more);
}

/// A state that holds the arm at one x.
std::string Hold(const std::string& name, float x, const std::string& more = "") {
    return State(name, Slide("Arm", x, x), more);
}

class Animators : public testing::Test {
protected:
    void Animate(const std::string& layers, const std::string& more = "") {
        // One Lamp sits above the Animator and one on a bone below it, so an event has two it
        // could reach. Hips rests at y = 1, which tells a key added to the rest from one that
        // replaces it.
        game.Add(fmt::format(R"({{"name": "Room", "components": {{"Lamp": {{}}}}, "children": [
            {{"name": "Figure", "components": {{"Animator": {{"controller": {{"layers": [{}]{}}}}}}}, "children": [
                {{"name": "Hips", "position": [0, 1, 0], "components": {{"Lamp": {{}}}}, "children": [{{"name": "Arm"}}, {{"name": "Leg"}}]}}]}}]}})",
                             layers, more));
        animator = game.Find<Animator>();
    }
    static std::string Layer(std::initializer_list<std::string> states, const std::string& more = "") {
        std::string list;
        for (const std::string& state : states) list += (list.empty() ? "" : ",") + state;
        return R"({"states": [)" + list + "]" + more + "}";
    }
    float XAfter(float seconds, const std::string& bone = "Arm") {
        game.RunSeconds(seconds);
        return std::round(game.Object("**/" + bone).LocalPosition().x * 100) / 100;
    }

    TestGame game{{.framesPerSecond = 20, .types = [](TypeRegistry& types) { types.Add<Lamp>(); }}};
    Ref<Animator> animator;
};

TEST(Keyframes, AreSmoothRoundALoopAndNeverOvershoot) {
    Keyframes keys;
    FromSaveJson(Json::Parse("[[0, 0], [0.1, 9], [0.5, 10], [0.6, 10], [0.8, -5]]"), keys);
    keys.Join(1, false);
    for (float time = 0; time <= 1; time += 0.01f)
        EXPECT_THAT(keys.At(time).x, testing::AllOf(testing::Ge(-5.001f), testing::Le(10.001f)));
    EXPECT_FLOAT_EQ(keys.At(0.55f).x, 10);
    // The key at the seam is 0, so one slope through it gives opposite values just before and just
    // after. The next line rules out a flat seam: 0.02 within 0.001 s is a slope above 20.
    EXPECT_NEAR(keys.At(0.001f).x, -keys.At(0.999f).x, 0.005f);
    EXPECT_GT(keys.At(0.001f).x, 0.02f);

    keys.Join(0, false);
    EXPECT_EQ(keys.At(0.95f).x, -5);
}

TEST(Keyframes, GiveTheSameValuesWhereverTheLastSearchEnded) {
    Keyframes keys;
    FromSaveJson(Json::Parse("[[0.1, 0, 1, 2], [0.3, 9, 0, 1], [0.5, 10, 4, 0], [0.8, -5, 2, 2]]"), keys);
    // Forward, onto keys, past both ends, round a loop and back again.
    const float times[] = {0, 0.05f, 0.1f, 0.2f, 0.3f, 0.5f, 0.55f, 0.8f, 0.9f, 1, 0.02f, 0.6f, 0.15f, 0.1f, 0.95f, 0};
    for (const float period : {1.0f, 0.0f}) {
        keys.Join(period, false);
        // Carried from call to call, so each search starts where the last one ended, even when
        // time jumps back.
        int nextKey = 0;
        for (const float time : times) EXPECT_EQ(keys.At(time, nextKey), keys.At(time)) << time << " in " << period;
    }
}

TEST_F(Animators, MoveWhatIsKeyedRelativeToItsRestAndNothingElse) {
    Animate(Layer({State("Idle", R"({"tracks": [
        {"bone": "Hips", "position": [[0, 0, 0.5, 0]], "rotation": [[0, 0, 0, 0], [1, 0, 360, 0]]},
        {"bone": "Hips", "property": "Lamp.glow", "values": [[0, 2], [1, 4]]},
        {"bone": "Leg", "scale": [[0, 3]]},
        {"bone": "Tail", "rotation": [[0, 90]]}]})")}));
    // Hips has no scale keys, so this zero must survive. Its turn is keyed from 0 to 360, the same
    // orientation at both ends, yet halfway it has to be at 180 and not still at 0.
    animator->Hips()->SetLocalScale({});
    game.RunSeconds(0.5f);
    EXPECT_THAT(animator->Hips()->LocalPosition(), IsNear(Vec3(0, 1.5f, 0), 1e-4f));
    EXPECT_LT(Angle(animator->Hips()->LocalRotation(), Quat::Euler(0, 180, 0)), 0.2f);
    EXPECT_EQ(animator->Hips()->LocalScale(), Vec3());
    EXPECT_EQ(game.Object("**/Leg").LocalScale(), Vec3(3, 3, 3));
    EXPECT_NEAR(game.Find<Lamp>("**/Hips")->glow, 3, 1e-3f);
}

TEST_F(Animators, CrossFadeOverAShareOfTheTargetAndNeverJumpWhenInterrupted) {
    Animate(Layer({Hold("A", 0), State("B", R"({"length": 2, "tracks": [{"bone": "Arm", "position": [[0, 4]]}]})"),
                   Hold("C", 10)}));
    // The share is of B's length: 0.5 of 2 s is a fade of 1 s, so after 0.5 s the arm is halfway
    // from 0 to 4.
    animator->CrossFade("B", 0.5f);
    EXPECT_EQ(animator->CurrentStateName(), "B");
    EXPECT_EQ(XAfter(0.5f), 2);
    // The new fade sets out from the 2 reached so far, and gently: a straight one would be at 2.4
    // after a frame. Halfway it is at 6; had the old fade gone on to 4 underneath, it would be at
    // 7.
    animator->CrossFade("C", 1);
    EXPECT_NEAR(XAfter(0.05f), 2, 0.1f);
    EXPECT_EQ(XAfter(0.45f), 6);
    EXPECT_EQ(XAfter(0.5f), 10);

    animator->CrossFade("Missing", 1);
    animator->Play("A", 3);
    EXPECT_EQ(game.Warnings().size(), 2u);
    EXPECT_EQ(XAfter(0.5f), 10);
}

TEST_F(Animators, BlendAPropertyThatTwoStatesKey) {
    const auto glow = [](float value) {
        return fmt::format(R"({{"tracks": [{{"bone": "Hips", "property": "Lamp.glow", "values": [[0, {}]]}}]}})",
                           value);
    };
    Animate(Layer({State("Dim", glow(2)), State("Bright", glow(6))}));
    game.RunSeconds(0.1f);
    animator->CrossFade("Bright", 1);
    game.RunSeconds(0.5f);
    EXPECT_NEAR(game.Find<Lamp>("**/Hips")->glow, 4, 0.05f);
}

TEST_F(Animators, TakeTransitionsOnTriggersValuesAndTime) {
    Animate(Layer({Hold("Idle", 0), Hold("Run", 1), Hold("Sit", 2),
                   Hold("Fire", 3, R"(, "speedParameter": "Fire Speed", "next": "Idle")")},
                  R"(, "transitions": [
        {"to": "Fire", "when": ["Fire"]},
        {"from": ["Idle"], "to": "Run", "when": ["Top Speed > 0.5", "!isSit"]},
        {"from": ["Run"], "to": "Sit", "when": ["Pose == 2"], "exitTime": 1}])"));
    const auto stateAfter = [&](float seconds) {
        game.RunSeconds(seconds);
        return animator->CurrentStateName();
    };
    // At speed 2 the one-second clip takes 0.5 s. The transition to Fire has no `from`, so the
    // second trigger, at 0.4 s, restarts the state from within itself: it still plays at 0.8 s and
    // has gone on to Idle by 1 s.
    animator->SetFloat("Fire Speed", 2);
    animator->SetTrigger("Fire");
    EXPECT_EQ(stateAfter(0.4f), "Fire");
    EXPECT_FALSE(animator->GetBool("Fire"));
    animator->SetTrigger("Fire");
    EXPECT_EQ(stateAfter(0.4f), "Fire");
    EXPECT_EQ(stateAfter(0.2f), "Idle");

    animator->SetTrigger("Fire");
    animator->ResetTrigger("Fire");
    animator->SetBool("isSit", true);
    animator->SetFloat("Top Speed", 1);
    EXPECT_EQ(stateAfter(0.1f), "Idle");
    animator->SetBool("isSit", false);
    // Pose matches before Run has begun, but exitTime 1 waits for a full pass of its clip: still
    // Run at 0.9 s, Sit by 1.1 s.
    animator->SetInteger("Pose", 2);
    EXPECT_EQ(stateAfter(0.9f), "Run");
    EXPECT_EQ(stateAfter(0.2f), "Sit");
}

TEST_F(Animators, BlendClipsAlongOneOrTwoParameters) {
    const auto point = [](float x, const char* at) {
        return fmt::format(R"({{"clip": {}, "at": {}}})", Slide("Arm", x, x), at);
    };
    Animate(Layer({R"({"name": "Line", "blendBy": ["X"], "blend": [)" + point(0, "0") + "," + point(10, "1") + "," +
                       point(30, "2") + "]}",
                   R"({"name": "Plane", "blendBy": ["X", "Z"], "blend": [)" + point(0, "[0, 1]") + "," +
                       point(10, "[1, 0]") + "," + point(-10, "[-1, 0]") + "]}"}));
    struct Case {
        const char* state;
        float x, z, arm;
    };
    // Beyond the outer points a blend holds the nearest one: 9 on the line reads 30. Between
    // points it mixes, so 1.5 is halfway from 10 to 30. On the plane, (1, 1) is nearest the middle
    // of the edge from (0, 1) to (1, 0), hence 5.
    for (const Case& row : {Case{"Line", -1, 0, 0},
                            {"Line", 0.5f, 0, 5},
                            {"Line", 1.5f, 0, 20},
                            {"Line", 9, 0, 30},
                            {"Plane", 0, 3, 0},
                            {"Plane", -1, 0, -10},
                            {"Plane", 1, 1, 5}}) {
        animator->Play(row.state);
        animator->SetFloat("X", row.x);
        animator->SetFloat("Z", row.z);
        EXPECT_EQ(XAfter(0.05f), row.arm) << row.state << " " << row.x << " " << row.z;
    }
}

TEST_F(Animators, LayersReplaceOrAddWithinTheirMaskAndFadeAway) {
    const std::string both =
        R"({"over": )" + Slide("Leg", 7, 7) + R"(, "tracks": [{"bone": "Arm", "position": [[0, 7]]}]})";
    Animate(Layer({Hold("Idle", 1)}) + "," +
                Layer({R"({"name": "Empty"})", State("Wave", both, R"(, "next": "Empty")")}, R"(, "mask": ["Arm"])") +
                "," + Layer({R"({"name": "Empty"})", State("Flinch", both)}, R"(, "additive": true)"),
            R"(, "stance": )" + Slide("Leg", 2, 2));
    // The mask keeps Wave off Leg, which stays at the stance's 2. When Wave ends, Empty has no
    // clip, so the layer below shows again. Flinch adds its 7 on both bones: 1 + 7 and 2 + 7.
    animator->Play("Wave", 1);
    EXPECT_EQ(XAfter(0.5f), 7);
    EXPECT_EQ(XAfter(0, "Leg"), 2);
    EXPECT_EQ(XAfter(1), 1);
    animator->Play("Flinch", 2);
    EXPECT_EQ(XAfter(0.5f), 8);
    EXPECT_EQ(XAfter(0, "Leg"), 9);
}

TEST_F(Animators, OverridesReplaceClipsWithoutShiftingTheRestPose) {
    Animate(Layer({State("A", Slide("Arm", 0, 4)), State("B", Slide("Leg", 3, 3))}));
    EXPECT_EQ(XAfter(0.5f), 2);
    const auto& states = animator->Controller()->Layers()[0].states;
    // State A now plays B's clip, so Arm must go back to 0. If the rest pose were taken again from
    // the figure as it stood, Arm would stay at 2.
    const ClipOverride swapped[] = {{states[0].clip, states[1].clip}};
    animator->SetController(animator->Controller(), swapped);
    EXPECT_EQ(XAfter(0.5f, "Leg"), 3);
    EXPECT_EQ(XAfter(0), 0);
    animator->SetController(animator->Controller());
    EXPECT_EQ(XAfter(0.25f), 1);
}

TEST_F(Animators, SendEachEventOnceAPassToTheNearestTaker) {
    const std::string events =
        R"("events": [{"time": 0, "call": "Note", "with": "a"}, {"time": 0.5, "call": "PlayOneShot"}, {"time": 0.9, "call": "Note", "with": "b"}]})";
    Animate(Layer({State("Loop", R"({"loop": true, )" + events), State("Once", "{" + events)}));
    std::string& notes = game.Find<Lamp>()->notes;
    game.RunSeconds(2.5f);
    // Fading to the state that is already playing must not restart it, or one more "a" would
    // follow the five notes.
    animator->CrossFade("Loop", 0.1f);
    game.RunSeconds(0.2f);
    EXPECT_EQ(std::exchange(notes, ""), "ababa");
    animator->Play("Once");
    game.RunSeconds(2.5f);
    EXPECT_EQ(notes, "ab");
}

TEST_F(Animators, LetGoWhileDisabledAndStartAgainAfterDeactivation) {
    Animate(
        Layer({State("A", R"({"tracks": [{"bone": "Leg", "rotation": [[0, 10]]}]})"), State("B", Slide("Arm", 0, 4))}));
    // Starts at 0.25 and plays to 0.5, where x is 2. Disabling stops the clock there, so 0.25 s
    // after enabling x is 3. Leg's position then returns to rest, though its only keys are for
    // rotation, in a state that isn't playing.
    animator->Play("B", 0, 0.25f);
    EXPECT_EQ(XAfter(0.25f), 2);
    animator->SetEnabled(false);
    game.Object("**/Leg").SetLocalPosition({5, 0, 0});
    EXPECT_EQ(XAfter(1, "Leg"), 5);
    animator->SetEnabled(true);
    EXPECT_EQ(XAfter(0.25f), 3);
    EXPECT_EQ(XAfter(0, "Leg"), 0);

    // Unlike disabling, this forgets B: the layer starts over in its first state.
    animator->Object().SetActive(false);
    animator->Object().SetActive(true);
    EXPECT_EQ(animator->CurrentStateName(), "A");
}

TEST_F(Animators, FaultyContentIsRefused) {
    const std::pair<std::string, std::string> cases[] = {
        {Layer({Hold("A", 0, R"(, "next": "Gone")")}), "Gone"},
        {Layer({Hold("A", 0)}, R"(, "transitions": [{"to": "A", "when": ["X>1"]}])"), "between spaces"},
        {Layer({Hold("A", 0)}, R"(, "transitions": [{"to": "A", "when": ["X > one"]}])"), "expected a number"},
        {Layer({R"({"name": "A", "blendBy": ["X"]})"}), "blended"},
        {Layer({State("A", R"({"tracks": [{"rotation": [[1, 0], [0, 0]]}]})")}), "must rise"},
        {Layer({State("A", R"({"tracks": [{"rotation": [[2, 0]]}]})")}), "after the clip's end"},
        {Layer({}), "needs a state"},
        {Layer({State("A", R"({"events": [{"time": 0, "call": "Nobody"}]})")}), "no type has an operation \"Nobody\""},
    };
    for (const auto& [layer, complaint] : cases) {
        EXPECT_THAT([&] { Animate(layer); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
    }
}

}  // namespace
