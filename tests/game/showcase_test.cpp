/*
 * Plays the Showcase scene through a window: SDL events are pushed onto the queue, the window
 * hands them to the game as its input source, and the tests then look at the scene, the animator,
 * the input state or the captured picture. The fixture turns points of the game into window
 * pixels, so a test can click a button by its path.
 */
#include <SDL2/SDL_events.h>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/particle_system.h"
#include "engine/ui/interface.h"
#include "support/test_game.h"

namespace {

using namespace engine;

/// A game in a window that is too wide for it, played by the window system's own events.
class ShowcaseTest : public testing::Test {
protected:
    // Of the 470 pixels across, 100 on either side are bars, which leaves a picture of 270 by 480.
    static constexpr int kWidth = 470, kHeight = 480, kBarWidth = 100;
    static constexpr float kPixelsPerPoint = kHeight / Screen::kHeight;

    // Takes a point with y going up from the bottom, while SDL counts pixels down from the top
    // left corner. So x is scaled and moved past the left bar, and y is scaled and taken from the
    // height: the point (0, 0) becomes the pixel (100, 480).
    void SendButton(Uint32 type, Vec2 point) {
        SDL_Event event{};
        event.button = {.type = type,
                        .button = SDL_BUTTON_LEFT,
                        .x = kBarWidth + RoundToInt(point.x * kPixelsPerPoint),
                        .y = kHeight - RoundToInt(point.y * kPixelsPerPoint)};
        Send(event);
    }
    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        // Pushing only queues the event, so frames have to run before the game can react to it.
        game.RunFrames(2);
    }
    void Click(std::string_view button) {
        const Vec2 point = Interface::TapPoint(game.Object(button)).value();
        SendButton(SDL_MOUSEBUTTONDOWN, point);
        SendButton(SDL_MOUSEBUTTONUP, point);
    }

    // Declared before the game, so that it exists when the platform callback reads it and is
    // destroyed after the game.
    std::shared_ptr<Window> window = std::make_shared<Window>(Window::Settings{"", kWidth, kHeight, true});
    TestGame game{{.platform = [this](Platform& platform) { platform.Provide<InputSource>(window); }}};
};

TEST_F(ShowcaseTest, ClicksSendTheFigureRoundTheBarrierAndToppleIt) {
    game.OpenScene("Showcase");
    game.RunFrames(2);
    const SceneObject& figure = game.Object("Figure");

    Click("**/Walk");
    game.Find<Animator>("Figure")->CrossFade("Run", 0.3f);
    // The figure walks towards smaller z, so it is past the barrier once its z is below the
    // obstacle's. The distance in x then shows that it went round and not through.
    ASSERT_TRUE(game.RunUntil([&] { return figure.Position().z < game.Object("Obstacle").Position().z; }, 5));
    EXPECT_GT(std::abs(figure.Position().x), 1.3f);
    EXPECT_EQ(game.Find<Animator>("Figure")->CurrentStateName(), "Run");
    const Bitmap walking = window->Capture();
    EXPECT_EQ(walking.width, kWidth - 2 * kBarWidth);

    Click("**/Fall");
    // A head lower than 1 tells that the figure has toppled.
    EXPECT_TRUE(game.RunUntil([&] { return figure.Find("**/Head")->Position().y < 1; }, 4));
    EXPECT_GT(game.Find<ParticleSystem>("Confetti")->ParticleCount(), 0);
    EXPECT_NE(window->Capture().bytes, walking.bytes);
}

TEST_F(ShowcaseTest, LosingTheFocusLiftsTheFinger) {
    // No button-up event follows, so the lost focus alone has to end the hold.
    SendButton(SDL_MOUSEBUTTONDOWN, {200, 400});
    EXPECT_TRUE(Input::IsPointerHeld());
    EXPECT_THAT(Input::PointerPosition(), IsNear(Vec2(200, 400), 1));

    SDL_Event event{};
    event.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST};
    Send(event);
    EXPECT_FALSE(Input::IsPointerHeld());
}

}  // namespace
