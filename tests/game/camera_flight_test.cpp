#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "playtest/playtest.h"
#include "support/test_game.h"

namespace {

using namespace engine;

constexpr int kCampaignLevels = 15;
constexpr int kFirstLevelScene = 2;  // After the splash and the intro.
constexpr float kNearby = 1;         // Metres from the hero's bounds at which his surface is looked at.

Vec3 ClosestPointOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vec3 bp = p - b;
    const float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denominator = 1 / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

/// How far a point is from the nearest surface that a renderer draws, and whether it lies behind that surface.
struct Clearance {
    float metres = std::numeric_limits<float>::infinity();
    bool inside = false;
};

void Measure(const MeshRenderer& renderer, Vec3 point, Clearance& clearance) {
    const MeshData& data = renderer.SharedMesh()->Data();
    const std::span<const Mat4> skin = renderer.Skin();
    const Mat4 world = renderer.Object().WorldMatrix();
    const auto place = [&](const MeshVertex& vertex) {
        return (skin.empty() ? world : skin[vertex.bone]).TransformPoint(vertex.position);
    };
    const auto turn = [&](const MeshVertex& vertex) {
        return (skin.empty() ? world : skin[vertex.bone]).TransformVector(vertex.Normal());
    };
    for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        const MeshVertex& a = data.vertices[data.indices[i]];
        const MeshVertex& b = data.vertices[data.indices[i + 1]];
        const MeshVertex& c = data.vertices[data.indices[i + 2]];
        const Vec3 nearest = ClosestPointOnTriangle(point, place(a), place(b), place(c));
        const float metres = Distance(nearest, point);
        if (metres >= clearance.metres) continue;
        clearance = {metres, Dot(turn(a) + turn(b) + turn(c), point - nearest) < 0};
    }
}

Clearance ClearanceOf(const SceneObject& figure, Vec3 point) {
    Clearance clearance;
    for (const Ref<MeshRenderer>& renderer : figure.GetAllInChildren<MeshRenderer>()) {
        if (renderer->IsActiveAndEnabled() && renderer->SharedMesh()) Measure(*renderer, point, clearance);
    }
    return clearance;
}

/// The farthest that the near plane of a camera reaches from it.
float NearPlaneReach(const Camera& camera) {
    const float slope = std::tan(camera.FieldOfView() * kRadiansPerDegree / 2);
    return camera.NearClip() * std::sqrt(1 + slope * slope * (1 + Camera::Aspect() * Camera::Aspect()));
}

class CameraFlightTest : public testing::TestWithParam<int> {};

// On each flight between his back and his eyes the hero's body must give way to his arms before the camera
// reaches it, and must come back only once the camera has left it, or the player sees the inside of his head.
TEST_P(CameraFlightTest, TheNearPlaneNeverReachesTheHerosSurface) {
    TestGame game({.framesPerSecond = 30});
    int framesNearby = 0;
    Playtest::Plan plan{.firstScene = Scenes::NameAt(kFirstLevelScene + GetParam())};
    plan.afterFrame = [&] {
        const Ref<SceneObject> hero = FindObject("Level/Player/Hero");
        const Ref<Camera> camera = Camera::Showing();
        // The level's first frame, from his own eyes, is drawn under the cover of the loading screen.
        if (!hero || !hero->IsActive() || !camera || camera->Object().IsWithin(*hero->Parent())) return;
        std::optional<Bounds> bounds;
        for (const Ref<Renderer>& renderer : hero->GetAllInChildren<Renderer>()) {
            if (renderer->IsActiveAndEnabled())
                bounds = renderer->WorldBounds().Including(bounds.value_or(renderer->WorldBounds()));
        }
        const Vec3 eye = camera->Object().Position();
        if (!bounds || Distance(bounds->ClosestPoint(eye), eye) > kNearby) return;
        ++framesNearby;
        const Clearance clearance = ClearanceOf(*hero, eye);
        EXPECT_FALSE(clearance.inside) << "at " << Time::Now() << " s";
        EXPECT_GT(clearance.metres, NearPlaneReach(*camera)) << "at " << Time::Now() << " s";
    };
    const Playtest::Report report = Playtest(game, plan).Run();
    EXPECT_EQ(report.failure, "");
    EXPECT_EQ(report.levelsWon, 1);
    EXPECT_GT(framesNearby, 0);
}

// Between spots the camera rides behind the hero and swings out and in beside him: past walls and stalls.
TEST_P(CameraFlightTest, TheNearPlaneNeverReachesTheSceneryOnTheRide) {
    TestGame game({.framesPerSecond = 30});
    Playtest::Plan plan{.firstScene = Scenes::NameAt(kFirstLevelScene + GetParam())};
    plan.afterFrame = [&] {
        const Ref<Camera> camera = Camera::Showing();
        if (!camera || camera->Object().Name() != "TPV_Camera") return;
        const Vec3 eye = camera->Object().Position();
        const float reach = NearPlaneReach(*camera);
        for (const Ref<MeshRenderer>& renderer : FindAllInScene<MeshRenderer>()) {
            if (!renderer->Object().IsStatic() || !renderer->IsActiveAndEnabled() || !renderer->SharedMesh()) continue;
            const Bounds bounds = renderer->WorldBounds();
            if (Distance(bounds.ClosestPoint(eye), eye) > reach) continue;
            Clearance clearance;
            Measure(*renderer, eye, clearance);
            const Vec3 place = renderer->Object().Position();
            EXPECT_GT(clearance.metres, reach) << renderer->Object().Name() << " at (" << place.x << ", " << place.y
                                               << ", " << place.z << "), " << Time::Now() << " s into the level";
        }
    };
    EXPECT_EQ(Playtest(game, plan).Run().failure, "");
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, CameraFlightTest, testing::Range(0, kCampaignLevels));

}  // namespace
