/*
 * Walks a mesh's tree of solids and writes out vertices and triangles. Rest poses are collected
 * first, over the whole tree, because binding a shape to a bone looks them up. Then each solid
 * hands its place, look and palettes down to its members and included meshes, and each shape is
 * transformed, roughened, bound and coloured in that order. Indices gather in one list per
 * material and are joined at the end. Whatever can't be built throws `ContentError`.
 */
#include "engine/render/mesh_builder.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 16;
constexpr size_t kMostVertices = 500'000;
constexpr size_t kMostSolids = 200'000;
constexpr float kSharpestSmoothEdge = 0.45f;  // The cosine between two faces: just past a hexagon's.

void CheckDepth(int depth) {
    if (depth > kDeepestNesting) throw ContentError("solids or palette names are nested too deeply, or in a circle");
}

// Mirrors a bone's name: "LeftArm" becomes "RightArm" and "HandL" becomes "HandR". The whole words
// are tried first, and a name without a side comes back as it was.
std::string OtherSide(std::string bone) {
    if (const size_t left = bone.find("Left"); left != std::string::npos) return bone.replace(left, 4, "Right");
    if (const size_t right = bone.find("Right"); right != std::string::npos) return bone.replace(right, 5, "Left");
    if (bone.ends_with('L') || bone.ends_with('R')) bone.back() = bone.back() == 'L' ? 'R' : 'L';
    return bone;
}

/// Along the axis that the face looks down most.
Vec2 ProjectOntoTexture(Vec3 position, Vec3 normal) {
    // Positions go in unscaled, so texture coordinates are in metres. On a tie the face counts as
    // looking up or down, then as looking along z.
    const Vec3 facing = Abs(normal);
    if (facing.y >= facing.x && facing.y >= facing.z) return {position.x, -position.z};
    return {facing.x > facing.z ? position.z : position.x, -position.y};
}

/// For each corner, the area normals of the faces that meet there.
std::vector<std::vector<Vec3>> NormalsAtCorners(const Polyhedron& shape) {
    std::vector<std::vector<Vec3>> normals(shape.corners.size());
    for (const Polyhedron::Face& face : shape.faces) {
        // Not brought to length 1: in the sum that `Rounded` makes, a large face weighs more than
        // a small one.
        const Vec3 normal = shape.AreaNormal(face);
        for (const int corner : face) normals[corner].push_back(normal);
    }
    return normals;
}

Vec3 Rounded(Vec3 faceNormal, const std::vector<Vec3>& neighbours) {
    Vec3 sum;
    for (const Vec3& other : neighbours) {
        // Compares cosines without dividing by the lengths. Faces 60 degrees apart, as on a
        // hexagonal prism, have 0.5 and are blended; a cube's, at 90 degrees, have 0 and keep
        // their edge. The face's own normal is in the list too, so it takes part in the sum.
        if (Dot(faceNormal, other) >= kSharpestSmoothEdge * faceNormal.Length() * other.Length()) sum += other;
    }
    return sum;
}

/// Moves every corner at random. Faces are then no longer flat, so they are cut into triangles.
void Roughen(Polyhedron& shape, Vec3 distance, RandomStream& random) {
    // Faces share corners by index, so each corner moves once and the faces stay joined.
    for (Vec3& corner : shape.corners) corner += random.InsideUnitSphere() * distance;
    std::vector<Polyhedron::Face> triangles;
    for (const Polyhedron::Face& face : shape.faces) {
        // A fan around the first corner: the face 0, 1, 2, 3 becomes 0, 1, 2 and 0, 2, 3.
        for (size_t i = 2; i < face.size(); ++i) triangles.push_back({face[0], face[i - 1], face[i]});
    }
    shape.faces = std::move(triangles);
}

}  // namespace

const std::string* MeshBuilder::Palettes::Find(std::string_view name) const {
    // The outer palettes are asked first, so a mesh or solid that includes another can recolour it
    // by giving the same name a new value.
    if (const std::string* overriding = outer ? outer->Find(name) : nullptr) return overriding;
    const auto entry = own.find(name);
    return entry == own.end() ? nullptr : &entry->second;
}

