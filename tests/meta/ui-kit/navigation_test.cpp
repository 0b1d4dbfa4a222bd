/*
 * Checks screens that open and close through timed transitions, flows that chain or swap such
 * screens, and overlays that move a scene camera. The fixture owns the game and builds a closed
 * screen on request. Tests then let game time pass and look at alpha, raycasts, events and
 * positions, since opening and closing take effect over time.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "meta/ui-kit/flows.h"
#include "meta/ui-kit/overlay_navigation.h"
#include "support/test_game.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using Navigation_Flow::Scripts::Navigation;

struct NavigationTest : testing::Test {
    // Builds a closed screen that uses the same three transitions both ways. Type is "Join" or
    // "Append" and decides how they combine: the times in are 0.3, 0.5 and 0.2, so joined they
    // take 0.5 s and appended 1.0 s.
    Navigation& AddScreen(const std::string& type) {
        const std::string transitions = R"([
            {"type": "FadeTransition", "TransitionInDuration": 0.3, "TransitionOutDuration": 0.25},
            {"type": "ScaleTransition", "TransitionInDuration": 0.5},
            {"type": "TranslateTransition", "TransitionInDuration": 0.2, "_transitionOutPosition": [0, -300]}])";
        game.Add(R"({"name": "Screen", "components": {"Navigation": {"_initialState": "Closed", "_navigationType": ")" +
                 type + R"(", "_transitionsIn": )" + transitions + R"(, "_transitionsOut": )" + transitions + "}}}");
        game.RunFrames();
        return *game.Find<Navigation>();
    }
    // Open means fully opaque, so a screen still fading counts as not open. Each call also checks
    // that the group blocks raycasts exactly while some of it is visible.
    static bool IsOpen(const std::string& name) {
        const engine::CanvasGroup& group = *TestGame::Find<engine::CanvasGroup>(name);
        EXPECT_EQ(group.Alpha() > 0, group.BlocksRaycasts()) << name;
        return group.Alpha() == 1;
    }

    TestGame game;
};

TEST_F(NavigationTest, OpeningTakesTheLongestTransitionJoinedAndTheirSumAppended) {
    for (const auto& [type, seconds] : {std::pair("Join", 0.5f), std::pair("Append", 1.0f)}) {
        game.Restart();
        Navigation& screen = AddScreen(type);
        const EventCounter opened(screen.onOpened), closed(screen.onClosed);
        EXPECT_FALSE(IsOpen("Screen"));
        // A closed screen already waits at the out position of its translate transition.
        EXPECT_EQ(game.Find<engine::RectTransform>()->AnchoredPosition(), Vec2(0, -300));

        screen.Open();
        // Looks just before and just after the expected end: 0.05 s early there is no event yet,
        // and 0.1 s late there is exactly one.
        game.RunSeconds(seconds - 0.05f);
        EXPECT_EQ(opened.Count(), 0) << type;
        game.RunSeconds(0.15f);
        EXPECT_EQ(opened.Count(), 1) << type;
        EXPECT_TRUE(IsOpen("Screen"));
        EXPECT_EQ(screen.Object().LocalScale(), Vec3::One());
        EXPECT_EQ(game.Find<engine::RectTransform>()->AnchoredPosition(), Vec2());

        screen.Close();
        game.RunSeconds(0.5f);
        EXPECT_EQ(closed.Count(), 1) << type;
        EXPECT_FALSE(IsOpen("Screen"));
    }
}

TEST_F(NavigationTest, AScreenClosedWhileFadingInDoesNotStayInThePointersWay) {
    Navigation& screen = AddScreen("Join");

    screen.Open();
    // 0.15 s is halfway through the fade in, so Close meets a screen that is partly visible and
    // has to take over from there.
    game.RunSeconds(0.15f);
    screen.Close();
    game.RunSeconds(1);

    EXPECT_FALSE(IsOpen("Screen"));
}

TEST_F(NavigationTest, FlowsChainAndSwapScreens) {
    game.Add(R"([
        {"name": "Flow", "components": {"Flow": {"_screenSequence": ["/A", "/B"]},
                                        "OnceFlow": {"_toOpenNavigation": ["/A"], "_toCloseNavigation": ["/C"]}}},
        {"name": "A", "template": "ui/screen", "components": {"Screen": {}, "NavigationProcess": {}}},
        {"name": "B", "template": "ui/screen", "components": {"Screen": {}, "NavigationProcess": {}}},
        {"name": "C", "template": "ui/screen"}])");
    // Waits half a second before looking, because IsOpen accepts only a finished fade.
    const auto openOnes = [&] {
        game.RunSeconds(0.5f);
        std::string names;
        for (const char* name : {"A", "B", "C"}) names += IsOpen(name) ? name : "";
        return names;
    };

    EXPECT_EQ(openOnes(), "A");
    // Closing a screen of the sequence makes the flow open the next one, and after the last one
    // nothing follows.
    game.Find<Navigation>("A")->Close();
    EXPECT_EQ(openOnes(), "B");
    game.Find<Navigation>("B")->Close();
    EXPECT_EQ(openOnes(), "");

    const auto swap = game.Find<Usable::Navigation_Flow::Scripts::OnceFlow>();
    // Deactivate does the reverse of Activate: it opens C, which Activate closes, and closes A,
    // which Activate opens. B opens along with C here and stays open through the swap back.
    swap->Deactivate();
    EXPECT_EQ(openOnes(), "BC");
    swap->Activate();
    EXPECT_EQ(openOnes(), "AB");
}

TEST_F(NavigationTest, AnOverlayShiftsTheCameraAndPutsItBack) {
    game.Add(R"([
        {"name": "View", "position": [0, 2, 0], "rotation": [0, 90, 0], "components": {"Camera": {}}},
        {"name": "Overlay", "active": false, "components": {"Camera": {"overlay": true}}},
        {"name": "Canvas", "active": false}, {"name": "Shop", "active": false},
        {"components": {"OverlayNavigation": {"_overlayCamera": "/Overlay", "_canvasObject": "/Canvas", "_navigationScreens": [
            {"title": "shop", "objects": ["/Shop"], "cameraSlideOffset": [0, 1, 3], "cameraAngleOffset": [0, 20, 0]}]}}}])");
    engine::SceneObject& view = game.Object("View");

    // The second visit would end somewhere else if the first had not put the camera back
    // completely, and an overlay left in the stack would make its size 2.
    for (int visit = 0; visit < 2; ++visit) {
        game.Find<OverlayNavigation>()->Open("shop");
        game.RunSeconds(0.3f);
        // The slide is taken in the camera's own axes. Turned by 90 degrees its forward is the
        // world's x, so 3 forward and 1 up lead from (0, 2, 0) to (3, 3, 0). The angle simply adds
        // up: 90 + 20 = 110.
        EXPECT_THAT(view.Position(), IsNear(Vec3(3, 3, 0), 0.01f));
        EXPECT_NEAR(view.EulerAngles().y, 110, 0.1f);
        EXPECT_TRUE(game.Object("Shop").IsActive() && game.Object("Overlay").IsActive());
        EXPECT_EQ(view.Get<engine::Camera>()->Stack().size(), 1u);

        game.Find<OverlayNavigation>()->Close("shop");
        game.RunSeconds(0.3f);
        EXPECT_THAT(view.Position(), IsNear(Vec3(0, 2, 0), 0.01f));
        EXPECT_FALSE(game.Object("Shop").IsActive() || game.Object("Overlay").IsActive());
    }
}

TEST_F(NavigationTest, AnOverlayTakesTheFirstEnabledCameraOfTheScene) {
    game.Add(R"([
        {"name": "Off", "components": {"Camera": {"enabled": false}}},
        {"name": "First", "components": {"Camera": {}}},
        {"name": "Above", "components": {"Camera": {"depth": 1}}},
        {"name": "Overlay", "active": false, "components": {"Camera": {"overlay": true}}},
        {"name": "Canvas", "active": false},
        {"components": {"OverlayNavigation": {"_overlayCamera": "/Overlay", "_canvasObject": "/Canvas", "_navigationScreens": [
            {"title": "shop", "cameraSlideOffset": [0, 1, 0]}]}}}])");
    // Off comes first in the scene but is disabled, and Above is enabled but comes later. First
    // alone may move and receive the overlay in its stack.
    game.Find<OverlayNavigation>()->Open("shop");
    game.RunSeconds(0.3f);
    EXPECT_THAT(game.Object("First").Position(), IsNear(Vec3(0, 1, 0), 0.01f));
    EXPECT_EQ(game.Find<engine::Camera>("First")->Stack().size(), 1u);
    EXPECT_THAT(game.Object("Above").Position(), IsNear(Vec3(0, 0, 0), 0.01f));
    EXPECT_THAT(game.Object("Off").Position(), IsNear(Vec3(0, 0, 0), 0.01f));
}

}  // namespace
