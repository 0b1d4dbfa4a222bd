/*
 * Builds small interfaces from JSON, runs frames and checks the result at three levels: the
 * rectangles and hits that Interface reports, the events and values that simulated input causes,
 * and the pixels of a screenshot. AddCanvas wraps the children in a canvas and runs a frame, so
 * that what follows sees them laid out. Coordinates are those of a 1080 by 1920 screen with y
 * pointing up, and many expectations are offsets from its middle. The picture tests reduce a
 * screenshot to four lit or dark quarters, or to the extent of one colour.
 */
#include "engine/ui/interface.h"

#include <ranges>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/interface_system.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "support/test_game.h"

namespace engine {
namespace {

constexpr Vec2 kMiddle(540, 960);

struct InterfaceTest : testing::Test {
    void AddCanvas(const std::string& children, const std::string& canvas = "{}") {
        game.Add(R"({"components": {"Canvas": )" + canvas + R"(}, "children": [)" + children + "]}");
        game.RunFrames();
    }
    static void ExpectRect(const std::string& name, Vec2 min, Vec2 max) {
        const Rect rect = Interface::ScreenRect(TestGame::Object("**/" + name));
        EXPECT_THAT(rect.min, IsNear(min, 0.01f)) << name;
        EXPECT_THAT(rect.max, IsNear(max, 0.01f)) << name;
    }
    // An empty name stands for no hit, so a miss can be compared like any other result.
    static std::string NameAt(Vec2 point) {
        const Ref<SceneObject> hit = Interface::HitAt(point);
        return hit ? hit->Name() : "";
    }

