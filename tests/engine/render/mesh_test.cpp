/*
 * Builds meshes from their JSON descriptions and checks the geometry that comes out: volume,
 * bounds, colours, normals, grouping by material, skinning and terrain. The fixture adds an object
 * with a MeshRenderer to a test scene and reads the mesh back from it, so loading and building are
 * tested together. Faulty input shows up either as a ContentError or as a logged error, which a
 * test collects with TakeErrors. The last test builds the shipped assets themselves.
 */
#include "engine/content/template.h"
#include "engine/render/renderer.h"
#include "engine/render/terrain.h"
#include "support/test_game.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class MeshTest : public testing::Test {
protected:
    Ref<Mesh> Load(const std::string& mesh) {
        game.Add(R"({"components": {"MeshRenderer": {"mesh": )" + mesh + "}}}");
        // The object just added is taken to be the last root, so the JSON must describe one root
        // object.
        return Scenes::Roots().back()->Get<MeshRenderer>()->SharedMesh();
    }
    const MeshData& Build(const std::string& solids) { return Load(R"({"solids": [)" + solids + "]}")->Data(); }

    /// Negative for a solid that is inside out, and dependent on its place when it has a hole.
    static float Volume(const MeshData& data) {
        // Each triangle spans a tetrahedron with the origin, and their signed volumes add up to
        // what the surface encloses. The shift by (3, 2, 1) cancels out when the surface is
        // closed. Without it, a missing face whose plane passes through the origin would add
        // nothing and go unnoticed.
        float volume = 0;
        for (size_t i = 0; i < data.indices.size(); i += 3) {
            const auto corner = [&](size_t n) { return data.vertices[data.indices[i + n]].position + Vec3(3, 2, 1); };
            volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
        }
        return volume;
    }

    TestGame game;
};

TEST_F(MeshTest, SolidsAreClosedFaceOutwardAndStandWhereTheyArePut) {
    // The volumes follow from plain geometry. The box tapered to an edge is a wedge, 2 * 1 * 4 / 2
    // = 4. The capsule is a cylinder of 2 pi and a sphere of 4/3 pi, together 10/3 pi. The group
    // holds two unit boxes scaled by 2, so 8 each, whose centres move out from 2 to 4, which puts
    // the bounds at 4 + 1 = 5.
    const struct {
        const char* solid;
        float volume;
        Vec3 min, max;
    } cases[] = {
        {R"({"box": [1, 2, 3], "on": [0, 1, 0]})", 6, {-0.5f, 1, -1.5f}, {0.5f, 3, 1.5f}},
        {R"({"box": 2, "bevel": 0.1})", 7.885f, {-1, -1, -1}, {1, 1, 1}},
        {R"({"box": [2, 1, 4], "axis": "z", "taper": [1, 0], "lean": [0, 1]})", 4, {-1, -0.5f, -2}, {1, 1, 2}},
        {R"({"cylinder": [1, 3], "axis": "x", "taper": 0, "sides": 64})", kPi, {-1.5f, -1, -1}, {1.5f, 1, 1}},
        {R"({"capsule": [1, 4], "sides": 64})", kPi * 10 / 3, {-1, -2, -1}, {1, 2, 1}},
        {R"({"sphere": [1, 2, 3], "sides": 64, "smooth": true})", kPi * 8, {-1, -2, -3}, {1, 2, 3}},
        {R"({"lathe": [[1, 0], [2, 0], [2, 1], [1, 1], [1, 0]], "sides": 64})", kPi * 3, {-2, 0, -2}, {2, 1, 2}},
        {R"({"outline": [[0, 0], [0, 2], [1, 2], [1, 1], [3, 1], [3, 0]], "depth": 2, "axis": "x"})",
         8,
         {-1, 0, 0},
         {1, 2, 3}},
        {R"({"tube": [[0, 0, 0], [0, 0, 1], [0, 0, 2]], "radius": 1, "sides": 64})", kPi * 2, {-1, -1, 0}, {1, 1, 2}},
        {R"({"box": 1, "at": [1, 0, 0], "repeat": [2, 0, 2, 0], "mirror": "x"})",
         4,
         {-1.5f, -0.5f, -0.5f},
         {1.5f, 2.5f, 0.5f}},
        {R"({"group": [{"box": 1, "at": [0, 0, 2]}], "turn": 90, "scale": 2, "around": 2})",
         16,
         {-5, -1, -1},
         {5, 1, 1}},
    };
    for (const auto& [solid, volume, min, max] : cases) {
        SCOPED_TRACE(solid);
        const MeshData& data = Build(solid);
        // One percent leaves room for round shapes made of flat sides: a circle of 64 sides has
        // about 0.16% less area. It is still tight enough to notice a missing bevel, since a plain
        // box of 8 lies outside 7.885 +- 0.079. An inside-out solid fails by its sign.
        EXPECT_NEAR(Volume(data), volume, volume * 0.01f);
        EXPECT_THAT(data.bounds.min, IsNear(min, 0.01f));
        EXPECT_THAT(data.bounds.max, IsNear(max, 0.01f));
    }
}

