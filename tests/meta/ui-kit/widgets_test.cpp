/*
 * Checks the small interface parts: the bounce button, tween animations and actions, counters,
 * switchers, the spinner and the components driven by bound calls. The fixture owns the game and
 * adds the button. Most tests build their scene from JSON, let time run to chosen moments and
 * compare the state there with the written durations. Listeners are attached before the input or
 * wait that should raise their events.
 */
#include "meta/ui-kit/widgets.h"

#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/ui-kit/bounce_button.h"
#include "meta/ui-kit/do_actions.h"
#include "meta/ui-kit/ordered_action.h"
#include "meta/ui-kit/seconds_counters.h"
#include "meta/ui-kit/switchers.h"
#include "meta/ui-kit/tween_animation.h"
#include "support/test_game.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Vec3;
using Usable::BounceButton::Scripts::BounceButton;

constexpr engine::Vec2 kMiddle(540, 960);

struct WidgetsTest : testing::Test {
    BounceButton& AddButton(bool interactable = true) {
        // The braces are doubled because fmt reads single ones as placeholders. The one real
        // placeholder takes the flag, which prints as true or false and so is valid JSON.
        game.Add(fmt::format(R"({{"components": {{"Canvas": {{}}}}, "children": [
            {{"template": "ui/button", "set": {{"BounceButton": {{"useReaction": true, "faceColor": "#0f0", "interactable": {}}}}}}}]}})",
                             interactable));
        game.RunFrames();
        return *game.Find<BounceButton>();
    }
    /// The smallest scale that an object takes in that time.
    float SmallestScale(const engine::SceneObject& object, float seconds) {
        // Starting at 1 means that growth is never reported, only shrinking.
        float smallest = 1;
        // The condition notes the scale and then yields false through the comma, so the wait lasts
        // the full time instead of ending early.
        game.RunUntil([&] { return smallest = std::min(smallest, object.LocalScale().x), false; }, seconds);
        return smallest;
    }

    TestGame game;
};

TEST_F(WidgetsTest, ABounceButtonSinksSpringsBackAndBreathes) {
    BounceButton& button = AddButton();
    std::string heard;
    button.onPressed.Add(&game, [&] { heard += "pressed "; });
    button.onReleased.Add(&game, [&] { heard += "released "; });
    button.onClicked.Add(&game, [&] { heard += "clicked"; });

    game.Input().Press(kMiddle);
    // Held for this long, the button must stay sunk at 0.95 and not begin to breathe.
    game.RunSeconds(3);
    EXPECT_FLOAT_EQ(button.Object().LocalScale().x, 0.95f);
    game.Input().Release();
    game.RunSeconds(0.2f);

    EXPECT_EQ(heard, "pressed released clicked");
    // After the click it rests at full size for 1.7 s; the next 0.6 s must contain the dip to
    // about 0.95.
    EXPECT_EQ(SmallestScale(button.Object(), 1.7f), 1);
    EXPECT_NEAR(SmallestScale(button.Object(), 0.6f), 0.95f, 0.005f);
}

TEST_F(WidgetsTest, ADisabledBounceButtonIsGreyAndDeafUntilEnabled) {
    BounceButton& button = AddButton();
    const EventCounter clicks(button.onClicked);
    const auto face = game.Find<Image>("**/Face");
    // The red is there to be lost: after Disable and Enable the face has the green of its scene
    // data, not the last colour set.
    button.ChangeColor(Color::Red(), Color::Black());

    game.Input().Press(kMiddle);
    game.RunSeconds(0.05f);
    // Disabled between press and release, the button must drop the click that was under way.
    button.Disable();
    game.Input().Release();
    game.RunSeconds(0.2f);
    game.Tap(kMiddle);
    EXPECT_EQ(clicks.Count(), 0);
    EXPECT_EQ(face->GetColor(), BounceButton::inactiveFaceColor);
    EXPECT_EQ(SmallestScale(button.Object(), 2), 1);

    button.Enable();
    game.Tap(kMiddle);
    EXPECT_EQ(clicks.Count(), 1);
    EXPECT_EQ(face->GetColor(), Color::Green());
}