    TestGame game;
};

TEST_F(InterfaceTest, AnchorsAndPivotsPlaceRectangles) {
    AddCanvas(R"(
        {"name": "Corner", "components": {"RectTransform": {"anchor": "TopRight", "pivot": 1, "at": -10, "size": [200, 100]}}},
        {"name": "Strip", "components": {"RectTransform": {"anchor": "FillBottom", "at": [0, 50], "size": [-80, 100]}},
         "children": [{"name": "Plain", "children": [{"name": "Half", "components": {"RectTransform": {"anchor": [0.5, 0, 1, 1]}}}]}]})");

    // With pivot 1 the top right corner lies at (1080 - 10, 1920 - 10), and the size of 200 by 100
    // extends left and down from it. The strip is 1080 - 80 = 1000 wide, and Plain, having no
    // RectTransform, takes its parent's rectangle.
    ExpectRect("Corner", {870, 1810}, {1070, 1910});
    ExpectRect("Plain", {40, 0}, {1040, 100});
    ExpectRect("Half", {540, 0}, {1040, 100});

    // Sets the resulting size, not an addition to the stretched width: the strip becomes 400 wide
    // around 540, from 340 to 740, and Half takes its right half.
    game.Find<RectTransform>("**/Strip")->SetSize({400, 100});
    game.RunFrames();
    ExpectRect("Half", {540, 0}, {740, 100});
}

TEST_F(InterfaceTest, MovingTheObjectMovesTheAnchoredPosition) {
    AddCanvas(R"({"name": "Coin", "components": {"RectTransform": {"anchor": "Top", "at": [0, -100]}}})");

    game.Object("**/Coin").SetPosition({500, 1000, 0});
    game.RunFrames();

    EXPECT_EQ(game.Object("**/Coin").Position(), Vec3(500, 1000, 0));
    // The anchor lies at (540, 1920), so x is 500 - 540 and y is 1000 - 1920.
    EXPECT_EQ(game.Find<RectTransform>("**/Coin")->AnchoredPosition(), Vec2(-40, -920));
}

TEST_F(InterfaceTest, LayoutsArrangeActiveChildren) {
    AddCanvas(R"(
        {"components": {"RectTransform": {"anchor": "BottomLeft", "pivot": 0, "size": [230, 400]},
                        "GridLayout": {"cellSize": [100, 50], "spacing": 10, "padding": 10}},
         "children": [{"components": {"RectTransform": {}}}, {"active": false, "components": {"RectTransform": {}}},
                      {"name": "Second", "components": {"RectTransform": {"anchor": "Fill"}}},
                      {"name": "Third", "components": {"RectTransform": {"pivot": 0}}}]},
        {"components": {"VerticalLayout": {"align": "TopLeft", "spacing": 5}},
         "children": [{"components": {"RectTransform": {"size": 10}, "LayoutElement": {"preferredSize": [0, 100]}}},
                      {"components": {"RectTransform": {"size": 10}, "LayoutElement": {"ignoreLayout": true}}},
                      {"name": "Line", "components": {"RectTransform": {"size": [300, 20]}}}]},
        {"components": {"HorizontalLayout": {}},
         "children": [{"name": "Icon", "components": {"RectTransform": {"size": 100}}},
                      {"name": "Price", "components": {"RectTransform": {}, "Text": {"text": "250"}}}]})");

    // Padding, two cells and the spacing fill the 230 exactly: 10 + 100 + 10 + 100 + 10. The
    // inactive child takes no cell, so Second is in the second column and Third starts the next
    // row; their own anchors and pivots make no difference.
    ExpectRect("Second", {120, 340}, {220, 390});
    ExpectRect("Third", {10, 280}, {110, 330});
    // The first child takes its preferred 100 and the spacing 5, so the line's top is at 1920 -
    // 105 = 1815. The ignored child takes no room.
    ExpectRect("Line", {0, 1795}, {300, 1815});
    // The row is centred on 540 and is 100 plus the text's width wide, so it begins at 540 - 50 -
    // width / 2.
    const float left = 490 - game.Find<Text>()->PreferredSize().x / 2;
    ExpectRect("Icon", {left, 910}, {left + 100, 1010});
}

TEST_F(InterfaceTest, ThePointerIsStoppedByTheTopmostTarget) {
    // The second name is what the point 100 right of the middle should hit. That offset matters
    // for the last two rows: the 500 by 10 button, turned upright, covers x from 535 to 545, and
    // the clip leaves as little of the 900 wide one, so both miss x = 640.
    const std::pair<const char*, const char*> rows[] = {
        {R"("components": {"Image": {}})", "Under"},
        {R"("components": {"Image": {"raycastTarget": true}})", "Over"},
        {R"("components": {"Button": {"enabled": false}})", "Over"},
        {R"("components": {"Slider": {}})", "Under"},
        {R"("components": {"Button": {}, "CanvasGroup": {"alpha": 0}})", "Over"},
        {R"("components": {"Button": {}, "CanvasGroup": {"blocksRaycasts": false}})", "Under"},
        {R"("components": {"Button": {}, "Canvas": {"sortingOrder": -1}})", "Under"},
        {R"("scale": 0, "components": {"Button": {}})", "Under"},
        {R"("rotation": [0, 0, 90], "components": {"Button": {}, "RectTransform": {"size": [500, 10]}})", "Under"},
        {R"("components": {"ClipRect": {}, "RectTransform": {"size": 10}},
            "children": [{"components": {"Button": {}, "RectTransform": {"size": 900}}}])",
         "Under"},
    };
    for (const auto& [over, expected] : rows) {
        // Clears the former row away, so its objects can't be hit in this one.
        game.Restart();
        AddCanvas(std::string(R"({"name": "Under", "components": {"Button": {}}}, {"name": "Over", )") + over + "}");
        EXPECT_EQ(NameAt(kMiddle + Vec2(100, 0)), expected) << over;
    }
}

TEST_F(InterfaceTest, EventsFollowAPressWhereverItGoes) {
    AddCanvas(R"({"name": "Pad", "components": {"EventTrigger": {}, "RectTransform": {"size": 200}}})");
    EventTrigger& pad = *game.Find<EventTrigger>();
    std::string heard;
    const std::pair<Event<>&, const char*> events[] = {
        {pad.onEnter, "enter "}, {pad.onExit, "exit "},       {pad.onDown, "down "}, {pad.onUp, "up "},
        {pad.onClick, "click "}, {pad.onBeginDrag, "begin "}, {pad.onDrag, "drag "}, {pad.onEndDrag, "end "}};
    for (const auto& [event, name] : events) event.Add(&game, [&heard, name = name] { heard += name; });

    game.Tap(kMiddle);
    EXPECT_EQ(std::exchange(heard, ""), "enter down up click ");
    EXPECT_TRUE(Interface::IsPointerOver());

    // The pointer still rests on the pad after the tap, so this press brings no second enter. The
    // pad ends at x = 640 and y = 860; leaving it while pressed starts a drag, and the release
    // outside still reaches the pad but is no click.
    game.Input().Press(kMiddle);
    game.RunFrames();
    game.Input().MoveTo({0, 0});
    game.RunFrames();
    game.Input().Release();
    game.RunFrames();
    EXPECT_EQ(heard, "down exit begin drag up end ");
    EXPECT_FALSE(Interface::IsPointerOver());
}

TEST_F(InterfaceTest, AButtonAnswersOnlyWhileItAndItsGroupsAreInteractable) {
    AddCanvas(R"({"name": "Button", "components": {"Button": {}, "CanvasGroup": {}, "RectTransform": {"size": 10}},
                  "children": [{"components": {"RectTransform": {"at": [200, 0], "size": 50}, "Image": {"raycastTarget": true}}}]})");
    const EventCounter clicks(game.Find<Button>()->onClick);

