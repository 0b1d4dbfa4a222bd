#pragma once
#include "foundation/framework/singleton.h"
#include "player/surfaces/surface_info.h"

namespace engine {
struct RayHit;
}

namespace Vantor::Surfaces {

/// Finds what kind of surface was hit and plays its pooled effect there. Only bullet hits have
/// pools: other effects, like everything in a scene without a manager, come to nothing.
class SurfaceManager : public Singleton<SurfaceManager> {
public:
    static void Describe(engine::Type<SurfaceManager>& type);

    void Wake() override;

    /// At the hit point, facing along the normal.
    static void SpawnEffect(const engine::RayHit& hit, SurfaceEffects type, float audioVolume);
    static void SpawnEffect(const engine::RayHit& hit, SurfaceEffects type, float audioVolume, engine::Vec3 position,
                            engine::Quat rotation);
    static void SpawnEffect(int surfaceId, SurfaceEffects type, float audioVolume, engine::Vec3 position,
                            engine::Quat rotation);

    static engine::Ref<SurfaceInfo> GetSurfaceInfo(const engine::RayHit& hit);
    /// A surface's id is its place in load order.
    engine::Ref<SurfaceInfo> GetSurfaceWithId(int id) const;

private:
    static constexpr int kNoSurface = -1;

    void CreatePool(const SurfaceInfo& surface);
    int SurfaceIdOf(const engine::RayHit& hit) const;
    template <class Test>
    int FirstSurfaceId(Test test) const;

    engine::Ref<SurfaceInfo> m_DefaultSurface;  ///< For a texture that no surface claims.
    std::string m_SurfacesPath = "Surfaces/";

    std::vector<engine::Ref<SurfaceInfo>> m_Surfaces;
    std::vector<std::string> m_BulletHitPoolIds;  ///< By surface id.
};

}  // namespace Vantor::Surfaces
