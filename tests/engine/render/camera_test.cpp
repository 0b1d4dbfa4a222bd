/*
 * Checks that a camera's projections, rays and frustum planes describe the same view, and that the
 * main camera is found by its tag. The expected points belong to a screen of 1080 by 1920.
 */
#include "engine/render/camera.h"

#include "support/test_game.h"

namespace {

using namespace engine;

TEST(CameraTest, ScreenPointsRaysAndFrustumAgree) {
    TestGame game;
    game.Add(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "components": {"Camera": {"fieldOfView": 90}}})");
    const Ref<Camera> camera = game.Find<Camera>();

    EXPECT_THAT(camera->WorldToScreenPoint({11, 2, 3}), IsNear(Vec3(540, 960, 10), 0.01f));
    // With a field of view of 90 the view is 10 high each way at 10 ahead, and 10 * 1080 / 1920 =
    // 5.625 wide each way. Turned to look along x, the camera has its right towards -z.
    EXPECT_THAT(camera->WorldToScreenPoint({11, 12, 3 - 5.625f}), IsNear(Vec3(1080, 1920, 10), 0.01f));
    EXPECT_LT(camera->WorldToScreenPoint({-5, 2, 3}).z, 0);
    EXPECT_THAT(camera->WorldToScreenPoint(camera->ScreenPointToRay({100, 1500}).PointAt(7)).XY(),
                IsNear(Vec2(100, 1500), 0.1f));

    // Each point is just outside one plane and inside the other five, in the order of the planes:
    // left, right, bottom, top, near, far.
    const Vec3 beyondEachSide[] = {{-5, 960, 10},   {1085, 960, 10},   {540, -5, 10},
                                   {540, 1925, 10}, {540, 960, 0.05f}, {540, 960, 305}};
    const Camera::Frustum frustum = camera->FrustumPlanes();
    for (size_t point = 0; point < frustum.size(); ++point) {
        for (size_t side = 0; side < frustum.size(); ++side)
            EXPECT_EQ(frustum[side].DistanceTo(camera->ScreenToWorldPoint(beyondEachSide[point])) < 0, side == point);
    }
}

// Its object comes before the cameras in the scene, so Main has to know them before the first Wake
// runs.
struct CameraSeeker : Component {
    void Wake() override { found = Camera::Main(); }
    Ref<Camera> found;
};

TEST(CameraTest, TheMainCameraIsKnownFromWakingAndFollowsTheTag) {
    TestGame game({.types = [](TypeRegistry& types) { types.Add<CameraSeeker>(); }});
    game.Add(R"([{"components": {"CameraSeeker": {}}}, {"name": "Other", "components": {"Camera": {}}},
                 {"name": "Eye", "tag": "MainCamera", "components": {"Camera": {}}}])");
    EXPECT_EQ(game.Find<CameraSeeker>()->found, game.Find<Camera>("Eye"));

    game.Find<Camera>("Eye")->SetEnabled(false);
    // Other is still enabled, but without the tag it doesn't stand in.
    EXPECT_FALSE(Camera::Main());
    game.Object("Other").SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), game.Find<Camera>("Other"));
}

}  // namespace
