#include "engine/ui/keep_on_screen.h"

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

// The bubble hangs on an owner who walks from the middle of the view to its left edge and out of it.
TEST(KeepOnScreenTest, ABubbleInTheWorldStaysInTheViewWhileItsPointIsThere) {
    TestGame game;
    game.Add(R"([{"components": {"Camera": {"fieldOfView": 60}}},
        {"name": "Owner", "position": [0, 0, 10],
         "children": [{"name": "Bubble", "position": [0, 2, 0], "scale": 0.01,
                       "components": {"Canvas": {"mode": "World"}, "RectTransform": {"size": [200, 100]},
                                      "KeepOnScreen": {"margins": 20}}}]}])");
    SceneObject& owner = game.Object("Owner");
    SceneObject& bubble = game.Object("Owner/Bubble");
    game.RunFrames();
    EXPECT_THAT(bubble.LocalPosition(), IsNear(Vec3(0, 2, 0), 1e-5f));

    owner.SetPosition({-2.9f, 0, 10});  // The view is 3.25 m wide on each side there; the bubble is 1 m.
    game.RunFrames();
    ExpectWithin(KeepOnScreen::ShownRect(bubble), kArea);
    EXPECT_GT(bubble.LocalPosition().x, 0.5f);
    EXPECT_NEAR(bubble.LocalPosition().y, 2, 0.01f);

    owner.SetPosition({-5, 0, 10});
    game.RunFrames();
    EXPECT_THAT(bubble.LocalPosition(), IsNear(Vec3(0, 2, 0), 1e-5f)) << "it would point at nothing";

    owner.SetPosition({0, 0, 10});
    game.RunFrames();
    EXPECT_THAT(bubble.LocalPosition(), IsNear(Vec3(0, 2, 0), 1e-5f));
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
