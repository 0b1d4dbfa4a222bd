#pragma once
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "foundation/framework/sound_player.h"

namespace engine {
class BoxCollider;
}

namespace Vantor::Examples {

/// Scatters pickups, one after another, inside the box collider on its object.
class ItemSpawner : public engine::Component {
public:
    enum class ItemSpawnSuccesion { InOrder, Random };

    struct ItemToSpawn {
        static void Describe(engine::Type<ItemToSpawn>& type);

        engine::Ref<engine::Template> ItemPickup;
        int Amount = 1;  ///< Counts only when they are spawned in order.
    };

    static void Describe(engine::Type<ItemSpawner>& type);

    void Start() override;
    /// At most as many as it has entries.
    void SpawnItems(int maxSpawnCount);

private:
    using Batch = std::vector<engine::Ref<engine::Template>>;

    Batch TakeInOrder(size_t count) const;
    Batch TakeAtRandom(size_t count);
    engine::Routine Spawn(Batch batch);
    void SpawnOne(const engine::Template& pickup) const;

    bool OneTimeSpawn = false;
    ItemSpawnSuccesion m_SpawnType = ItemSpawnSuccesion::InOrder;
    std::vector<ItemToSpawn> m_ItemsToSpawn;
    engine::Vec3 m_RandomRotation;  ///< Degrees either way.
    engine::Ref<engine::Template> m_ParticleEffects;
    float m_CanSpawnDelay = 10;  ///< Seconds, like the three below.
    float m_InitialItemSpawnDelay = 0.5f;
    float m_DelayBetweenItemSpawns = 0.1f;
    float m_ItemDestroyDelay = 15;
    SoundPlayer m_StartSpawnAudio, m_EndSpawnAudio;

    engine::Ref<engine::BoxCollider> m_Collider;
    engine::Ref<engine::AudioSource> m_AudioSource;
    float m_NextTimeCanSpawn = 0;
    bool m_CanSpawn = true;
};

}  // namespace Vantor::Examples
