/*
 * Works out which surface a ray struck and plays that surface's pooled bullet-hit effect. Wake
 * loads the surfaces and creates their pools in the same order, so one index serves as the id in
 * both m_Surfaces and m_BulletHitPoolIds. The static calls find the manager, turn the hit into an
 * id with SurfaceIdOf and take an object from the matching pool. An unrecognised surface has the
 * id kNoSurface, which fails the index checks and so yields no effect and no surface.
 */
#include "player/surfaces/surface_manager.h"

#include "engine/physics/physics.h"
#include "engine/render/terrain.h"
#include "foundation/framework/pooling.h"
#include "player/damage/cell_destructor.h"
#include "player/surfaces/surface_effect.h"

namespace Vantor::Surfaces {

namespace {

constexpr int kPoolSize = 20;
constexpr float kEffectSeconds = 5;

engine::Ref<engine::Texture> DominantTexture(const engine::Terrain& terrain, engine::Vec3 point) {
    if (terrain.Layers().empty()) return nullptr;
    // The point becomes a fraction of the terrain's size and then a cell of its alpha map: on a
    // terrain at x = 100 that is 500 wide with 512 cells, a hit at x = 225 falls in cell 125 / 500
    // * 512 = 128.
    const engine::Vec3 local = point - terrain.Object().Position();
    const int x = engine::TruncateToInt(local.x / terrain.Size().x * terrain.AlphaMapWidth());
    const int z = engine::TruncateToInt(local.z / terrain.Size().z * terrain.AlphaMapHeight());
    int heaviest = 0;
    for (int layer = 1; layer < std::ssize(terrain.Layers()); ++layer) {
        // The strict comparison lets the lower layer win a tie: weights of 0.4, 0.4 and 0.2 give
        // layer 0.
        if (terrain.LayerWeight(layer, x, z) > terrain.LayerWeight(heaviest, x, z)) heaviest = layer;
    }
    return terrain.Layers()[heaviest].texture;
}

engine::Ref<engine::Texture> TextureAt(const engine::RayHit& hit) {
    if (hit.collider.As<engine::TerrainCollider>())
        return DominantTexture(*hit.Object().Get<engine::Terrain>(), hit.point);

    const engine::Ref<engine::Renderer> renderer = hit.Object().Get<engine::Renderer>();
    if (!renderer || !renderer->MaterialFor(0).MainTexture()) return nullptr;

    const engine::Ref<engine::MeshCollider> mesh = hit.collider.As<engine::MeshCollider>();
    // Only a collider that uses the mesh's own triangles can tell which sub-mesh was struck. A
    // convex hull or a simple shape can't, so those take the first material.
    const int subMesh = mesh && !mesh->IsConvex() ? mesh->SharedMesh()->SubMeshOfTriangle(hit.triangle) : 0;
    return subMesh < 0 ? nullptr : renderer->MaterialFor(subMesh).MainTexture();
}

}  // namespace

void SurfaceManager::Describe(engine::Type<SurfaceManager>& type) {
    type.Field<&SurfaceManager::m_DefaultSurface>("m_DefaultSurface")
        .Field<&SurfaceManager::m_SurfacesPath>("m_SurfacesPath");
}

void SurfaceManager::Wake() {
    m_Surfaces = engine::Assets::LoadAll<SurfaceInfo>(m_SurfacesPath);
    for (const engine::Ref<SurfaceInfo>& surface : m_Surfaces) {
        surface->CacheTextures();
        CreatePool(*surface);
    }
}

void SurfaceManager::CreatePool(const SurfaceInfo& surface) {
    engine::SceneObject& prototype = engine::SceneObject::Create(std::string(surface.AssetName()) + "_BulletHit");
    prototype.SetActive(false);
    // Set up before the pool is made, so that the copies come with their sound and particles
    // ready.
    prototype.Add<SurfaceEffect>().Init(surface.BulletHitEffect.AudioEffect, surface.BulletHitEffect.VisualEffect);

    // The asset path keeps the ids apart even for surfaces that share a name. The reference into
    // the vector holds only until the next emplace_back, so it is used at once.
    const std::string& poolId = m_BulletHitPoolIds.emplace_back(surface.AssetPath() + "BulletHit");
    Pooling::PoolingManager::Instance()->CreatePool(prototype, kPoolSize, kPoolSize, true, poolId, kEffectSeconds);
    prototype.Destroy();
}

void SurfaceManager::SpawnEffect(const engine::RayHit& hit, SurfaceEffects type, float audioVolume) {
    SpawnEffect(hit, type, audioVolume, hit.point, engine::Quat::Look(hit.normal));
}

void SurfaceManager::SpawnEffect(const engine::RayHit& hit, SurfaceEffects type, float audioVolume,
                                 engine::Vec3 position, engine::Quat rotation) {
    if (const engine::Ref<SurfaceManager> manager = Instance())
        SpawnEffect(manager->SurfaceIdOf(hit), type, audioVolume, position, rotation);
}

void SurfaceManager::SpawnEffect(int surfaceId, SurfaceEffects type, float audioVolume, engine::Vec3 position,
                                 engine::Quat rotation) {
    const engine::Ref<SurfaceManager> manager = Instance();
    if (!manager || type != SurfaceEffects::BulletHit ||
        !Extensions::IndexIsValid(manager->m_BulletHitPoolIds, surfaceId))
        return;
    const auto effect =
        Pooling::PoolingManager::Instance()->GetObject(manager->m_BulletHitPoolIds[surfaceId], position, rotation);
    // The pool may hand back nothing, and then the hit goes without an effect.
    if (effect) effect->Object().Get<SurfaceEffect>()->Play(audioVolume);
}

// Null means either that there is no manager or that the surface wasn't recognised.
engine::Ref<SurfaceInfo> SurfaceManager::GetSurfaceInfo(const engine::RayHit& hit) {
    const engine::Ref<SurfaceManager> manager = Instance();
    return manager ? manager->GetSurfaceWithId(manager->SurfaceIdOf(hit)) : nullptr;
}

engine::Ref<SurfaceInfo> SurfaceManager::GetSurfaceWithId(int id) const {
    return Extensions::IndexIsValid(m_Surfaces, id) ? m_Surfaces[id] : nullptr;
}

// Ids follow load order, so when several surfaces pass the test the earliest loaded one wins.
template <class Test>
int SurfaceManager::FirstSurfaceId(Test test) const {
    const auto found = std::ranges::find_if(m_Surfaces, test);
    return found == m_Surfaces.end() ? kNoSurface : static_cast<int>(found - m_Surfaces.begin());
}

int SurfaceManager::SurfaceIdOf(const engine::RayHit& hit) const {
    const auto idOf = [this](engine::Ref<SurfaceInfo> wanted) {
        return FirstSurfaceId([&](const auto& surface) { return surface == wanted; });
    };
    const engine::SceneObject& object = hit.Object();
    // Tested before everything else, so an object with a CellDestructor gets no surface even if it
    // also has a SurfaceIdentity.
    if (object.Get<CellDestructor>()) return kNoSurface;
    // An identity is final: if its surface is empty or isn't among the loaded ones, the result is
    // kNoSurface, and neither name nor texture is tried.
    if (const engine::Ref<SurfaceIdentity> identity = object.Get<SurfaceIdentity>()) return idOf(identity->Surface());

    const int named = FirstSurfaceId([&](const auto& surface) { return surface->HasName(object.Name()); });
    if (named != kNoSurface) return named;

    const engine::Ref<engine::Texture> texture = TextureAt(hit);
    if (!texture) return kNoSurface;
    const int textured = FirstSurfaceId([&](const auto& surface) { return surface->HasTexture(texture); });
    // The default stands in only for a texture nobody claims, not for a missing one. It needs to
    // be among the loaded surfaces itself, because idOf searches that list.
    return textured != kNoSurface ? textured : idOf(m_DefaultSurface);
}

}  // namespace Vantor::Surfaces