    // Hits the child image, which lies outside the 10 wide button; the click goes up to the
    // button.
    game.Tap(kMiddle + Vec2(200, 0));
    EXPECT_EQ(clicks.Count(), 1);
    EXPECT_EQ(Interface::TapPoint(game.Object("**/Button")), kMiddle);

    game.Find<Button>()->SetInteractable(false);
    game.Tap(kMiddle);
    game.Find<Button>()->SetInteractable(true);
    // The button itself is interactable again here, so the second tap shows that the group alone
    // can hold the click back. The pointer still counts as over the interface.
    game.Find<CanvasGroup>()->SetInteractable(false);
    game.Tap(kMiddle);
    EXPECT_EQ(clicks.Count(), 1);
    EXPECT_TRUE(Interface::IsPointerOver());
    EXPECT_FALSE(Interface::TapPoint(game.Object("**/Button")));
}

TEST_F(InterfaceTest, AGroupMayKeepItsOwnAlphaInAFadingScreenButNotInAClosedOne) {
    AddCanvas(R"({"name": "Screen", "components": {"CanvasGroup": {"alpha": 0.5}}, "children": [
        {"name": "Faded", "components": {"Image": {}}},
        {"name": "Kept", "components": {"CanvasGroup": {"alpha": 0.75, "ignoreParentAlpha": true}, "Image": {}}}]})");
    CanvasGroup& screen = *game.Object("**/Screen").Get<CanvasGroup>();
    const auto drawn = [&] {
        // The tree is read after a new frame, so that it reflects the setters called just before.
        game.RunFrames();
        std::string names;
        for (const InterfaceTree::Element& element : Use<InterfaceSystem>().Tree().Elements()) {
            if (element.IsDrawn()) names += fmt::format("{} {} ", element.object->Name(), element.alpha);
        }
        return names;
    };

    EXPECT_EQ(drawn(), "Faded 0.5 Kept 0.75 ");
    // At alpha 0 the group that ignores its parent's alpha is still drawn. Once the screen also
    // stops blocking raycasts it counts as closed, and that group goes too.
    screen.SetAlpha(0);
    EXPECT_EQ(drawn(), "Kept 0.75 ");
    screen.SetBlocksRaycasts(false);
    EXPECT_EQ(drawn(), "");
}

TEST_F(InterfaceTest, ASliderFollowsTheFingerWithinItsLimits) {
    AddCanvas(
        R"({"components": {"Slider": {"interactable": true, "maxValue": 10, "handle": "Handle"}, "RectTransform": {"size": 400}},
                  "children": [{"name": "Handle", "components": {"RectTransform": {}}}]})");

    // The slider spans x from 340 to 740, so a press at 640 is 300 / 400 of the way: 7.5 of 10.
    game.Input().Press(kMiddle + Vec2(100, 0));
    game.RunFrames();
    EXPECT_FLOAT_EQ(game.Find<Slider>()->Value(), 7.5f);

    // Far past the right end and well below the slider: the drag goes on, and the value and handle
    // stop at the end.
    game.Input().MoveTo({1080, 0});
    game.RunFrames();
    EXPECT_EQ(game.Find<Slider>()->Value(), 10);
    ExpectRect("Handle", {740, 960}, {740, 960});
}

