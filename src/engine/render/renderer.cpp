/*
 * Keeps the lists in `RenderWorld` in step with the renderers' state, and works out their
 * materials, world bounds and bone matrices. `Renderer` decides when to enter or leave a list, and
 * each kind decides which one, in `Join` and `Leave`. Setters that alter the look call
 * `OnLookChanged`, which marks merged scenery for rebuilding. A skinned renderer looks up its
 * bones when it wakes and again once its mesh has changed, before `Skin` or `WorldBounds` use
 * them.
 */
#include "engine/render/renderer.h"

#include "engine/core/log.h"
#include "engine/render/render_world.h"

namespace engine {

void Renderer::Describe(Type<Renderer>& type) {
    type.Field<&Renderer::_materials>("materials")
        .Field<&Renderer::_castShadows>("castShadows")
        .Operation<&Renderer::SetSharedMaterial>("SetSharedMaterial");
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    // Makes room for the first material only; those of further sub-meshes stay as they are.
    if (_materials.empty()) _materials.emplace_back();
    _materials.front() = material;
    OnLookChanged();
}

void Renderer::SetSharedMaterials(const std::vector<Ref<Material>>& materials) {
    _materials = materials;
    OnLookChanged();
}

const Material& Renderer::MaterialFor(size_t subMesh) const {
    return subMesh < _materials.size() && _materials[subMesh] ? *_materials[subMesh] : Material::Default();
}

void Renderer::SetCastShadows(bool casts) {
    _castShadows = casts;
    OnLookChanged();
}

void Renderer::SetHidden(bool hidden) {
    // The flag is stored in any case, but the list is touched only on a real change while enabled,
    // so nothing joins twice. Otherwise `OnEnabled` reads the flag later.
    if (std::exchange(_hidden, hidden) == hidden || !IsActiveAndEnabled()) return;
    hidden ? Leave() : Join();
}

void Renderer::OnEnabled() {
    if (!_hidden) Join();
}

void Renderer::OnDisabled() {
    // A hidden one has left its list already.
    if (!_hidden) Leave();
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) { type.Base<Renderer>().Field<&MeshRenderer::_mesh>("mesh"); }

void MeshRenderer::Join() {
    RenderWorld& world = Use<RenderWorld>();
    // Remembered so that `Leave` searches the same list, even if the object's static flag has
    // changed since.
    _merged = IsScenery();
    (_merged ? world.scenery : world.meshes).push_back(this);
    OnLookChanged();
}

void MeshRenderer::Leave() {
    RenderWorld& world = Use<RenderWorld>();
    std::erase(_merged ? world.scenery : world.meshes, this);
    // Has to run before `_merged` is reset, or the scenery would keep the mesh that just left.
    OnLookChanged();
    _merged = false;
}

void MeshRenderer::SetSharedMesh(Ref<Mesh> mesh) {
    _mesh = mesh;
    OnLookChanged();
}

Bounds MeshRenderer::WorldBounds() const {
    return (_mesh ? _mesh->LocalBounds() : Bounds()).Transformed(Object().WorldMatrix());
}

void MeshRenderer::OnLookChanged() {
    if (_merged) Use<RenderWorld>().sceneryChanged = true;
}

bool MeshRenderer::IsScenery() const { return Object().IsStatic(); }

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
    type.Base<MeshRenderer>().Field<&SkinnedMeshRenderer::_rootBone>("rootBone");
}

void SkinnedMeshRenderer::FindBones() const {
    // Set even when null, so that the search isn't repeated until the mesh changes.
    _boundMesh = SharedMesh();
    _bones.clear();
    if (!_boundMesh) return;
    for (const MeshData::Bone& bone : _boundMesh->Data().bones) {
        // A missing bone keeps its null entry, so that indices still match the mesh's bones.
        _bones.push_back(FindBone(bone.name));
        if (!_bones.back()) LogError("{}: there is no bone '{}'", DebugName(), bone.name);
    }
}