// The flag in the scene data alone must have the effect of Disable, with no call to it.
TEST_F(WidgetsTest, AButtonMadeNonInteractableInItsSceneIsGreyAndDeafFromTheStart) {
    BounceButton& button = AddButton(false);
    const EventCounter clicks(button.onClicked);
    game.Tap(kMiddle);
    EXPECT_EQ(clicks.Count(), 0);
    EXPECT_EQ(game.Find<Image>("**/Face")->GetColor(), BounceButton::inactiveFaceColor);
}

TEST_F(WidgetsTest, ASequenceWaitsForItsAnimationsAtTheirWrittenDurations) {
    game.Add(R"([
        {"name": "First", "components": {"Image": {}, "TweenSequence": {"_tweenAnimations": [".", "/Second"]},
          "TweenAnimation": {"timeScale": 2, "TweenPieces": [
            {"optionType": "Move", "vector3Value": [4, 0, 0], "duration": 1},
            {"componentType": "Image", "optionType": "Fade", "duration": 0.4, "connectionType": "Join"},
            {"optionType": "Scale", "vector3Value": 2, "duration": 0.5}]}}},
        {"name": "Second", "components": {"Text": {}, "TweenAnimation": {"TweenPieces": [
            {"componentType": "Text", "optionType": "Color", "colorValue": "#f00", "duration": 0.1}]}}}])");
    engine::SceneObject& first = game.Object("First");
    const auto text = game.Find<engine::Text>();

    // The time scale of 2 halves the first animation's playing time: the move ends at 0.5 s, the
    // joined fade at 0.2 s and the scale, which waits for the move, at 0.75 s.
    game.Find<TweenGUI::Scripts::TweenSequence>()->StartSequence();
    game.RunSeconds(0.3f);
    EXPECT_EQ(game.Find<Image>()->GetColor().a, 0);
    EXPECT_EQ(first.LocalScale().x, 1);
    game.RunSeconds(0.5f);
    EXPECT_EQ(first.Position().x, 4);
    EXPECT_EQ(first.LocalScale().x, 2);
    // The sequence still waits the written 1 + 0.5 = 1.5 s before it starts the second animation.
    // At 1.4 s the text is therefore white, and at 1.7 s its 0.1 s colour change is over.
    game.RunSeconds(0.6f);
    EXPECT_EQ(text->GetColor(), Color::White());
    game.RunSeconds(0.3f);
    EXPECT_EQ(text->GetColor(), Color::Red());

    const auto animation = game.Find<TweenGUI::Scripts::TweenAnimation>();
    // Play on a finished animation changes nothing, while Restart begins the move again from its
    // start.
    animation->Play();
    game.RunFrames(2);
    EXPECT_EQ(first.Position().x, 4);
    animation->Restart();
    game.RunFrames(2);
    EXPECT_LT(first.Position().x, 1);
}

// Move works for a piece without a component type, as in the sequence above, but Image has no such
// option. Adding the object is enough for the error; nothing needs to be played.
TEST_F(WidgetsTest, AnAnimationWithAnUnknownOptionIsReportedOnLoading) {
    game.Add(
        R"({"components": {"TweenAnimation": {"TweenPieces": [{"componentType": "Image", "optionType": "Move"}]}}})");

    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("no option \"Move\"")));
}