TEST_F(InterfaceTest, TextBreaksIntoLinesAndDropsOnlyItsOwnTags) {
    // Spaces aren't counted as letters, and a wrap width of 0 means no wrapping. Text that only
    // resembles a tag is kept, such as a colour by name or a tag without its closing bracket,
    // while stray closing tags are dropped. A word wider than the line stays whole. In the last
    // row a valid pair, an invalid byte and a cut-off sequence count as one letter each.
    const struct {
        std::string text;
        float wrapWidth;
        size_t letters, lines;
    } rows[] = {
        {"<color=#f00>a<b>b</b></color>c", 0, 3, 1},
        {"a<b <color=red>", 0, 14, 1},
        {"</color></b><color=#f00", 0, 11, 1},
        {"one\ntwo", 0, 6, 2},
        {"one two six", 2.5f, 9, 3},
        {"unbreakable", 1, 11, 1},
        {"\xC3\xA9\xFF\xE2\x82", 0, 3, 1},
    };
    for (const auto& row : rows) {
        TextLayout layout;
        layout.Arrange(row.text, Font::Default(), row.wrapWidth);
        EXPECT_EQ(layout.Letters().size(), row.letters) << row.text;
        EXPECT_EQ(layout.LineWidths().size(), row.lines) << row.text;
    }
}

/// Which of the screen's quarters are lit: top right, bottom right, bottom left, top left.
std::string LitQuarters(const Bitmap& picture) {
    std::string lit;
    for (const Vec2 offset : {Vec2(200, 200), Vec2(200, -200), Vec2(-200, -200), Vec2(-200, 200)}) {
        // Half brightness is the limit, so white at alpha 0.3 over black counts as dark.
        lit += picture.AtScreenPoint(kMiddle.x + offset.x, kMiddle.y + offset.y).r > 0.5f ? '#' : '.';
    }
    return lit;
}

/// The box around the pixels of that colour, in reference pixels.
Bounds ExtentOf(const Bitmap& picture, Color color) {
    std::optional<Bounds> extent;
    // Looks at one pixel in four each way, so edges are good to about 4 pixels. The colour must
    // match exactly, which leaves out blended edge pixels; a colour that isn't found gives a
    // default Bounds.
    for (float y = 1; y < Screen::kHeight; y += 4) {
        for (float x = 1; x < Screen::kWidth; x += 4) {
            const Vec3 point(x, y, 0);
            if (picture.AtScreenPoint(x, y) == color) extent = extent.value_or(Bounds{point, point}).Including(point);
        }
    }
    return extent.value_or(Bounds());
}

// Ends in a comma, so at least one more child must follow it.
constexpr const char* kBlackBackdrop = R"({"components": {"Image": {"color": "#000"}}},)";

TEST_F(InterfaceTest, FillsAndClipsShowTheRightPart) {
    const std::pair<const char*, const char*> rows[] = {
        {R"({"Image": {"fillAmount": 0.5}})", "..##"},
        {R"({"Image": {"fillAmount": 0.5, "fill": "FromTop"}})", "#..#"},
        {R"({"Image": {"fillAmount": 0.25, "fill": "Clockwise"}})", "#..."},
        {R"({"Image": {"fillAmount": 0.75, "fill": "CounterClockwise"}})", ".###"},
        {R"({"Image": {}, "CanvasGroup": {"alpha": 0.3}})", "...."},
        {R"({"ClipRect": {}, "RectTransform": {"anchor": [0.5, 0, 1, 0.5]}},
            "children": [{"components": {"Image": {}, "RectTransform": {"size": 4000}}}])",
         ".#.."},
    };
    for (const auto& [components, lit] : rows) {
        // Earlier rows stay in the game; the new canvas's black backdrop covers them.
        AddCanvas(kBlackBackdrop + std::string(R"({"components": )") + components + "}");
        EXPECT_EQ(LitQuarters(game.Screenshot()), lit) << components;
    }
}