TEST_F(MeshTest, TheOutermostPaletteNamesAColour) {
    const MeshData& data = Load(R"({"palette": {"wall": "#804020"}, "solids": [
        {"mesh": {"palette": {"wall": "#ffffff", "trim": "wall*0.5"}, "solids": [{"panel": 1, "color": "trim"}]}}]})")
                               ->Data();
    // The outer "wall" replaces the inner white one before "trim" is worked out, so 0x80, 0x40,
    // 0x20 are halved.
    EXPECT_THAT(data.vertices.front().color, ElementsAre(0x40, 0x20, 0x10));
    EXPECT_THAT(data.vertices.front().Normal(), IsNear(-Vec3::Forward(), 0.01f));
}

TEST_F(MeshTest, TrianglesAreGroupedByMaterial) {
    const Ref<Mesh> mesh = Load(R"({"solids": [{"box": 1, "material": 1}, {"panel": 1}]})");
    // The panel names no material and comes first although it is listed second: its two triangles
    // are 0 and 1, and the box's twelve are 2 to 13. Numbers outside 0 to 13 give -1.
    for (const auto& [triangle, subMesh] : {std::pair(-1, -1), {1, 0}, {2, 1}, {13, 1}, {14, -1}})
        EXPECT_EQ(mesh->SubMeshOfTriangle(triangle), subMesh) << triangle;
    // Twelve triangles are the box alone; with the panel's two there would be 42 indices.
    EXPECT_EQ(mesh->Data().shadowIndices.size(), 12u * 3);
}

TEST_F(MeshTest, FaultySolidsAreReported) {
    for (const char* solid :
         {R"({"box": 1, "sphere": 1})", R"({"sphere": 1, "sides": 1000000})", R"({"tube": [[0, 0, 0]]})",
          R"({"box": 1, "repeat": [[999, 1, 0, 0], [999, 0, 1, 0]]})", R"({"box": 1, "mirror": "w"})",
          R"({"box": 1, "material": -1})", R"({"box": 1, "color": "#fff*much"})"})
        EXPECT_THROW(Build(solid), ContentError) << solid;

    // A well-formed colour with an unknown name is logged and leaves the mesh empty, while the
    // malformed expression above throws.
    EXPECT_TRUE(Build(R"({"box": 1, "color": "mauve"})").vertices.empty());
    // The result is dropped: Data() is called to make the mesh build and so report the palette
    // that refers to itself.
    Load(R"({"palette": {"a": "b", "b": "a"}, "solids": [{"box": 1, "color": "a"}]})")->Data();
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("'mauve'"), HasSubstr("circle")));
}