TEST_F(WidgetsTest, AnActionPausesWhileDisabledAndRunsOnlyOnce) {
    game.Add(R"({"name": "It", "position": [1, 0, 0], "components": {"Image": {},
        "DoMove": {"_activationType": "OnEnable", "_moveType": "Local", "_offset": [2, 0, 0], "_duration": 1, "_ease": "Linear"},
        "DoFade": {"_activationType": "OnAwake", "_image": ".", "_duration": 0.1, "_isLoop": true, "_loopCount": 2}}})");
    engine::SceneObject& object = game.Object("It");
    const EventCounter completions(game.Find<DoMove>()->events.onComplete);

    // The move runs from 1 to 3 in 1 s, so 0.6 s brings it to 2.2. The inactive second adds
    // nothing, the next 0.6 s finish it, and a third activation must not start it over.
    for (const float expected : {2.2f, 3.0f, 3.0f}) {
        object.SetActive(true);
        game.RunSeconds(0.6f);
        object.SetActive(false);
        game.RunSeconds(1);
        EXPECT_NEAR(object.Position().x, expected, 0.05f);
    }
    EXPECT_EQ(completions.Count(), 1);
    // The fade of two loops has to leave the image opaque.
    EXPECT_EQ(game.Find<Image>()->GetColor().a, 1);
}

TEST_F(WidgetsTest, DelayedCallsFollowOneAnotherInRealTime) {
    game.Add(R"({"components": {"Text": {}, "DelayedInvoker": {"_activationType": "OnStart", "_delayedCalls": [
        {"delay": 1, "action": [{"call": "SetText", "with": "one"}]},
        {"delay": 0.5, "action": [{"call": "SetText", "with": "two"}]}]}}})");
    // With game time stopped, the calls arrive only if their delays are measured in real time.
    engine::Time::SetScale(0);

    // The waits add up to 0.9, 1.4 and 1.6 s. The second delay starts at the first call, so the
    // calls come at 1.0 and 1.5 s.
    for (const auto& [seconds, expected] : {std::pair(0.9f, ""), std::pair(0.5f, "one"), std::pair(0.2f, "two")}) {
        game.RunSeconds(seconds);
        EXPECT_EQ(game.Find<engine::Text>()->GetText(), expected);
    }
}

TEST_F(WidgetsTest, CountersCountDownAndFinishOnceUnlessCancelled) {
    game.Add(R"([{"name": "Number", "components": {"Text": {}, "SecondsTextCounter": {"_text": "."}}},
                 {"name": "Ring", "components": {"Image": {}, "SecondsImageFillCounter": {"_image": "."}}}])");
    const auto number = game.Find<SecondsCounter>("Number"), ring = game.Find<SecondsCounter>("Ring");
    const EventCounter numberFinished(number->events.onCountFinished), ringFinished(ring->events.onCountFinished);

    number->StartCount(1);
    // A new start replaces the running count. Were the first one still alive, the number would
    // finish twice.
    number->StartCount(3);
    ring->StartCount(3);
    game.RunSeconds(1.5f);
    // The text rounds the remaining 1.5 s up to 2, while the ring shows the exact half.
    EXPECT_EQ(game.Find<engine::Text>()->GetText(), "2");
    EXPECT_NEAR(game.Find<Image>()->FillAmount(), 0.5f, 0.02f);

    // Cancel must also suppress the finish event, though the wait that follows goes past the
    // ring's 3 s.
    ring->Cancel();
    game.RunSeconds(2);
    EXPECT_EQ(game.Find<engine::Text>()->GetText(), "0");
    EXPECT_FALSE(game.Object("Number").IsActive());
    EXPECT_EQ(numberFinished.Count(), 1);
    EXPECT_EQ(ringFinished.Count(), 0);
}

TEST_F(WidgetsTest, AnOrderedActionCountsAcrossLaunches) {
    for (const auto& [every, expected] : {std::pair(3, "nnynny"), std::pair(-1, "yyyyyy"), std::pair(0, "nnnnnn")}) {
        std::string answers;
        for (int launch = 0; launch < 6; ++launch) {
            // The count has to survive the restart through the saves, or an action due every third
            // time would never come. The id stays the same for all three settings: 3 succeeds on
            // the third and sixth launch, -1 each time and 0 never.
            game.Restart();
            game.Add(R"({"components": {"Text": {}, "OrderedAction": {"_id": "offer", "_every": )" +
                     std::to_string(every) + R"(, "_events": {"onSuccess": [{"call": "SetText", "with": "y"}],
                                                              "onFail": [{"call": "SetText", "with": "n"}]}}}})");
            game.Find<OrderedAction>()->AddAndCheck();
            answers += game.Find<engine::Text>()->GetText();
        }
        EXPECT_EQ(answers, expected);
    }
}