TEST_F(InterfaceTest, RichTextIsColouredOutlinedAndShrunkToFit) {
    AddCanvas(kBlackBackdrop + std::string(R"({"components": {"RectTransform": {"size": [600, 400]},
        "Text": {"text": "<color=#f00>HHH</color>HHH", "color": "#0f0", "size": 400, "outline": 40, "outlineColor": "#00f"}}})"));
    const Bitmap picture = game.Screenshot();

    const Bounds red = ExtentOf(picture, Color::Red()), green = ExtentOf(picture, Color::Green());
    // The rectangle spans x from 240 to 840, so the six letters, far too wide at size 400, must
    // shrink until they nearly fill it.
    EXPECT_NEAR(red.min.x, 250, 15);
    EXPECT_LT(red.max.x, green.min.x);
    EXPECT_NEAR(green.max.x, 830, 15);
    EXPECT_NEAR(red.Center().y, kMiddle.y, 4);
    EXPECT_GT(ExtentOf(picture, Color::Blue()).max.y, red.max.y + 6);
    EXPECT_LE(game.Window().Draw().drawCalls, 3);
}

TEST_F(InterfaceTest, MoreSpritesThanTheAtlasHoldsAreAllDrawnRight) {
    // Sixteen of these fill the atlas, between the two quarters.
    std::string fillers;
    // Takes more than the sixteen that fill the atlas. They are placed 5000 to the right, off the
    // screen, so they use up room in it without covering the quarters.
    for (const std::string& sprite : Assets::PathsIn("sprites/ui") | std::views::take(24)) {
        fillers += R"({"components": {"RectTransform": {"at": [5000, 0], "size": 1000}, "Image": {"sprite": ")" +
                   sprite + R"("}}},)";
    }
    AddCanvas(
        kBlackBackdrop +
        std::string(
            R"({"components": {"Image": {"sprite": "sprites/ui/circle", "fill": "Clockwise", "fillAmount": 0.25}}},)") +
        fillers +
        R"({"components": {"Image": {"sprite": "sprites/ui/circle", "fill": "CounterClockwise", "fillAmount": 0.25}}})");

    // The first circle gives the top right quarter and the last one the top left, so the sprite
    // must come out right both before and after the atlas overflows.
    EXPECT_EQ(LitQuarters(game.Screenshot()), "#..#");
    EXPECT_GT(game.Window().Draw().drawCalls, 1);
}

TEST_F(InterfaceTest, AModelIsDrawnInItsTurnBetweenImages) {
    AddCanvas(kBlackBackdrop + std::string(R"(
        {"layer": "Preview", "scale": 800, "components": {"MeshRenderer": {"mesh": {"solids": [{"box": [1, 1, 1]}]}}}},
        {"components": {"Image": {"color": "#000", "fillAmount": 0.5}}})"));

    // The model is scaled to 800 and covers all four sample points. It must hide the backdrop
    // before it and be hidden on the left by the half-filled black image after it.
    EXPECT_EQ(LitQuarters(game.Screenshot()), "##..");
}

TEST_F(InterfaceTest, AModelIsDrawnOverTheWorldWithNoImageBeforeIt) {
    game.Add(R"([{"components": {"Camera": {"background": "Color"}}},
        {"position": [-5, -10, 0.12], "components": {"MeshRenderer": {"mesh": {"solids": [{"panel": [10, 20], "color": "#000000"}]}}}}])");
    AddCanvas(
        R"({"layer": "Preview", "scale": 800, "components": {"MeshRenderer": {"mesh": {"solids": [{"box": [1, 1, 1]}]}}}})");

    // The black panel belongs to the world and stands very near in depth, at 0.12, yet it must not
    // cover any of the model.
    EXPECT_EQ(LitQuarters(game.Screenshot()), "####");
}

TEST_F(InterfaceTest, AWorldCanvasIsHiddenByWhatStandsBeforeIt) {
    game.Add(R"([{"components": {"Camera": {"background": "Color"}}},
        {"position": [-5, 0, 5], "components": {"MeshRenderer": {"mesh": {"solids": [{"panel": [10, 20], "color": "#000000"}]}}}},
        {"position": [0, 0, 10], "components": {"Canvas": {"mode": "World"}, "RectTransform": {"size": 8}, "Image": {}}}])");
    game.RunFrames();

    // The panel at depth 5 stands before the canvas at 10 and hides its left half, so a world
    // canvas has to respect the depth of the scene.
    EXPECT_EQ(LitQuarters(game.Screenshot()), "##..");
}

}  // namespace
}  // namespace engine
