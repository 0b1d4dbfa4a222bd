/*
 * Draws small scenes and judges them by the colours of single pixels, by whole pictures compared
 * byte for byte, and by the triangles and draw calls spent. A test adds objects as JSON, then asks
 * for the colour at a world point, which the fixture's camera projects to the screen. That camera
 * must be the one whose view is shown, so tests that bring their own switch the first off and take
 * its place. Several tests compare a cheap way of drawing with a plain one, or check that leaving
 * things out can't be seen.
 */
#include <fstream>

#include "engine/platform/file_system.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/gizmos.h"
#include "engine/render/renderer.h"
#include "support/test_game.h"

namespace {

using namespace engine;

constexpr Color kRed = Color::Red(), kGreen = Color::Green(), kBlue = Color::Blue(), kBlack = Color::Black();

// Near enough is less than 0.06 apart in RGB, about 15 steps of 255 in one channel. Alpha isn't
// compared.
MATCHER_P(Looks, expected, "looks like #" + expected.ToHex()) {
    *result_listener << "is #" << arg.ToHex();
    return Distance(Vec3(arg.r, arg.g, arg.b), Vec3(expected.r, expected.g, expected.b)) < 0.06f;
}

/// A camera at the origin, on black, in light that shows colours as they are.
class DrawingTest : public testing::Test {
protected:
    DrawingTest() {
        game.Add(R"({"name": "Eye", "components": {"Camera": {"background": "Color"},
                     "Environment": {"ambientMode": "Flat", "ambientSky": "#fff"}}})");
        camera = game.Find<Camera>();
    }

    /// `more` holds further keys of its object, each with a comma before it.
    MeshRenderer& AddWall(const std::string& color, float z, const std::string& more = "",
                          const std::string& material = "{}") {
        game.Add(fmt::format(R"({{"position": [0, 0, {}], "components": {{"MeshRenderer": {{"materials": [{}],
            "mesh": {{"solids": [{{"panel": 2, "color": "{}"}}]}}}}}} {}}})",
                             z, material, color, more));
        // Relies on the new wall being the last root of the scene.
        return *Scenes::Roots().back()->Get<MeshRenderer>();
    }

    // Takes a new picture on every call, so it shows changes made since the last one without a
    // frame being run.
    Color At(Vec3 worldPoint) {
        const Vec3 point = camera->WorldToScreenPoint(worldPoint);
        return game.Screenshot().AtScreenPoint(point.x, point.y);
    }
    // One metre along world z, which is the middle of the screen while the camera stands at the
    // origin and looks forward.
    Color Centre() { return At(Vec3::Forward()); }

    TestGame game{{.windowSize = {108, 192}}};
    Ref<Camera> camera;
};

TEST_F(DrawingTest, MasksDepthsAndOverlaysDecideWhatIsOnTop) {
    // Red, green and blue stand one behind the other, each on its own layer, so a mask that drops
    // the nearest shows the next.
    AddWall("#f00", 5, R"(, "layer": 1)");
    AddWall("#0f0", 7, R"(, "layer": 2, "static": true)");
    AddWall("#00f", 9, R"(, "layer": 4)");
    game.Add(R"([{"name": "Green", "components": {"Camera": {"overlay": true, "cullingMask": [2]}}},
                 {"name": "Blue", "components": {"Camera": {"overlay": true, "cullingMask": [4]}}}])");
    const Ref<Camera> green = game.Find<Camera>("Green"), blue = game.Find<Camera>("Blue");
    EXPECT_THAT(Centre(), Looks(kRed));
    camera->SetCullingMask(LayerMask::Of(2) | LayerMask::Of(4));
    EXPECT_THAT(Centre(), Looks(kGreen));
    camera->SetCullingMask(LayerMask::Of(1));

    // Stacked cameras draw in list order and over what is there, whatever its distance: blue is
    // the farthest wall and still comes out on top.
    camera->Stack() = {green, blue};
    EXPECT_THAT(Centre(), Looks(kBlue));
    // The red wall reaches 1 from its middle. Seen from the eye, the green and blue ones cover
    // only 5/7 and 5/9 of that, so at 0.9 the first camera's picture must show through.
    EXPECT_THAT(At({0.9f, 0.9f, 5}), Looks(kRed));
    camera->Stack() = {blue, green};
    EXPECT_THAT(Centre(), Looks(kGreen));
    green->SetEnabled(false);
    EXPECT_THAT(Centre(), Looks(kBlue));

    // It draws no objects but clears the screen to its background. With depth -1 it comes before
    // the others and is painted over; with depth 1 it comes last and leaves only black.
    game.Add(R"({"name": "Blind", "components": {"Camera": {"depth": -1, "cullingMask": [], "background": "Color"}}})");
    EXPECT_THAT(Centre(), Looks(kBlue));
    game.Find<Camera>("Blind")->SetDepth(1);
    EXPECT_THAT(Centre(), Looks(kBlack));
}