Ref<SceneObject> SkinnedMeshRenderer::FindBone(const std::string& name) const {
    // Without a root bone the search climbs from this object through its parents, and the nearest
    // match wins. With one, it ends there.
    for (Ref<SceneObject> top = _rootBone ? _rootBone : Ref(&Object()); top; top = top->Parent()) {
        if (top->Name() == name) return top;
        if (const Ref<SceneObject> bone = top->Find("**/" + name)) return bone;
        if (_rootBone) break;
    }
    return nullptr;
}

std::span<const Mat4> SkinnedMeshRenderer::Skin() const {
    if (_boundMesh != SharedMesh()) FindBones();
    if (!_boundMesh || _bones.empty()) return {};

    // The solids of a bone that is gone shrink to nothing.
    _skin.assign(_bones.size() + 1, Mat4::Compose(Object().Position(), {}, {}));
    // Entry 0 serves unbound vertices and bone `i` has entry `i + 1`, which is how `vertex.bone`
    // counts.
    _skin.front() = Object().WorldMatrix();
    for (size_t i = 0; i < _bones.size(); ++i) {
        if (_bones[i]) _skin[i + 1] = _bones[i]->WorldMatrix() * _boundMesh->Data().bones[i].meshToBone;
    }
    return _skin;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (_boundMesh != SharedMesh()) FindBones();
    std::optional<Bounds> bounds;
    for (size_t i = 0; _boundMesh && i < _bones.size(); ++i) {
        if (!_bones[i]) continue;
        const Vec3 scale = Abs(_bones[i]->WorldScale());
        // The largest axis keeps the box big enough however the bone is turned. A reach of 0.5 at
        // scale (1, 2, 1) becomes 1, so the box is 2 wide.
        const float reach = _boundMesh->Data().bones[i].reach * std::max({scale.x, scale.y, scale.z});
        const Bounds around = Bounds::Around(_bones[i]->Position(), Vec3::One() * reach * 2);
        bounds = bounds ? bounds->Including(around) : around;
    }
    if (!bounds) return MeshRenderer::WorldBounds();
    // Unbound vertices follow the object instead of a bone, so the bounds at rest are added for
    // them.
    return _boundMesh->Data().hasUnboundVertices ? bounds->Including(MeshRenderer::WorldBounds()) : *bounds;
}

Ref<Mesh> SkinnedMeshRenderer::BakeMesh() const {
    const std::span<const Mat4> skin = Skin();
    if (skin.empty()) return SharedMesh();

    // A copy, since other renderers may share the mesh.
    MeshData data = SharedMesh()->Data();
    const Mat4 worldToLocal = Object().WorldMatrix().Inverse();
    for (MeshVertex& vertex : data.vertices) {
        // The skin leads to world space; the inverse brings the vertex back, because a plain
        // renderer applies the object's matrix again.
        vertex = vertex.Transformed(worldToLocal * skin[vertex.bone]);
        vertex.bone = 0;
    }
    data.bones.clear();
    return Mesh::From(std::move(data));
}

MeshRenderer& SkinnedMeshRenderer::ConvertToMeshRenderer() {
    // Baked while the component is still enabled and on its object. Later movement of the bones no
    // longer shows.
    const Ref<Mesh> baked = BakeMesh();
    SetEnabled(false);
    RemoveFromObject();
    return Object().Add<MeshRenderer>([&](MeshRenderer& plain) {
        plain.SetSharedMesh(baked);
        plain.SetSharedMaterials(SharedMaterials());
        plain.SetCastShadows(CastsShadows());
    });
}

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field<&SpriteRenderer::_sprite>("sprite")
        .Field<&SpriteRenderer::_color>("color")
        .Field<&SpriteRenderer::_pixelsPerUnit>("pixelsPerUnit")
        .Range(0.001, 100'000);
}

void SpriteRenderer::Join() { Use<RenderWorld>().sprites.push_back(this); }
// Erasing keeps the others in the order in which they were enabled.
void SpriteRenderer::Leave() { std::erase(Use<RenderWorld>().sprites, this); }

Bounds SpriteRenderer::WorldBounds() const {
    // Centred on the object's origin. A sprite of 200 by 100 at 100 pixels per unit is 2 by 1
    // before scaling.
    return Bounds::Around({}, Vec3(Size())).Transformed(Object().WorldMatrix());
}

}  // namespace engine
