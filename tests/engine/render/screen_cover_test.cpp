#include "engine/render/screen_cover.h"

#include "engine/render/projection.h"
#include "support/test_game.h"

namespace {

using namespace engine;

TEST(ScreenCoverTest, TwoTrianglesThatShareAnEdgeMakeAQuadWhenFlatAndConvex) {
    const Vec3 a{0, 0, 0}, b{1, 0, 0}, c{1, 0, 1}, d{0, 0, 1};
    const struct {
        const char* name;
        std::array<Vec3, 6> corners;
        bool isQuad;
    } cases[] = {
        {"a square", {a, b, c, c, d, a}, true},
        {"the other diagonal", {b, c, d, d, a, b}, true},
        {"one turned over", {a, b, c, a, d, c}, false},
        {"a kite", {a, b, c, a, c, Vec3{-1, 0, 2}}, true},
        {"a dart", {a, b, c, a, c, Vec3{2, 0, 2}}, false},
        {"bent", {a, b, c, c, Vec3{0, 0.5f, 1}, a}, false},
        {"concave", {a, b, c, c, Vec3{0.8f, 0, 0.2f}, a}, false},
        {"no shared edge", {a, b, c, d, Vec3{5, 0, 5}, Vec3{6, 0, 5}}, false},
    };
    for (const auto& [name, corners, isQuad] : cases) {
        const std::optional<Quad> quad = QuadOf(corners);
        EXPECT_EQ(quad.has_value(), isQuad) << name;
        if (!quad || !isQuad) continue;
        // Round it the way its triangles wind, every corner of both.
        for (const Vec3 corner : corners) EXPECT_NE(std::ranges::find(*quad, corner), quad->end()) << name;
        EXPECT_GT(Dot(Cross((*quad)[1] - (*quad)[0], (*quad)[2] - (*quad)[1]), Cross(b - a, c - b)), 0) << name;
    }
}

TEST(ScreenCoverTest, AWideFloorHidesTheRowsBelowTheHorizonWhereItFacesTheEye) {
    // A floor 2 m below an eye that looks along +z, which faces up when its triangles wind clockwise from above.
    const Vec2 screen(54, 96);
    const Mat4 projection = Perspective(60, screen.x / screen.y, 0.1f, 1000);
    const auto floorAt = [](float height, float far) {
        return Quad{Vec3{-500, height, -10}, Vec3{-500, height, far}, Vec3{500, height, far}, Vec3{500, height, -10}};
    };
    const Mat4 ahead;
    const Rows below = RowsCovered(floorAt(-2, 500), projection * ahead, screen, false, 1);
    EXPECT_EQ(below.first, 0);
    EXPECT_GT(below.end, 40);
    EXPECT_LT(below.end, 48);  // The horizon is at 48, and the floor's far edge just below it.

    EXPECT_EQ(RowsCovered(floorAt(-2, 500), projection * ahead, screen, true, 1).Count(), 0) << "culled";
    EXPECT_EQ(RowsCovered(floorAt(2, 500), projection * ahead, screen, false, 1).Count(), 0) << "seen from below";
    EXPECT_EQ(RowsCovered(floorAt(-2, 3), projection * ahead, screen, false, 1).Count(), 0) << "too short";

    // Only as far as the depth given: the rest of it might lie as deep as what is drawn behind it.
    const Rows near = RowsCovered(floorAt(-2, 500), projection * ahead, screen, false, 0.995f);
    EXPECT_EQ(near.first, 0);
    EXPECT_GT(near.end, 30);
    EXPECT_LT(near.end, below.end);
}

}  // namespace