TEST_F(WidgetsTest, SwitchersActOnlyOnAChange) {
    game.Add(R"({"children": [{"name": "Lamp"}], "components": {"Image": {},
        "ActiveSwitcher": {"_gameObject": "Lamp"},
        "ImageColorSwitcher": {"_images": ["."], "_enabledColor": "#0f0", "_disabledColor": "#f00"},
        "ImageSpriteSwitcher": {"_image": ".", "_enabledSprite": "sprites/ui/star"}}})");
    // Takes a pointer to a member function so that one operation can be run on each switcher in
    // the scene through the common base.
    const auto all = [](void (Switcher::*operation)()) {
        for (const auto& switcher : engine::FindAllInScene<Switcher>()) (*switcher.*operation)();
    };
    const auto image = game.Find<Image>();

    // Switchers count as disabled from the start, so this first Disable is no change and the lamp
    // stays on.
    all(&Switcher::Disable);
    EXPECT_TRUE(game.Object("**/Lamp").IsActive());
    all(&Switcher::Enable);
    EXPECT_EQ(image->GetColor(), Color::Green());
    all(&Switcher::Switch);
    EXPECT_FALSE(game.Object("**/Lamp").IsActive());
    EXPECT_EQ(image->GetColor(), Color::Red());
    // No disabled sprite is given, and switching off must not leave the image empty.
    EXPECT_TRUE(image->GetSprite());
}

TEST_F(WidgetsTest, TheSpinnerEmptiesOneWayAndFillsTheOther) {
    game.Add(
        R"({"components": {"Image": {}, "ProgressAnimation": {"_image": "."}, "ActiveFade": {"_graphic": ".", "_duration": 1}}})");
    const auto image = game.Find<Image>();
    EXPECT_EQ(image->GetColor().a, 0);

    // The waits add up to 0.5, 1.5 and 3.5 s, each in the middle of a sweep. Half full looks alike
    // whether emptying or filling, so the fill direction tells the sweeps apart.
    for (const auto& [seconds, fill] :
         {std::pair(0.5f, Image::Fill::CounterClockwise), std::pair(1.0f, Image::Fill::Clockwise),
          std::pair(2.0f, Image::Fill::CounterClockwise)}) {
        game.RunSeconds(seconds);
        EXPECT_NEAR(image->FillAmount(), 0.5f, 0.05f);
        EXPECT_EQ(image->GetFill(), fill);
    }
    // The fade in takes 1 s, so the image that began invisible is opaque by now.
    EXPECT_EQ(image->GetColor().a, 1);
}

TEST_F(WidgetsTest, TheSmallOnesAnswerBoundCalls) {
    // The calls hang on OnEnableEvent and run without any from the test. Doomed is listed twice to
    // show that a repeated object does no harm.
    game.Add(R"([{"name": "Doomed"}, {"name": "Row", "components": {
        "MeshRenderer": {}, "RendererManipulator": {}, "Scaler": {"_scaleIn": 2},
        "ImageController": {"ImagePrefab": "ui/badge"}, "ObjectDestroyer": {"_objects": ["/Doomed", "/Doomed"]},
        "OnEnableEvent": {"action": [{"call": "CreateAllImages", "with": 5}, {"call": "CreateAllImages", "with": 3},
            {"call": "RemoveImage"}, {"call": "ScaleIn"}, {"call": "DisableRenderers"}, {"call": "DestroyObjects"}]}}}])");
    game.RunFrames();

    // The second CreateAllImages sets the number to 3 instead of adding to the 5, and RemoveImage
    // takes one away.
    EXPECT_EQ(game.Object("Row").ChildCount(), 2);
    EXPECT_EQ(game.Object("Row").LocalScale().x, 2);
    EXPECT_FALSE(game.Find<engine::Renderer>()->IsEnabled());
    EXPECT_FALSE(engine::FindObject("Doomed"));
}

}  // namespace
