#include "engine/render/camera.h"
#include "level/route/player_camera_view.h"
#include "level_fixture.h"
#include "player/control/player.h"

namespace {

using engine::Camera;
using engine::Vec3;

class CameraViewTest : public LevelFixture, public engine::Tracked {
protected:
    engine::Ref<PlayerCameraView> View() { return game.Find<PlayerCameraView>(); }
    bool IsHerosView() { return game.Object("Level/Player/Hero").IsActive(); }

    /// As content binds it.
    engine::Event<>& HandOver() {
        engine::Event<>* found = nullptr;
        engine::TypeOf<PlayerCameraView>().ForEachField(&*View(), [&](const engine::FieldInfo& field, void* value) {
            if (field.name == "onSwitchedToFPV") found = static_cast<engine::Event<>*>(value);
        });
        return *found;
    }
};

// Above a speed of 1.25 the eased flight never passes the share at which it hands over; the landing still must.
TEST_F(CameraViewTest, EachLandingHandsTheViewOverOnceWhateverTheSpeed) {
    for (const float speed : {1.6f, 1.0f}) {
        game.Restart();
        Build(Travel::Route, fmt::format(R"(, "PlayerCameraView._cameraTranslationSpeed": {})", speed));
        const EventCounter handOvers(HandOver());
        StartAndReachFirstSpot();
        game.RunSeconds(1.5f);
        EXPECT_EQ(handOvers.Count(), 1) << speed;
        EXPECT_FALSE(IsHerosView()) << speed;
        EXPECT_EQ(Camera::Showing(), Camera::Main()) << speed;
    }
}

TEST_F(CameraViewTest, AFlightCutShortByTheOtherWayLeavesThatWaysView) {
    Build(Travel::Route, R"(, "PlayerCameraView._cameraTranslationSpeed": 1)");
    StartAndReachFirstSpot();
    game.RunSeconds(1.5f);
    View()->SwitchToTPV();
    game.RunSeconds(0.2f);
    View()->SwitchToFPV();
    game.RunSeconds(1.5f);
    EXPECT_FALSE(IsHerosView());
    EXPECT_EQ(Camera::Showing(), Camera::Main());
}

// The look control takes a finger held on arrival at once, but the gun is seen only through his own eyes.
TEST_F(CameraViewTest, AFingerHeldWhileFlyingInFiresOnlyOnceTheViewIsHisOwn) {
    Build(Travel::Route);
    int shotsUnseen = 0, shots = 0;
    game.Find<Vantor::Player>()->UseItem.AddListener(this, [&] {
        ++shots;
        if (Camera::Showing() != Camera::Main()) ++shotsUnseen;
    });
    director->StartLevel();
    game.RunSeconds(1.5f);
    game.Input().Press({540, 960});
    StartAndReachFirstSpot();
    game.RunSeconds(1.5f);
    EXPECT_EQ(shotsUnseen, 0);
    EXPECT_GT(shots, 0);
}

// The screens before a straight level shift the hero's camera through these offsets too.
TEST_F(CameraViewTest, BeforeAStraightLevelStartsTheHerosCameraFollowsItsOffsets) {
    Build(Travel::Straight);
    game.RunSeconds(1);
    const Vec3 before = Camera::Showing()->Object().Position();
    View()->positionOffset += Vec3(0, 1, 0);
    game.RunSeconds(1);
    EXPECT_THAT(Camera::Showing()->Object().Position(), IsNear(before + Vec3(0, 1, 0), 0.01f));
}

}  // namespace
