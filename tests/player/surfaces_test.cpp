/*
 * Checks which surface a ray hit is assigned to and which effects and sounds follow from it.
 * Objects are added from JSON, hit by a ray from above, and the surface found is compared by its
 * asset name. The fixture adds the pooling and surface managers first, with metal as the default
 * surface.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "player/surfaces/surface_effect.h"
#include "player/surfaces/surface_manager.h"
#include "support/test_game.h"

using namespace Vantor::Surfaces;

namespace {

class Surfaces : public testing::Test {
protected:
    Surfaces() {
        game.Add(R"({"components": {"PoolingManager": {}, "SurfaceManager": {"m_DefaultSurface": "Surfaces/metal"}}})");
    }

    // There must be a collider below x, since the result is unwrapped without a check.
    static engine::RayHit HitFromAbove(float x) { return engine::Physics::Raycast({{x, 5, 0.1f}, {0, -1, 0}}).value(); }
    static std::string_view SurfaceAt(float x) {
        const auto surface = SurfaceManager::GetSurfaceInfo(HitFromAbove(x));
        return surface ? surface->AssetName() : "none";
    }

    TestGame game;
};

TEST_F(Surfaces, AnIdentityComesFirstThenTheNameThenTheTexture) {
    // An identity decides even when it is empty, which gives none instead of falling back to the
    // name. The name Wall beats a sand texture and gives concrete. A texture that belongs to no
    // surface gives the default metal, while having no texture at all gives none.
    const struct {
        const char *name, *components, *surface;
    } cases[] = {{"Wall", R"("SurfaceIdentity": {"m_Surface": "Surfaces/wood"})", "wood"},
                 {"Wall", R"("SurfaceIdentity": {})", "none"},
                 {"Wall", R"("CellDestructor": {})", "none"},
                 {"Wall", R"("MeshRenderer": {"materials": [{"mainTexture": "sprites/ground/sand"}]})", "concrete"},
                 {"Thing", R"("MeshRenderer": {"materials": [{"mainTexture": "sprites/ground/sand"}]})", "sand"},
                 {"Thing", R"("MeshRenderer": {"materials": [{"mainTexture": "sprites/hud/heart"}]})", "metal"},
                 {"Thing", R"("MeshRenderer": {})", "none"}};
    float x = 0;
    for (const auto& [name, components, surface] : cases) {
        // The boxes stay in the scene and are 1 m wide, so steps of 2 m let each ray hit its own
        // box only.
        x += 2;
        game.Add(fmt::format(
            R"({{"name": "{}", "position": [{}, 0, 0], "components": {{"BoxCollider": {{"size": 1}}, {}}}}})", name, x,
            components));
        EXPECT_EQ(SurfaceAt(x), surface) << name << " with " << components;
    }
}

TEST_F(Surfaces, ATerrainGoesByItsHeaviestLayerAndAMeshByTheSubMeshThatWasHit) {
    // The three alpha cells span 3 m, one per metre. At x = 1.5 both layers weigh 0.5 and the
    // first one, sand, wins the tie; at 2.5 concrete leads with 0.8 to 0.2.
    game.Add(R"([{"components": {"TerrainCollider": {}, "Terrain": {"size": [3, 1, 3],
            "layers": [{"texture": "sprites/ground/sand"}, {"texture": "sprites/ground/concrete"}], "alphaMaps": [[[0.9, 0.5, 0.2]], [[0.1, 0.5, 0.8]]]}}},
        {"position": [10, 0, 0], "components": {"MeshCollider": {}, "MeshRenderer": {
            "mesh": {"solids": [{"box": [1, 1, 1]}, {"box": [1, 1, 1], "at": [2, 0, 0], "material": 1}]},
            "materials": [{"mainTexture": "sprites/ground/sand"}, {"mainTexture": "sprites/ground/concrete"}]}}}])");
    for (const auto& [x, surface] :
         {std::pair{0.5f, "sand"}, {1.5f, "sand"}, {2.5f, "concrete"}, {10.f, "sand"}, {12.f, "concrete"}}) {
        EXPECT_EQ(SurfaceAt(x), surface) << x;
    }
}

TEST_F(Surfaces, OnlyBulletHitsSpawnAndTheyComeFromAPoolOfTwenty) {
    game.Add(R"({"name": "Wall", "components": {"BoxCollider": {}}})");
    const auto shown = [] { return engine::FindAllInScene<SurfaceEffect>(); };
    // This call spawns nothing because of its kind, the next one because of the 99, although its
    // kind is BulletHit.
    SurfaceManager::SpawnEffect(HitFromAbove(0), SurfaceEffects::Slash, 1);
    SurfaceManager::SpawnEffect(99, SurfaceEffects::BulletHit, 1, {}, {});
    EXPECT_TRUE(shown().empty());

    // Ten hits more than the pool holds, so the later ones have to reuse effects that are already
    // shown.
    for (int i = 0; i < 30; ++i) SurfaceManager::SpawnEffect(HitFromAbove(0), SurfaceEffects::BulletHit, 1);
    ASSERT_EQ(shown().size(), 20u);
    // The effect faces along the normal of the surface, which points up for a hit from above.
    EXPECT_THAT(shown()[0]->Object().Forward(), IsNear(engine::Vec3::Up(), 0.01f));
    game.RunSeconds(6.5f);
    EXPECT_TRUE(shown().empty());
}

TEST_F(Surfaces, EffectsOfOneNameShareTheFirstOnesSounds) {
    game.Add(
        R"([{"components": {"AudioSource": {}, "AudioUtils": {"m_2DAudioSource": "."}, "EffectAudio": {"m_EffectName": "Thud", "m_SoundPlayer": "sounds/impact_wood"}}, "name": "First"},
        {"name": "Second", "components": {"EffectAudio": {"m_EffectName": "Thud"}}}])");
    // The second object has neither a source nor a sound of its own, so playback has to go through
    // the first, which shares the name Thud.
    game.Find<EffectAudio>("Second")->PlayAudio2D(1);
    EXPECT_TRUE(game.Find<engine::AudioSource>("First")->IsPlaying());
}

}  // namespace