TEST_F(DrawingTest, SceneryIsMergedCulledAndStillCanBeHidden) {
    for (int i = 0; i < 20; ++i) AddWall("#00f", 6, R"(, "static": true)");
    AddWall("#00f", -40, R"(, "static": true)");
    AddWall("#00f", -5);
    MeshRenderer& mirrored = AddWall("#f00", 5, R"(, "static": true, "scale": [-1, 1, 1])");
    // With the lists emptied, nothing in their materials keeps the walls apart, so they can share
    // a draw call.
    for (const auto& renderer : FindAllInScene<MeshRenderer>()) renderer->SetSharedMaterials({});

    const DrawStats stats = game.Window().Draw();
    EXPECT_EQ(stats.drawCalls, 1);
    // Twenty blue walls and the red one, with two triangles each. The two behind the eye are left
    // out, whether static or not. The mirrored wall has its winding reversed by the scale of -1
    // and must still face the eye.
    EXPECT_EQ(stats.triangles, 42);
    EXPECT_THAT(Centre(), Looks(kRed));
    mirrored.Object().Destroy();
    // After a frame the red wall must be gone from the merged scenery, and the blue ones behind it
    // must remain.
    game.RunFrames();
    EXPECT_THAT(Centre(), Looks(kBlue));
}

TEST_F(DrawingTest, ABackdropIsDrawnOnlyWhereTheViewLooks) {
    // Sixteen red pillars around the eye, a green one straight behind, and a floor that reaches all around.
    game.Add(R"({"name": "Sky", "components": {"Camera": {"background": "Sky"}, "Environment": {"backdrop": {"solids": [
        {"box": [40, 200, 40], "at": [0, 0, 500], "around": 16, "color": "#f00", "glow": 1},
        {"box": [60, 220, 60], "at": [0, 0, -480], "color": "#0f0", "glow": 1},
        {"cylinder": [900, 2], "at": [0, -60, 0], "color": "#00f", "glow": 1, "sides": 12}]}}}})");
    // Only one camera may draw here, and At projects through the member, so that has to follow.
    camera->Object().SetActive(false);
    camera = game.Find<Camera>("Sky");
    // The floor has 12 sides of two triangles and two caps of ten. A third of the total is 82 in
    // whole numbers.
    constexpr int kAllTriangles = 248;  // Seventeen boxes of 12, and the floor of 44.

    const DrawStats ahead = game.Window().Draw();
    EXPECT_LT(ahead.triangles, kAllTriangles / 3);
    EXPECT_THAT(Centre(), Looks(kRed));
    // One of the sixteen red pillars stands behind the eye too; the green one is nearer and
    // larger, and hides it.
    camera->Object().SetRotation(Quat::Euler({0, 180, 0}));
    EXPECT_THAT(Centre(), Looks(kGreen));
    camera->Object().SetRotation(Quat::Euler({90, 0, 0}));
    EXPECT_THAT(Centre(), Looks(kBlue));
    EXPECT_LT(game.Window().Draw().triangles, kAllTriangles / 3);
}

