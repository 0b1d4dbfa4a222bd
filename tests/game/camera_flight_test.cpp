#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "foundation/shell/event_manager.h"
#include "level/route/path_follower.h"
#include "level/route/player_camera_view.h"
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

constexpr int kCellsAcross = 54, kCellsDown = 96;  // Of 20 reference pixels each.

/// A point's place in a camera's frame: x right, y up, z ahead.
Vec3 InViewOf(const Camera& camera, Vec3 point) {
    return camera.Object().InverseTransformDirection(point - camera.Object().Position());
}

/// The share of the screen that an object's surfaces cover through a camera, sampled at the middle of each cell
/// of a grid, with what lies before the near plane cut away.
float ShareOfScreen(const Camera& camera, const SceneObject& figure) {
    std::vector<bool> covered(kCellsAcross * kCellsDown);
    const float slope = std::tan(camera.FieldOfView() * kRadiansPerDegree / 2);
    const Vec2 half(slope * Camera::Aspect(), slope);
    const auto cell = [&](Vec3 local) {
        return Vec2((local.x / (local.z * half.x) + 1) * kCellsAcross / 2,
                    (local.y / (local.z * half.y) + 1) * kCellsDown / 2);
    };
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const auto fill = [&](Vec2 a, Vec2 b, Vec2 c) {
        const float area = cross(b - a, c - a);
        if (area == 0) return;
        const int left = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int right = std::min(kCellsAcross - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int bottom = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int top = std::min(kCellsDown - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = bottom; y <= top; ++y) {
            for (int x = left; x <= right; ++x) {
                const Vec2 p(x + 0.5f, y + 0.5f);
                const float u = cross(b - a, p - a) / area, v = cross(c - b, p - b) / area,
                            w = cross(a - c, p - c) / area;
                if (u >= 0 && v >= 0 && w >= 0) covered[y * kCellsAcross + x] = true;
            }
        }
    };
    for (const Ref<MeshRenderer>& renderer : figure.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsActiveAndEnabled() || !renderer->SharedMesh() ||
            !camera.CullingMask().Contains(renderer->Object().Layer()))
            continue;
        const MeshData& data = renderer->SharedMesh()->Data();
        const std::span<const Mat4> skin = renderer->Skin();
        const Mat4 world = renderer->Object().WorldMatrix();
        const auto place = [&](const MeshVertex& vertex) {
            return InViewOf(camera, (skin.empty() ? world : skin[vertex.bone]).TransformPoint(vertex.position));
        };
        for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
            const std::array<Vec3, 3> corners = {place(data.vertices[data.indices[i]]),
                                                 place(data.vertices[data.indices[i + 1]]),
                                                 place(data.vertices[data.indices[i + 2]])};
            // What is left of the triangle beyond the near plane: at most four corners.
            std::vector<Vec2> kept;
            for (size_t j = 0; j < 3; ++j) {
                const Vec3 from = corners[j], to = corners[(j + 1) % 3];
                const bool fromKept = from.z >= camera.NearClip(), toKept = to.z >= camera.NearClip();
                if (fromKept) kept.push_back(cell(from));
                if (fromKept != toKept)
                    kept.push_back(cell(Lerp(from, to, (camera.NearClip() - from.z) / (to.z - from.z))));
            }
            for (size_t j = 2; j < kept.size(); ++j) fill(kept[0], kept[j - 1], kept[j]);
        }
    }
    return static_cast<float>(std::ranges::count(covered, true)) / std::ssize(covered);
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
        if (!hero || !camera || camera->Object().IsWithin(*hero->Parent())) return;
        // Where he stands, shown or not: the flights must be seen to pass him.
        std::optional<Bounds> bounds;
        for (const Ref<Renderer>& renderer : hero->GetAllInChildren<Renderer>(Inactive::Include)) {
            if (renderer->IsEnabled())
                bounds = renderer->WorldBounds().Including(bounds.value_or(renderer->WorldBounds()));
        }
        const Vec3 eye = camera->Object().Position();
        if (!bounds || Distance(bounds->ClosestPoint(eye), eye) > kNearby) return;
        ++framesNearby;
        if (!hero->IsActive()) return;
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

// Flying in, the camera nears his back before it reaches his eyes, and flying out it leaves from inside his head:
// on neither way may his body loom larger than the riding camera shows it.
TEST_P(CameraFlightTest, InFlightTheHerosBodyFillsNoMoreOfTheScreenThanOnTheRide) {
    TestGame game({.framesPerSecond = 30});
    bool rides = false;  // A straight level flies only before it starts, from its screens, which show him off.
    float mostOnTheRide = 0, mostInFlight = 0, when = 0;
    const EventCounter starts(EventManager::onLevelStarted);
    Playtest::Plan plan{.firstScene = Scenes::NameAt(kFirstLevelScene + GetParam())};
    plan.afterFrame = [&] {
        const Ref<SceneObject> hero = FindObject("Level/Player/Hero");
        const Ref<PlayerCameraView> view = FindInScene<PlayerCameraView>();
        const Ref<Camera> camera = Camera::Showing();
        if (!hero || !view || !camera || camera->Object().Name() != "TPV_Camera" || starts.Count() == 0) return;
        rides = rides || FindInScene<PathFollower>();
        const float share = hero->IsActive() ? ShareOfScreen(*camera, *hero) : 0;
        if (!view->IsFlying()) {
            mostOnTheRide = std::max(mostOnTheRide, share);
        } else if (share > mostInFlight) {
            mostInFlight = share;
            when = static_cast<float>(Time::Now());
        }
    };
    EXPECT_EQ(Playtest(game, plan).Run().failure, "");
    EXPECT_TRUE(mostOnTheRide > 0 || !rides);
    EXPECT_LE(mostInFlight, mostOnTheRide) << "at " << when << " s";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, CameraFlightTest, testing::Range(0, kCampaignLevels));

}  // namespace