MeshData MeshBuilder::Build(const Mesh& mesh) {
    MeshBuilder builder;
    builder.CollectRestPoses(mesh, 0);
    builder.AddMesh(mesh, {});

    MeshData& data = builder._data;
    for (const std::vector<uint32_t>& indices : builder._subMeshIndices) {
        // A material number that no solid uses still gets a range, with a count of 0, so that a
        // sub-mesh's place stays its material's number. Lists of 6 and 3 indices become the ranges
        // 0, 6 and 6, 3.
        data.subMeshes.push_back({static_cast<uint32_t>(data.indices.size()), static_cast<uint32_t>(indices.size())});
        data.indices.insert(data.indices.end(), indices.begin(), indices.end());
    }
    data.vertices.shrink_to_fit();
    data.Measure();
    return std::move(data);
}

void MeshBuilder::CollectRestPoses(const Mesh& mesh, int depth) {
    // A copy, since the numbers are padded: with only a position given, the three angles become 0.
    for (auto [name, numbers] : mesh._bones) {
        if (numbers.size() != 3 && numbers.size() != 6) throw ContentError("bone '" + name + "' needs 3 or 6 numbers");
        numbers.resize(6);
        // `emplace` keeps the first entry of a name. A mesh's own bones go in before those of the
        // meshes it includes, so the outer rest pose wins.
        _restPoses.emplace(
            name, Mat4::Compose({numbers[0], numbers[1], numbers[2]}, Quat::Euler(numbers[3], numbers[4], numbers[5])));
    }
    CollectRestPoses(mesh._solids, depth);
}

void MeshBuilder::CollectRestPoses(const std::vector<Solid>& solids, int depth) {
    // This also protects `AddMesh` and `AddSolid`, which go down the same tree without counting: a
    // mesh that includes itself is stopped here, before they run.
    CheckDepth(depth);
    for (const Solid& solid : solids) {
        if (solid.included) CollectRestPoses(*solid.included, depth + 1);
        if (!solid.members.empty()) CollectRestPoses(solid.members, depth + 1);
    }
}

void MeshBuilder::AddMesh(const Mesh& mesh, Surroundings around) {
    // Lives on the stack and is linked by pointer, so it is good only while this call and those
    // below it run.
    const Palettes palettes{mesh._palette, around.palettes};
    around.palettes = &palettes;
    for (const Solid& solid : mesh._solids) AddSolid(solid, around);
}

void MeshBuilder::AddSolid(const Solid& solid, const Surroundings& around) {
    const Palettes palettes{solid.palette, around.palettes};
    Surroundings inside{{}, solid.look.Within(around.look), &palettes};
    for (const Solid::Place& place : solid.places) {
        // Each place counts again at every level, so small numbers multiply: 100 places within 100
        // within 100 would be over a million visits.
        if (++_solidsVisited > kMostSolids || _data.vertices.size() > kMostVertices)
            throw ContentError("it is too big");
        // Two mirrorings cancel out: a left arm inside a solid that is itself on the other side
        // keeps its bone's name.
        inside.place = {around.place.matrix * place.matrix, around.place.otherSide != place.otherSide};
        if (!solid.shape.faces.empty()) AddShape(solid.shape, inside);
        if (solid.included) AddMesh(*solid.included, inside);
        for (const Solid& member : solid.members) AddSolid(member, inside);
    }
}

