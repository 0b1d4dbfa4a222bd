/*
 * Answers a spawn request by choosing a batch of pickups at once and instantiating it over time in
 * a routine. SpawnItems checks the cooldown, fills the batch through one of the two Take methods
 * and hands it to Spawn, which waits between items and passes each to SpawnOne. Start has to fetch
 * the collider first, because SpawnOne reads its bounds for positions.
 */
#include "player/items/item_spawner.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"

namespace Vantor::Examples {

namespace {

// Draws each axis on its own, so the result can land anywhere in the box between the two corners.
engine::Vec3 RandomBetween(engine::Vec3 low, engine::Vec3 high) {
    engine::Vec3 result;
    for (int axis = 0; axis < 3; ++axis) result[axis] = engine::Random().Range(low[axis], high[axis]);
    return result;
}

}  // namespace

void ItemSpawner::ItemToSpawn::Describe(engine::Type<ItemToSpawn>& type) {
    type.Field<&ItemToSpawn::ItemPickup>("ItemPickup").Field<&ItemToSpawn::Amount>("Amount");
}

void ItemSpawner::Describe(engine::Type<ItemSpawner>& type) {
    type.Field<&ItemSpawner::OneTimeSpawn>("OneTimeSpawn")
        .Field<&ItemSpawner::m_SpawnType>("m_SpawnType")
        .Field<&ItemSpawner::m_ItemsToSpawn>("m_ItemsToSpawn")
        .Field<&ItemSpawner::m_RandomRotation>("m_RandomRotation")
        .Field<&ItemSpawner::m_ParticleEffects>("m_ParticleEffects")
        .Field<&ItemSpawner::m_CanSpawnDelay>("m_CanSpawnDelay")
        .Field<&ItemSpawner::m_InitialItemSpawnDelay>("m_InitialItemSpawnDelay")
        .Field<&ItemSpawner::m_DelayBetweenItemSpawns>("m_DelayBetweenItemSpawns")
        .Field<&ItemSpawner::m_ItemDestroyDelay>("m_ItemDestroyDelay")
        .Field<&ItemSpawner::m_StartSpawnAudio>("m_StartSpawnAudio")
        .Field<&ItemSpawner::m_EndSpawnAudio>("m_EndSpawnAudio")
        .Operation<&ItemSpawner::SpawnItems>("SpawnItems");
}

void ItemSpawner::Start() {
    m_Collider = Object().Get<engine::BoxCollider>();
    m_AudioSource = Object().Get<engine::AudioSource>();
}

void ItemSpawner::SpawnItems(int maxSpawnCount) {
    if (!m_CanSpawn || engine::Time::Now() <= m_NextTimeCanSpawn) return;
    // The cooldown counts from the request, not from the end of the batch: with the default
    // delays, a request at 20 s blocks others through 30 s, while its first item appears at about
    // 20.5 s.
    m_NextTimeCanSpawn = engine::Time::Now() + m_CanSpawnDelay;
    // A negative request becomes 0 before the conversion to size_t, which would otherwise turn -1
    // into a huge count. The upper cap is also what TakeAtRandom needs to stay within the list:
    // with 3 entries, a request for 5 gives 3.
    const size_t count = std::min<size_t>(std::max(maxSpawnCount, 0), m_ItemsToSpawn.size());
    Run(Spawn(m_SpawnType == ItemSpawnSuccesion::InOrder ? TakeInOrder(count) : TakeAtRandom(count)));
}

ItemSpawner::Batch ItemSpawner::TakeInOrder(size_t count) const {
    Batch batch;
    for (const ItemToSpawn& entry : m_ItemsToSpawn) {
        // With A at Amount 2 followed by B, a count of 2 gives A, A.
        for (int i = 0; i < entry.Amount && batch.size() < count; ++i) batch.push_back(entry.ItemPickup);
    }
    return batch;
}

ItemSpawner::Batch ItemSpawner::TakeAtRandom(size_t count) {
    Batch batch;
    for (size_t i = 0; i < count; ++i) {
        // A partial shuffle: slot i receives a random entry from those not yet picked, so no entry
        // is used twice in one batch. It reorders the member list itself, which is why this method
        // isn't const.
        std::swap(m_ItemsToSpawn[i], m_ItemsToSpawn[i + engine::Random().Index(m_ItemsToSpawn.size() - i)]);
        batch.push_back(m_ItemsToSpawn[i].ItemPickup);
    }
    return batch;
}

// The batch is taken by value so that the routine owns it across its waits, after SpawnItems has
// returned.
engine::Routine ItemSpawner::Spawn(Batch batch) {
    co_await engine::Seconds(m_InitialItemSpawnDelay);
    m_StartSpawnAudio.Play(m_AudioSource, 1);
    for (const engine::Ref<engine::Template>& pickup : batch) {
        // An empty entry is passed over without using up a delay.
        if (!pickup) continue;
        SpawnOne(*pickup);
        co_await engine::Seconds(m_DelayBetweenItemSpawns);
    }
    // Nothing in this class sets the flag back, so a one-time spawner refuses every later request.
    if (OneTimeSpawn) m_CanSpawn = false;
    m_EndSpawnAudio.Play(m_AudioSource, 1);
}

void ItemSpawner::SpawnOne(const engine::Template& pickup) const {
    // Abs keeps the lower bound below the upper one even for a negative setting: 30 and -30 both
    // give a range of -30 to 30, and 0 leaves that axis unturned.
    const engine::Quat rotation = engine::Quat::Euler(RandomBetween(-Abs(m_RandomRotation), Abs(m_RandomRotation)));
    const engine::Bounds box = m_Collider->WorldBounds();
    const engine::Vec3 position = RandomBetween(box.min, box.max);
    pickup.Instantiate({position, rotation}).DestroyAfter(m_ItemDestroyDelay);
    if (m_ParticleEffects) m_ParticleEffects->Instantiate(engine::Pose{position});
}

}  // namespace Vantor::Examples
