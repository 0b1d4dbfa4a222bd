#include "engine/ui/keep_on_screen.h"

#include "engine/render/renderer.h"
#include "engine/ui/interface.h"
#include "engine/ui/interface_system.h"
#include "engine/ui/text.h"
#include "support/test_game.h"

namespace engine {
namespace {

constexpr float kMargin = 20;
constexpr Rect kArea = {{kMargin, kMargin}, {1080 - kMargin, 1920 - kMargin}};

void ExpectWithin(const std::optional<Rect>& rect, const Rect& area) {
    ASSERT_TRUE(rect);
    EXPECT_GE(rect->min.x, area.min.x - 0.5f);
    EXPECT_GE(rect->min.y, area.min.y - 0.5f);
    EXPECT_LE(rect->max.x, area.max.x + 0.5f);
    EXPECT_LE(rect->max.y, area.max.y + 0.5f);
}

/// Whether the interface drew anything at or below the object, on the screen or in the world, in the last frame.
bool IsDrawn(const SceneObject& object) {
    return std::ranges::any_of(Use<InterfaceSystem>().Tree().Elements(), [&](const InterfaceTree::Element& element) {
        return element.IsDrawn() && element.object->IsWithin(object);
    });
}

TEST(KeepOnScreenTest, ARectMovesTheLeastThatBringsItIn) {
    const struct {
        Rect rect;
        Vec2 shift;
    } cases[] = {
        {{{100, 100}, {300, 200}}, {0, 0}},
        {{{-50, 100}, {150, 200}}, {70, 0}},
        {{{900, 1850}, {1100, 1950}}, {-40, -50}},
        {{{-100, 500}, {1200, 600}}, {-10, 0}},  // Wider than the screen: centred on it.
    };
    for (const auto& [rect, shift] : cases) EXPECT_EQ(KeepOnScreen::ShiftInto(rect, kArea), shift);
}

// The bubble hangs on an owner who walks from the middle of the view to its left edge and out of it. While
// its point is on the screen it is moved in whole; once the point has left, it would point at nothing, and
// rather than hang cut by the edge it is hidden until it can be whole again.
TEST(KeepOnScreenTest, ABubbleInTheWorldIsWholeInTheViewOrHidden) {
    TestGame game;
    game.Add(R"([{"components": {"Camera": {"fieldOfView": 60}}},
        {"name": "Owner", "position": [0, 0, 10],
         "children": [{"name": "Bubble", "position": [0, 2, 0], "scale": 0.01,
                       "components": {"Canvas": {"mode": "World"}, "RectTransform": {"size": [200, 100]},
                                      "Image": {}, "KeepOnScreen": {"margins": 20}}}]}])");
    SceneObject& owner = game.Object("Owner");
    SceneObject& bubble = game.Object("Owner/Bubble");
    const struct {
        float x;  // The view is 3.25 m wide on each side there; the bubble is 2 m.
        bool visible;
        float movedRight;  // At least.
    } cases[] = {{0, true, 0}, {-2.9f, true, 0.5f}, {-3.5f, false, 0}, {-5, false, 0}, {0, true, 0}};
    for (const auto& [x, visible, movedRight] : cases) {
        owner.SetPosition({x, 0, 10});
        game.RunFrames();
        EXPECT_EQ(IsDrawn(bubble), visible) << x;
        if (visible) ExpectWithin(KeepOnScreen::ShownRect(bubble), kArea);
        if (movedRight > 0) {
            EXPECT_GT(bubble.LocalPosition().x, movedRight) << x;
            EXPECT_NEAR(bubble.LocalPosition().y, 2, 0.01f) << x;
        } else {
            EXPECT_THAT(bubble.LocalPosition(), IsNear(Vec3(0, 2, 0), 1e-5f)) << x;
        }
    }
}

// A sprite is left out of the picture in the same way, and what enables or disables it meanwhile has its way
// once it can be shown again.
TEST(KeepOnScreenTest, ASpriteThatCantBeWholeIsHiddenWhateverEnablesIt) {
    TestGame game;
    game.Add(R"([{"components": {"Camera": {"fieldOfView": 60}}},
        {"name": "Tag", "position": [-3.5, 2, 10],
         "components": {"SpriteRenderer": {"sprite": "sprites/ui/alert", "pixelsPerUnit": 50},
                        "KeepOnScreen": {"margins": 20}}}])");
    SceneObject& tag = game.Object("Tag");
    const Ref<SpriteRenderer> sprite = tag.Get<SpriteRenderer>();
    game.RunFrames();
    EXPECT_TRUE(sprite->IsHidden());
    sprite->SetEnabled(false);
    sprite->SetEnabled(true);
    game.RunFrames();
    EXPECT_TRUE(sprite->IsHidden());
    tag.SetPosition({0, 2, 10});
    game.RunFrames();
    EXPECT_FALSE(sprite->IsHidden());
    EXPECT_TRUE(sprite->IsActiveAndEnabled());
    tag.Get<KeepOnScreen>()->SetEnabled(false);
    tag.SetPosition({-3.5f, 2, 10});
    game.RunFrames();
    EXPECT_FALSE(sprite->IsHidden()) << "without the keeper it is its own again";
}

