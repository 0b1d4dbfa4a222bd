#include "foundation/framework/pooling.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

using engine::Ref;
using engine::SceneObject;

namespace Vantor::Pooling {
namespace {

constexpr float kIdleSecondsBeforeShrinking = 60;
constexpr float kSecondsBetweenShrinks = 0.5f;
constexpr float kShortestNudge = 0.05f;
constexpr float kLongestNudge = 0.5f;

struct PoolSize {
    int min, max;
};
constexpr PoolSize kAttachedPoolSize = {5, 10};
constexpr PoolSize kLoosePoolSize = {10, 30};

Ref<PoolableObject> TakeCopy(PoolingManager& manager, Prototype prototype, PoolSize size, const Placement& placement) {
    if (!prototype.root) return nullptr;
    return manager.CreatePool(prototype, size.min, size.max, true, prototype.PoolId()).GetObject(placement);
}

}  // namespace

std::string Prototype::PoolId() const {
    const engine::Handle handle = root.Identity();
    return std::to_string(uint64_t{handle.generation} << 24 | handle.slot);  // Short enough not to allocate.
}

void PoolableObject::Describe(engine::Type<PoolableObject>& type) {
    type.Field<&PoolableObject::OnReleasedEvent>("OnReleasedEvent").Field<&PoolableObject::OnUseEvent>("OnUseEvent");
}

void PoolableObject::Init(std::string poolId) {
    if (m_Initialized) {
        return engine::LogError("You are attempting to initialize a poolable object, but it's already initialized!!");
    }
    m_PoolId = std::move(poolId);
    m_Initialized = true;
}

ObjectPool::ObjectPool(std::string id, Prototype prototype, int minSize, int maxSize, bool autoShrink,
                       float autoReleaseDelay, PoolingManager& manager)
    : m_Id(std::move(id)),
      m_Manager(manager),
      m_MinSize(std::max(minSize, 0)),
      m_MaxSize(std::max({maxSize, minSize, 1})),
      m_AutoShrink(autoShrink),
      m_AutoReleaseDelay(autoReleaseDelay) {
    if (!prototype.root) {
        engine::LogError("You want to create an object pool for an object that is null!!");
        return;
    }
    // Copied under an inactive object, so that an effect doesn't go off as its pool is made.
    SceneObject& shelf = SceneObject::Create("Pool " + m_Id, manager.Object());
    shelf.SetActive(false);
    m_Template = prototype.root->Clone(shelf);
    m_Template->SetActive(false);

    m_AvailableObjects.reserve(m_MaxSize);
    m_InUseObjects.reserve(m_MaxSize);
    while (m_AvailableObjects.size() < m_MinSize) m_AvailableObjects.push_back(CreateObject());
}

Ref<PoolableObject> ObjectPool::GetObject(const std::optional<Placement>& placement) {
    if (!CheckInitialized()) return nullptr;

    const Ref<PoolableObject> pooled = TakeObject();
    m_LastObjectGetTime = engine::Time::Now();
    if (placement) {
        pooled->Object().SetWorldPose(placement->worldPose);
        if (placement->parent) pooled->Object().SetParent(placement->parent);
    }
    pooled->Object().SetActive(true);
    pooled->OnUse();
    if (m_AutoReleaseDelay != kNeverReleased) m_Manager->QueueObjectRelease(pooled, m_AutoReleaseDelay);
    return pooled;
}

bool ObjectPool::TryPoolObject(Ref<PoolableObject> object) {
    if (!CheckInitialized()) return false;
    if (!object) {
        engine::LogError("The object you want to pool is null!!");
        return false;
    }
    if (object->PoolId() != m_Id) {
        engine::LogError("You want to put an object back in this pool, but it doesn't belong here!!");
        return false;
    }
    // One that was handed out twice comes back twice, and must not be listed twice.
    if (std::erase(m_InUseObjects, object) == 0) return true;

    m_AvailableObjects.push_back(object);
    object->OnReleased();
    object->Object().SetParent(m_Manager->Object());
    object->Object().SetActive(false);
    return true;
}

void ObjectPool::Shrink() {
    const float now = engine::Time::Now();
    if (!m_AutoShrink || m_AvailableObjects.size() <= m_MinSize) return;
    if (now - m_LastObjectGetTime <= kIdleSecondsBeforeShrinking || now <= m_NextShrinkTime) return;

    if (const Ref<PoolableObject> spare = m_AvailableObjects.back()) spare->Object().Destroy();
    m_AvailableObjects.pop_back();
    m_NextShrinkTime = now + kSecondsBetweenShrinks;
}

bool ObjectPool::CheckInitialized() const {
    if (!m_Template) engine::LogError("This pool can not be used, it's not initialized properly!");
    return static_cast<bool>(m_Template);
}

Ref<PoolableObject> ObjectPool::CreateObject() {
    SceneObject& object = m_Template->Clone(m_Manager->Object());
    Ref<PoolableObject> pooled = object.Get<PoolableObject>();
    if (!pooled) pooled = object.Add<PoolableObject>();
    pooled->Init(m_Id);
    return pooled;
}

Ref<PoolableObject> ObjectPool::TakeObject() {
    // An object goes down with whatever it was attached to, which frees its place.
    const auto isGone = [](const Ref<PoolableObject>& object) { return !object.Identity().IsAlive(); };
    std::erase_if(m_AvailableObjects, isGone);
    std::erase_if(m_InUseObjects, isGone);

    if (!m_AvailableObjects.empty()) {
        m_InUseObjects.push_back(m_AvailableObjects.back());
        m_AvailableObjects.pop_back();
    } else if (m_InUseObjects.size() < m_MaxSize) {
        m_InUseObjects.push_back(CreateObject());
    } else {
        std::swap(m_InUseObjects.front(), m_InUseObjects.back());
        m_InUseObjects.back()->Object().SetActive(false);  // So that an effect starts over.
    }
    return m_InUseObjects.back();
}

ObjectPool& PoolingManager::CreatePool(Prototype prototype, int minSize, int maxSize, bool autoShrink,
                                       const std::string& poolId, float autoReleaseDelay) {
    return m_Pools.try_emplace(poolId, poolId, prototype, minSize, maxSize, autoShrink, autoReleaseDelay, *this)
        .first->second;
}

Ref<PoolableObject> PoolingManager::GetObject(Prototype prototype, engine::Vec3 position, engine::Quat rotation) {
    return TakeCopy(*this, prototype, kLoosePoolSize, {{position, rotation}});
}

Ref<PoolableObject> PoolingManager::GetObject(Prototype prototype, engine::Vec3 position, engine::Quat rotation,
                                              Ref<SceneObject> parent) {
    return TakeCopy(*this, prototype, kAttachedPoolSize, {{position, rotation}, parent});
}

Ref<PoolableObject> PoolingManager::GetObject(std::string_view poolId) {
    ObjectPool* pool = FindPool(poolId);
    return pool ? pool->GetObject() : nullptr;
}

Ref<PoolableObject> PoolingManager::GetObject(std::string_view poolId, engine::Vec3 position, engine::Quat rotation,
                                              Ref<SceneObject> parent) {
    ObjectPool* pool = FindPool(poolId);
    return pool ? pool->GetObject(Placement{{position, rotation}, parent}) : nullptr;
}

bool PoolingManager::ReleaseObject(Ref<PoolableObject> object) {
    if (!object) return false;
    ObjectPool* pool = FindPool(object->PoolId());
    if (!pool) engine::Log("key not found: {}", object->PoolId());
    return pool && pool->TryPoolObject(object);
}

void PoolingManager::QueueObjectRelease(Ref<PoolableObject> object, float delay) {
    float time = engine::Time::Now() + delay;
    if (std::ranges::binary_search(m_ObjectsToRelease, time, {}, &Release::time)) {
        time += engine::Random().Range(kShortestNudge, kLongestNudge);
    }
    m_ObjectsToRelease.insert(std::ranges::upper_bound(m_ObjectsToRelease, time, {}, &Release::time), {time, object});
}

void PoolingManager::Frame() {
    if (m_ObjectsToRelease.empty() || engine::Time::Now() <= m_ObjectsToRelease.front().time) return;
    const Ref<PoolableObject> due = m_ObjectsToRelease.front().object;
    m_ObjectsToRelease.erase(m_ObjectsToRelease.begin());
    ReleaseObject(due);
}

ObjectPool* PoolingManager::FindPool(std::string_view poolId) {
    const auto found = m_Pools.find(poolId);
    return found == m_Pools.end() ? nullptr : &found->second;
}

}  // namespace Vantor::Pooling