TEST_F(DrawingTest, TheSkyAndBackdropShowWhereverASeaOfTwoTrianglesLeavesThemRoom) {
    // Hills on the horizon all round, and a sea below the eye that ends 50 m ahead, in two triangles or in four.
    game.Add(R"({"name": "Sky", "components": {"Camera": {"background": "Sky"}, "Environment": {"backdrop": {"solids": [
        {"box": [300, 200, 40], "at": [0, 0, 500], "around": 8, "color": "#f00", "glow": 1}]}}}})");
    camera->Object().SetActive(false);
    camera = game.Find<Camera>("Sky");
    // Puts a sea into the scene for one picture only. A frame runs after Destroy, so that the next
    // sea doesn't lie over this one. The text in cells goes among the keys of the panel and begins
    // with a comma.
    const auto pictureWith = [&](const std::string& cells, Vec3 eye, Vec3 turn) {
        game.Add(R"({"name": "Sea", "static": true, "position": [0, -2, 0], "components": {"MeshRenderer": {"mesh":
            {"solids": [{"panel": [900, 100], "axis": "y", "color": "#00f", "glow": 1)" +
                 cells + "}]}}}}");
        camera->Object().SetPosition(eye);
        camera->Object().SetRotation(Quat::Euler(turn));
        const Bitmap picture = game.Screenshot();
        game.Object("Sea").Destroy();
        game.RunFrames();
        return picture;
    };
    // In the last case the eye is under the sea, which shows only from above: its first point
    // looks down, away from the sea, and its second looks up through it.
    const struct {
        const char* name;
        Vec3 eye, turn;
        Vec3 sea, sky;  ///< Points where each shows, or the sea doesn't.
    } cases[] = {
        {"ahead", {}, {}, {0, -2, 5}, {0, 300, 500}},
        {"upside down", {}, {0, 0, 180}, {0, -2, 5}, {0, 300, 500}},
        {"looking down", {}, {20, 0, 0}, {0, -2, 3}, {0, 50, 500}},
        {"from below", {0, -5, 0}, {-10, 0, 0}, {0, -300, 500}, {0, 300, 500}},
    };
    for (const auto& [name, eye, turn, sea, sky] : cases) {
        const Bitmap two = pictureWith("", eye, turn);
        // Splitting the panel changes the triangles but not the surface, so the pictures must
        // match in every byte.
        EXPECT_EQ(two.bytes, pictureWith(R"(, "cells": [2, 1])", eye, turn).bytes) << name;
        camera->Object().SetPosition(eye);
        camera->Object().SetRotation(Quat::Euler(turn));
        const Vec3 seaPoint = camera->WorldToScreenPoint(sea), skyPoint = camera->WorldToScreenPoint(sky);
        const Color seaColor = two.AtScreenPoint(seaPoint.x, seaPoint.y);
        const Color skyColor = two.AtScreenPoint(skyPoint.x, skyPoint.y);
        // A height of -2 marks the points that lie on the sea; the case from below uses another
        // and so expects no blue.
        EXPECT_EQ(seaColor == kBlue, sea.y == -2) << name << " #" << seaColor.ToHex();
        EXPECT_NE(skyColor, kBlue) << name << ": the sky or the hills";
    }
}

TEST_F(DrawingTest, MaterialsChangeHowAMeshLooks) {
    AddWall("#00f", 9);
    // The wall is red, with a blue one behind. A grey of 0.5 multiplies the red, and without
    // vertex colours only the material's green is left. An alpha of 80 in hex, 128 of 255, mixes
    // half red with half blue, while additive gives their sum. The emission colour counts only
    // with its keyword.
    const struct {
        const char* material;
        Color expected;
    } cases[] = {
        {R"({"color": "#808080"})", {0.5f, 0, 0}},
        {R"({"color": "#0f0", "vertexColors": false})", kGreen},
        {R"({"color": "#ffffff80", "blend": "Alpha"})", {0.5f, 0, 0.5f}},
        {R"({"blend": "Additive"})", {1, 0, 1}},
        {R"({"colors": {"_EmissionColor": "#0f0"}})", kRed},
        {R"({"colors": {"_EmissionColor": "#0f0"}, "keywords": ["_EMISSION"]})", {1, 1, 0}},
    };
    for (const auto& [material, expected] : cases) {
        MeshRenderer& wall = AddWall("#f00", 5, "", material);
        EXPECT_THAT(Centre(), Looks(expected)) << material;
        // Switched off so that the next case sees the blue wall and not this one.
        wall.SetEnabled(false);
    }

    // With a field of view of its own it is larger, and in front of the wall that is nearer.
    AddWall("#0f0", 12, "", R"({"floats": {"_FOV": 20}})");
    EXPECT_THAT(Centre(), Looks(kGreen));
    // The wall reaches only 1 up from its middle, so green at 2.5 shows that it is drawn at least
    // two and a half times as large.
    EXPECT_THAT(At({0, 2.5f, 12}), Looks(kGreen));
}

TEST_F(DrawingTest, SunShadowsLampsAndFogLightAWall) {
    AddWall("#fff", 10, R"(, "scale": 10)");
    // Without ambient light the shadow is quite black, and what shows comes from the sun and the
    // lamp.
    Environment::Current().ambientSky = kBlack;
    game.Add(
        R"([{"rotation": [45, 0, 0], "components": {"Light": {"kind": "Directional", "color": "#f00", "intensity": 2}}},
        {"position": [0, 3, 7], "components": {"MeshRenderer": {"mesh": {"solids": [{"box": 1}]}}}},
        {"position": [0, -4, 9.8], "components": {"Light": {"color": "#0f0", "range": 3, "intensity": 2}}}])");
    // The sun falls at 45 degrees, so the box, 3 in front of the wall and 3 up, throws its shadow
    // onto the wall at height 0. The point 2 to the side is clear of it. At -4 the green lamp adds
    // to the red sun, which makes yellow.
    EXPECT_THAT(At({2, 0, 10}), Looks(kRed));
    EXPECT_THAT(At({0, 0, 10}), Looks(kBlack));
    EXPECT_THAT(At({0, -4, 10}), Looks(Color(1, 1, 0)));

    Environment& air = Environment::Current();
    air.fog = true;
    air.fogColor = kBlue;
    air.fogStart = 0;
    air.fogEnd = 20;
    // The spot is in the shadow and so black itself. At 10 of 20 metres the fog is half thick and
    // adds half its blue.
    EXPECT_THAT(At({0, 0, 10}), Looks(kBlue * 0.5f));
}

TEST_F(DrawingTest, OnlyShadowsThatCanBeSeenAreCast) {
    // A floor, and a sun behind the eye that throws shadows forward.
    Environment::Current().ambientSky = kBlack;
    game.Add(R"([{"rotation": [30, 0, 0], "components": {"Light": {"kind": "Directional"}}},
        {"position": [0, -2.5, 20], "components": {"MeshRenderer": {"mesh": {"solids": [{"box": [40, 1, 60]}]}}}},
        {"name": "Behind", "position": [0, 1, -2], "components": {"MeshRenderer": {"mesh": {"solids": [{"box": [2, 6, 1]}]}}}}])");
    // The box behind the eye is not in view, but its shadow is. It is 6 high under a sun at 30
    // degrees, so the shadow runs about 10 forward and covers z = 6; at x = 3 the floor is clear
    // of it.
    const float shade = At({0, -2, 6}).r, sunlit = At({3, -2, 6}).r;
    EXPECT_LT(shade, sunlit * 0.8f);

    // Out of view, with a shadow that falls further out of it.
    const int triangles = game.Window().Draw().triangles;
    game.Add(
        R"({"position": [15, 1, 10], "components": {"MeshRenderer": {"mesh": {"solids": [{"box": [2, 6, 2]}]}}}})");
    // An equal count means that the new box costs no triangles, neither for itself nor for its
    // shadow.
    EXPECT_EQ(game.Window().Draw().triangles, triangles);
    EXPECT_EQ(At({0, -2, 6}).r, shade);
}

TEST_F(DrawingTest, AFloorOfTwoTrianglesIsLitAsOneOfManyBeyondTheReachOfShadowsAndLamps) {
    Environment::Current().ambientSky = kBlack;
    // Both lamps lie beyond this distance and the box within it, so the one large floor crosses
    // areas that need different light.
    Environment::Current().shadowDistance = 10;
    game.Add(
        R"([{"rotation": [60, 0, 0], "components": {"Light": {"kind": "Directional", "color": "#f00", "intensity": 0.5}}},
        {"position": [0, 0, 6], "components": {"MeshRenderer": {"mesh": {"solids": [{"box": 1}]}}}},
        {"position": [3, -1, 20], "components": {"Light": {"color": "#0f0", "range": 4, "intensity": 2}}},
        {"position": [-2, -1, 15], "components": {"Light": {"color": "#00f", "range": 5, "intensity": 2}}}])");
    // Leaves each floor inactive when done, so the next one is seen alone in the same place.
    const auto floorLooks = [&](const std::string& name, const std::string& cells) {
        game.Add(R"({"name": ")" + name +
                 R"(", "position": [0, -1.5, 40], "rotation": [90, 0, 0], "components": {"MeshRenderer": {
            "mesh": {"solids": [{"panel": [40, 80])" +
                 cells + R"(, "color": "#fff"}]}}}})");
        const Bitmap picture = game.Screenshot();
        // These checks make sure the two pictures compared below really hold lamps and a shadow,
        // and are not alike just for lacking them.
        EXPECT_GT(At({3, -1.5f, 20}).g, 0.3f) << name;  // Each lamp is seen, where only it reaches.
        EXPECT_GT(At({-2, -1.5f, 13}).b, 0.3f) << name;
        EXPECT_LT(At({-2, -1.5f, 13}).g, 0.1f) << name;
        // The box hangs 1 to 2 above the floor under a sun at 60 degrees, so its shadow lies from
        // about z = 6.1 to 7.7. The point at 9 is in the sun.
        EXPECT_LT(At({0, -1.5f, 6.9f}).r + 0.2f, At({-2, -1.5f, 9}).r) << name;  // And the box's shadow.
        game.Object(name).SetActive(false);
        return picture;
    };
    // The same surface as 2 triangles and as 3200.
    const Bitmap whole = floorLooks("Whole", ""), fine = floorLooks("Fine", R"(, "cells": [40, 40])");

    ASSERT_EQ(whole.bytes.size(), fine.bytes.size());
    int unlike = 0;
    // Bytes may differ by up to 3 of 255 for rounding, but not a single one by more.
    for (size_t i = 0; i < whole.bytes.size(); ++i) unlike += std::abs(whole.bytes[i] - fine.bytes[i]) > 3;
    EXPECT_EQ(unlike, 0);
}

TEST_F(DrawingTest, ASkinIsDrawnWhereItsBoneIs) {
    // The object itself is 50 behind the eye, while its bone ends up at z = 58 - 50 = 8. Leaving
    // the skin out by its object's place would lose it.
    game.Add(R"({"position": [0, 0, -50], "children": [{"name": "Head", "position": [1, 2, 58]}],
        "components": {"SkinnedMeshRenderer": {"mesh": {"solids": [{"box": 1, "color": "#f00", "bone": "Head"}]}}}})");
    EXPECT_THAT(At({1, 2, 8}), Looks(kRed));
    // A bone scaled to nothing takes the part of the skin that hangs on it out of the picture.
    game.Object("**/Head").SetLocalScale({});
    EXPECT_THAT(At({1, 2, 8}), Looks(kBlack));
}

TEST_F(DrawingTest, ParticlesTrailsAndGizmosShowWhereTheyAre) {
    game.Add(R"([{"position": [0, 0, 8], "components": {"ParticleSystem": {"emitters": [
            {"burst": 1, "lifetime": 9, "direction": [0, 1, 0], "speed": 2, "size": 1, "shape": "Square", "color": "#f00"}]}}},
        {"name": "Bolt", "position": [-2, -2, 8], "components": {"TrailRenderer": {"time": 9, "width": 2, "color": "#0f0"}}}])");
    // The trail needs time at its left end before the jump, so that it spans both places.
    game.RunSeconds(0.5f);
    game.Object("Bolt").SetPosition({2, -2, 8});
    game.RunSeconds(0.5f);
    // After a second at speed 2 the particle is 2 up. It is only 1 wide, so the place it started
    // from is black again.
    EXPECT_THAT(At({0, 2, 8}), Looks(kRed));
    EXPECT_THAT(Centre(), Looks(kBlack));
    EXPECT_GT(At({0, -2, 8}).g, 0.8f);

    const std::vector<uint8_t> plain = game.Screenshot().bytes;
    Gizmos::DrawSphere({0, 0, 8}, 1, kBlue);
    EXPECT_NE(game.Screenshot().bytes, plain);
    game.RunFrames();
    // The gizmo lasts for its frame only. The particle and the trail, which both live for 9
    // seconds, are still there and share one draw call.
    EXPECT_EQ(game.Window().Draw().drawCalls, 1);
}

TEST_F(DrawingTest, APictureSavedAndLoadedAgainKeepsEveryPixel) {
    // Colours between the extremes, different in each channel, so that swapped channels or lost
    // precision would show.
    AddWall("#c08040", 5);
    AddWall("#2060a0", 8, R"(, "scale": 4)");
    const Bitmap picture = game.Screenshot();
    const TemporaryFolder folder;
    picture.SavePng(folder.Path() + "/picture.png");
    const Bitmap loaded = Bitmap::LoadPng(folder.Path() + "/picture.png");
    EXPECT_EQ(loaded.width, picture.width);
    EXPECT_EQ(loaded.height, picture.height);
    EXPECT_EQ(loaded.bytes, picture.bytes);

    EXPECT_THROW(Bitmap::LoadPng(folder.Path() + "/none.png"), FileError);
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before it is loaded.
    std::ofstream(folder.Path() + "/text.png") << "not a picture";
    EXPECT_THROW(Bitmap::LoadPng(folder.Path() + "/text.png"), FileError);
}

TEST_F(DrawingTest, ASpriteIsUprightAndStretchesToAnySize) {
    const Ref<Sprite> sprite = Assets::Create<Sprite>();
    // The view box starts at 10, 10, so that offset must be taken off. Red fills the upper left
    // quarter and inherits its colour from the root; green fills the lower right with its own.
    sprite->LoadText(R"(<svg stroke-width="9" viewBox="10 10 200 100" fill="#f00" data-border="1 2 3 4">
        <rect x="10" y="10" width="100" height="50"/><rect x="110" y="60" width="100" height="50" fill="#0f0"/></svg>)");
    EXPECT_EQ(sprite->Border(), (Vec4{1, 2, 3, 4}));
    // The picture is twice as wide as high but is drawn five times as high as wide, each axis
    // stretched by itself. Row 0 is the top, and the empty upper right corner stays transparent.
    const Bitmap tall = sprite->Rasterize(8, 40);
    EXPECT_EQ(tall.At(0, 0), kRed);
    EXPECT_EQ(tall.At(7, 39), kGreen);
    EXPECT_EQ(tall.At(7, 0).a, 0);
    EXPECT_THROW(Assets::Create<Sprite>()->LoadText("<svg></svg>"), ContentError);

    SceneObject& object = SceneObject::Create("Picture");
    object.SetPosition({0, 0, 4});
    object.Add<SpriteRenderer>().SetSprite(sprite);
    // The sprite is centred on its object: red must be up and to the left of it, green down and to
    // the right.
    EXPECT_THAT(At({-0.5f, 0.25f, 4}), Looks(kRed));
    EXPECT_THAT(At({0.5f, -0.25f, 4}), Looks(kGreen));
}

}  // namespace