TEST_F(MeshTest, ASkinFollowsItsBonesAndKeepsItsPoseAsAPlainMesh) {
    game.Add(R"({"name": "Figure", "position": [10, 0, 0], "children": [
        {"name": "HandL", "position": [-1, 0, 0]}, {"name": "HandR", "position": [1, 5, 0]},
        {"name": "Body", "components": {"SkinnedMeshRenderer": {"mesh": {"bones": {"HandL": [-1, 0, 0], "HandR": [1, 0, 0]},
            "solids": [{"box": 1, "at": [1, 0, 0], "bone": "HandR", "mirror": "x"}]}}}}]})");
    const Ref<SkinnedMeshRenderer> skinned = game.Find<SkinnedMeshRenderer>();
    // A solid is placed relative to its bone: the bone at 1, the box 1 further out and half its
    // width make 2.5.
    EXPECT_THAT(skinned->SharedMesh()->LocalBounds().max, IsNear(Vec3(2.5f, 0.5f, 0.5f), 1e-4f));
    EXPECT_TRUE(skinned->WorldBounds().Contains({12.5f, 5.5f, 0.5f}));

    const MeshRenderer& plain = skinned->ConvertToMeshRenderer();
    game.RunFrames();
    EXPECT_FALSE(skinned);
    // The mirrored copy follows HandL, which stays at height 0: 10 - 1 - 1 - 0.5 = 7.5. The other
    // follows HandR, raised by 5, so the top is at 5.5.
    EXPECT_THAT(plain.WorldBounds().min, IsNear(Vec3(7.5f, -0.5f, -0.5f), 1e-4f));
    EXPECT_THAT(plain.WorldBounds().max, IsNear(Vec3(12.5f, 5.5f, 0.5f), 1e-4f));
}

TEST_F(MeshTest, TerrainTakesItsShapeAndColoursFromItsGrids) {
    game.Add(R"({"components": {"Terrain": {"size": [8, 4, 2], "heights": [[0, 0, 0.5], [0, 0, 1]],
        "layers": [{"color": "#ff0000"}, {"color": "#0000ff"}], "alphaMaps": [[[1, 0]], [[0, 1]]]}}})");
    const Ref<Terrain> terrain = game.Find<Terrain>();
    EXPECT_EQ(terrain->WorldBounds().max, Vec3(8, 4, 2));
    // Layer 1 has weight 1 only in the second row, so row 99 must be clamped to the last one and
    // column -1 to the first.
    EXPECT_EQ(terrain->LayerWeight(1, 99, -1), 1);
    EXPECT_THAT(terrain->SharedMesh()->Data().vertices.front().color, ElementsAre(255, 0, 0));
    EXPECT_THAT(terrain->SharedMesh()->Data().vertices.back().color, ElementsAre(0, 0, 255));
}

// Meshes and sprites are built when first drawn, which a run without a display never does.
TEST_F(MeshTest, EveryShippedMeshAndSpriteCanBeBuilt) {
    for (const std::string& path : Assets::PathsIn("")) {
        SCOPED_TRACE(path);
        Asset& asset = Assets::LoadAny(path);
        if (const auto* sprite = dynamic_cast<Sprite*>(&asset)) {
            EXPECT_THAT(sprite->Rasterize(16, 16).bytes, testing::Contains(testing::Gt(0)));
        } else if (const auto* original = dynamic_cast<Template*>(&asset)) {
            // Inactive children are included, or a faulty mesh on an object that starts switched
            // off would be missed.
            for (const auto& renderer : original->Root().GetAllInChildren<MeshRenderer>(Inactive::Include)) {
                if (renderer->SharedMesh()) renderer->SharedMesh()->Data();
            }
        } else if (const auto* mesh = dynamic_cast<Mesh*>(&asset)) {
            mesh->Data();
        }
        // Taking the errors for each path keeps one asset's faults from being blamed on the next.
        EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
    }
}

}  // namespace