// A popup on the screen that comes over a bubble hides it, whichever of the two moved there.
TEST(KeepOnScreenTest, ABubbleUnderAPopupIsHiddenUntilThePopupHasGone) {
    TestGame game;
    game.Add(R"([{"components": {"Camera": {"fieldOfView": 60}}},
        {"name": "Bubble", "position": [0, 0, 10], "scale": 0.01,
         "components": {"Canvas": {"mode": "World"}, "RectTransform": {"size": [200, 100]}, "Image": {},
                        "KeepOnScreen": {"margins": 20}}},
        {"name": "Screen", "components": {"Canvas": {}},
         "children": [{"name": "Popup", "components": {"RectTransform": {"size": [300, 100]}, "Image": {},
                                                       "KeepOnScreen": {"margins": 20}}}]}])");
    SceneObject& bubble = game.Object("Bubble");
    SceneObject& popup = game.Object("**/Popup");
    const struct {
        Vec3 popupAt;
        Vec3 bubbleAt;
        bool bubbleVisible;
    } cases[] = {
        {{540, 1500, 0}, {0, 0, 10}, true},   {{540, 1000, 0}, {0, 0, 10}, false},
        {{540, 1500, 0}, {0, 0, 10}, true},   {{540, 1500, 0}, {0, 2.5f, 10}, false},
        {{900, 300, 0}, {0, 2.5f, 10}, true},
    };
    for (const auto& [popupAt, bubbleAt, bubbleVisible] : cases) {
        popup.SetPosition(popupAt);
        bubble.SetPosition(bubbleAt);
        game.RunFrames();
        EXPECT_EQ(IsDrawn(bubble), bubbleVisible) << popupAt.y << ", " << bubbleAt.y;
        EXPECT_TRUE(IsDrawn(popup));
    }
    popup.Destroy();
    game.RunFrames();
    EXPECT_TRUE(IsDrawn(bubble));
}

// What counts is where each draws: a text takes only a part of its rectangle.
TEST(KeepOnScreenTest, ABubbleUnderTheEmptyPartOfAPopupsRectangleStaysInView) {
    TestGame game;
    game.Add(R"([{"components": {"Camera": {"fieldOfView": 60}}},
        {"name": "Bubble", "position": [0, 0, 10], "scale": 0.01,
         "components": {"Canvas": {"mode": "World"}, "RectTransform": {"size": [200, 100]}, "Image": {},
                        "KeepOnScreen": {"margins": 20}}},
        {"name": "Screen", "components": {"Canvas": {}},
         "children": [{"name": "Popup", "components": {"RectTransform": {"size": [1000, 100]},
                                      "Text": {"text": "WIDE", "size": 60, "align": "Right"}, "KeepOnScreen": {}}}]}])");
    SceneObject& bubble = game.Object("Bubble");
    SceneObject& popup = game.Object("**/Popup");
    game.RunFrames();
    EXPECT_TRUE(IsDrawn(bubble));
    popup.Get<Text>()->SetAlignment(Alignment::Center);
    game.RunFrames();
    EXPECT_FALSE(IsDrawn(bubble));
}

TEST(KeepOnScreenTest, APopupOnTheScreenIsKeptInsideWhileSomethingElseMovesIt) {
    TestGame game;
    game.Add(R"({"components": {"Canvas": {}},
        "children": [{"name": "Popup", "components": {"RectTransform": {"size": [300, 100]}, "KeepOnScreen": {"margins": 20}}}]})");
    SceneObject& popup = game.Object("**/Popup");
    popup.SetPosition({60, 1700, 0});
    Vec3 ownPlace = popup.Position();
    for (int frame = 0; frame < 30; ++frame) {
        game.RunFrames();
        ExpectWithin(KeepOnScreen::ShownRect(popup), kArea);
        ownPlace += Vec3(0, 7, 0);  // Rising, as a tween would move it, to 1910.
        popup.SetPosition(ownPlace);
    }
    game.RunFrames();
    EXPECT_THAT(popup.Position(), IsNear(Vec3(170, 1850, 0), 0.01f));
    popup.SetPosition({540, 960, 0});
    game.RunFrames();
    EXPECT_THAT(popup.Position(), IsNear(Vec3(540, 960, 0), 0.01f));
}

}  // namespace
}  // namespace engine