void MeshBuilder::AddShape(Polyhedron shape, const Surroundings& around) {
    const SolidLook& look = around.look;
    shape.Transform(around.place.matrix);
    // After the transform, so that the distance isn't scaled with the shape, and before the
    // normals, which must fit the moved corners.
    if (look.rough) Roughen(shape, *look.rough, _random);

    MeshVertex vertex{.glow = ToByte(look.glow.value_or(0)), .shine = ToByte(look.shine.value_or(0))};
    if (look.bone) vertex.bone = Bind(shape, around.place.otherSide ? OtherSide(*look.bone) : *look.bone);

    const Color top = look.color ? Resolve(*look.color, *around.palettes) : Color::White();
    Color bottom = top;
    // A fade without a name is a factor on the top colour; with one, it is a paint of its own.
    if (look.fade) bottom = look.fade->name.empty() ? top * look.fade->factor : Resolve(*look.fade, *around.palettes);
    const Vec2 heights = shape.HeightRange();
    const auto neighbours = look.smooth == true ? NormalsAtCorners(shape) : std::vector<std::vector<Vec3>>();

    for (const Polyhedron::Face& face : shape.faces) {
        const Vec3 normal = shape.AreaNormal(face);
        // A face without area has no direction to shade or project by.
        if (normal == Vec3()) continue;
        const float brightness = look.mottle ? 1 + _random.Range(-*look.mottle, *look.mottle) : 1;
        // Faces don't share vertices, because normal, texture coordinates and mottling can differ
        // from face to face: a cube takes 24.
        const auto firstVertex = static_cast<uint32_t>(_data.vertices.size());
        for (const int corner : face) {
            vertex.position = shape.corners[corner];
            vertex.uv = ProjectOntoTexture(vertex.position, normal);
            vertex.SetNormal(neighbours.empty() ? normal : Rounded(normal, neighbours[corner]));
            // The full top colour is at `heights.y` and the full bottom colour at `heights.x`. A
            // mottle of 0.1 then scales the whole face by 0.9 to 1.1.
            vertex.SetColor(Lerp(top, bottom, InverseLerp(heights.y, heights.x, vertex.position.y)) * brightness);
            _data.vertices.push_back(vertex);
        }
        AddTriangles(firstVertex, face.size(), look);
    }
}

void MeshBuilder::AddTriangles(uint32_t firstVertex, size_t cornerCount, const SolidLook& look) {
    const size_t subMesh = look.material.value_or(0);
    if (_subMeshIndices.size() <= subMesh) _subMeshIndices.resize(subMesh + 1);
    std::vector<uint32_t>& indices = _subMeshIndices[subMesh];
    for (uint32_t corner = 2; corner < cornerCount; ++corner) {
        // A fan in the face's own order, which keeps its winding. Five corners from vertex 10 give
        // 10, 11, 12, then 10, 12, 13, then 10, 13, 14.
        const auto triangle = {firstVertex, firstVertex + corner - 1, firstVertex + corner};
        indices.insert(indices.end(), triangle);
        if (look.shadow.value_or(true)) _data.shadowIndices.insert(_data.shadowIndices.end(), triangle);
    }
}

uint8_t MeshBuilder::Bind(Polyhedron& shape, const std::string& boneName) {
    const Mat4& rest = _restPoses[boneName];
    auto bone = std::ranges::find(_data.bones, boneName, &MeshData::Bone::name);
    if (bone == _data.bones.end()) {
        if (_data.bones.size() == MeshData::kMaxBones) throw ContentError("it has too many bones");
        // Added at the end, so the numbers already written into vertices stay right.
        bone = _data.bones.insert(bone, {boneName, rest.Inverse()});
    }
    // Must come before the transform: the corners are still in the bone's space, where their
    // length is the distance from the bone.
    for (const Vec3& corner : shape.corners) bone->reach = std::max(bone->reach, corner.Length());
    shape.Transform(rest);
    return static_cast<uint8_t>(bone - _data.bones.begin() + 1);
}

Color MeshBuilder::Resolve(const Paint& paint, const Palettes& palettes, int depth) {
    CheckDepth(depth);
    // A name that reads as a colour is never looked up in the palette.
    if (const auto color = Color::Parse(paint.name)) return *color * paint.factor;
    const std::string* entry = palettes.Find(paint.name);
    const std::optional<Paint> named = entry ? Paint::Parse(*entry) : std::nullopt;
    if (!named) throw ContentError("'" + paint.name + "' is neither a colour nor the name of one in the palette");
    // Factors multiply along the chain: a paint of 0.5 that names an entry of 0.8 gives 0.4 of the
    // final colour. Names that lead back to each other end at the depth check.
    return Resolve(*named, palettes, depth + 1) * paint.factor;
}

}  // namespace engine
