#pragma once
#include <limits>
#include <map>
#include <optional>

#include "engine/content/template.h"
#include "foundation/framework/singleton.h"

namespace Vantor::Pooling {

class PoolingManager;

/// The release delay of objects that don't return by themselves.
constexpr float kNeverReleased = std::numeric_limits<float>::infinity();

/// Marks an object that belongs to a pool.
class PoolableObject : public engine::Component {
public:
    static void Describe(engine::Type<PoolableObject>& type);

    engine::Event<> OnReleasedEvent;
    engine::Event<> OnUseEvent;

    const std::string& PoolId() const { return m_PoolId; }
    void Init(std::string poolId);
    void OnUse() { OnUseEvent.Raise(); }
    void OnReleased() { OnReleasedEvent.Raise(); }

private:
    bool m_Initialized = false;
    std::string m_PoolId;
};

/// What a pool copies: a template, or an object of the scene.
struct Prototype {
    Prototype(std::nullptr_t) {}
    Prototype(engine::Ref<engine::Template> source) : root(source ? &source->Root() : nullptr) {}
    Prototype(engine::Ref<engine::SceneObject> source) : root(source) {}
    Prototype(engine::SceneObject& source) : root(source) {}

    /// The id of its own pool.
    std::string PoolId() const;

    engine::Ref<engine::SceneObject> root;
};

/// Where an object goes before it is switched on.
struct Placement {
    engine::Pose worldPose;
    engine::Ref<engine::SceneObject> parent;  ///< Empty to leave it under the one it has.
};

/// Copies of one object, kept inactive under the manager until they are needed.
class ObjectPool {
public:
    ObjectPool(std::string id, Prototype prototype, int minSize, int maxSize, bool autoShrink, float autoReleaseDelay,
               PoolingManager& manager);

    const std::string& Id() const { return m_Id; }

    /// A full pool hands out an object that is still in use, without releasing it first.
    engine::Ref<PoolableObject> GetObject(const std::optional<Placement>& placement = {});
    bool TryPoolObject(engine::Ref<PoolableObject> object);
    /// Gives up one spare object, if the pool has been idle for a minute.
    void Shrink();

private:
    bool CheckInitialized() const;
    engine::Ref<PoolableObject> CreateObject();
    engine::Ref<PoolableObject> TakeObject();

    std::string m_Id;
    engine::Ref<PoolingManager> m_Manager;
    engine::Ref<engine::SceneObject> m_Template;
    std::vector<engine::Ref<PoolableObject>> m_AvailableObjects;
    std::vector<engine::Ref<PoolableObject>> m_InUseObjects;
    size_t m_MinSize;
    size_t m_MaxSize;
    bool m_AutoShrink;
    float m_AutoReleaseDelay;
    float m_LastObjectGetTime = 0;
    float m_NextShrinkTime = 0;
};

/// The scene's pools, by id, and the queue of objects that are due to return to them.
class PoolingManager : public Singleton<PoolingManager> {
public:
    /// The pool of that id if there is one already.
    ObjectPool& CreatePool(Prototype prototype, int minSize, int maxSize, bool autoShrink, const std::string& poolId,
                           float autoReleaseDelay = kNeverReleased);

    /// From the prototype's own pool, which is made on first use. Empty without a prototype.
    engine::Ref<PoolableObject> GetObject(Prototype prototype, engine::Vec3 position, engine::Quat rotation);
    engine::Ref<PoolableObject> GetObject(Prototype prototype, engine::Vec3 position, engine::Quat rotation,
                                          engine::Ref<engine::SceneObject> parent);
    /// Empty when there is no such pool.
    engine::Ref<PoolableObject> GetObject(std::string_view poolId);
    engine::Ref<PoolableObject> GetObject(std::string_view poolId, engine::Vec3 position, engine::Quat rotation,
                                          engine::Ref<engine::SceneObject> parent = nullptr);

    bool ReleaseObject(engine::Ref<PoolableObject> object);
    /// After `delay` seconds of game time, or a little later: one object is released a frame.
    void QueueObjectRelease(engine::Ref<PoolableObject> object, float delay);

    void Frame() override;

private:
    struct Release {
        float time;
        engine::Ref<PoolableObject> object;
    };

    ObjectPool* FindPool(std::string_view poolId);

    std::map<std::string, ObjectPool, std::less<>> m_Pools;
    std::vector<Release> m_ObjectsToRelease;  ///< Earliest first.
};

}  // namespace Vantor::Pooling
