#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/type.h"
#include "engine/core/matrix.h"
#include "engine/core/ref.h"

namespace engine {

class Component;

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// What stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a transform, children and components. It starts a cache line of its own,
/// so that what a frame touches of it lies in three lines and shares them with nobody.
class alignas(64) SceneObject final : public Tracked {
public:
    static void Describe(Type<SceneObject>& type);

    /// A new, active object at its parent's origin, or at the world's.
    static SceneObject& Create(std::string name, Ref<SceneObject> parent = nullptr);
    /// A copy of this object and all below it, with the same local pose, under `parent`. Described
    /// fields are copied, and references to what was copied lead to the copies.
    SceneObject& Clone(Ref<SceneObject> parent = nullptr) const;
    SceneObject& Clone(const Pose& worldPose, Ref<SceneObject> parent = nullptr) const;

    /// At the end of the frame, with everything below it.
    void Destroy();
    /// In game time.
    void DestroyAfter(float seconds);
    /// Makes it a root that outlives scene loads.
    void KeepAcrossScenes();

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "/Root/Child/This".
    std::string Path() const;
    std::string DebugName() const override { return Path(); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    /// Counts up each time an object that was placed is moved, or one is put on another layer, in
    /// any world: while it stands still, every world pose and layer read since stays as it was.
    static uint64_t Changes() { return _changes; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// Content has promised that this object, or one above it, never moves.
    bool IsStatic() const { return _static || (_parent && _parent->IsStatic()); }

    /// Its own switch.
    bool IsActiveSelf() const { return _activeSelf; }
    /// Switched on, as is everything above it.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    Ref<SceneObject> Parent() const { return _parent; }
    SceneObject& Root();
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    /// Copy the list before adding or moving children in a loop over it.
    const std::vector<SceneObject*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when out of range.
    SceneObject& Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// True for itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// By a relative path such as "Arm/Hand", "../Gun" or "**/Head" (the nearest of that name below).
    Ref<SceneObject> Find(std::string_view path) const;

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Quat::Euler(angles)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix().Column(3); }
    Quat Rotation() const { return Placed().rotation; }
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    Pose WorldPose() const { return {Position(), Rotation()}; }
    /// The product of the local scales from the root down.
    Vec3 WorldScale() const { return Placed().scale; }
    const Mat4& WorldMatrix() const { return Placed().matrix; }
    /// Differs from the last time it was read if the world transform may have changed.
    uint32_t TransformVersion() const {
        Placed();
        return _placementVersion;
    }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 angles) { SetRotation(Quat::Euler(angles)); }
    void SetWorldPose(const Pose& pose);

    Vec3 Right() const { return Rotation() * Vec3::Right(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }
    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    /// Does nothing when `point` is its own position.
    void LookAt(Vec3 point, Vec3 up = Vec3::Up());
    /// About its own axes.
    void Rotate(Vec3 angles) { SetLocalRotation(_localRotation * Quat::Euler(angles)); }

    /// From local to world and back. Points and vectors are scaled, directions only turned.
    Vec3 TransformPoint(Vec3 point) const { return WorldMatrix().TransformPoint(point); }
    Vec3 TransformVector(Vec3 vector) const { return WorldMatrix().TransformVector(vector); }
    Vec3 TransformDirection(Vec3 direction) const { return Rotation() * direction; }
    Vec3 InverseTransformPoint(Vec3 point) const;
    Vec3 InverseTransformVector(Vec3 vector) const;
    Vec3 InverseTransformDirection(Vec3 direction) const { return Rotation().Inverse() * direction; }

    /// Adds a component, which wakes at once if the object is active.
    template <class T>
    T& Add() {
        return Add<T>([](T&) {});
    }
    /// `setUp` fills the component's fields before it wakes.
    template <class T, class SetUp>
    T& Add(SetUp setUp) {
        T& component = static_cast<T&>(Attach(TypeOf<T>()));
        setUp(component);
        Awaken(component);
        return component;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Searches take a component type or an interface, and go in hierarchy order. Those through
    /// children and parents begin with this object, which counts even when it is inactive.
    template <class T>
    Ref<T> Get() const {
        return First<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Children, inactive);
    }
    template <class T>
    Ref<T> GetInParents(Inactive inactive = Inactive::Include) const {
        return First<T>(Reach::Parents, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return All<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Reach::Children, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetAllInParents(Inactive inactive = Inactive::Include) const {
        return All<T>(Reach::Parents, inactive);
    }

    /// Calls `visit` with each match, in the order of the searches above, without gathering them first.
    template <class T, class Visit>
    void ForEachInChildren(Visit visit, Inactive inactive = Inactive::Skip) const {
        Search(Reach::Children, inactive, VisitEach<T, Visit>, &visit);
    }
    template <class T, class Visit>
    void ForEachInParents(Visit visit, Inactive inactive = Inactive::Include) const {
        Search(Reach::Parents, inactive, VisitEach<T, Visit>, &visit);
    }

    /// Calls `visit` with this object and then everything below it, in hierarchy order.
    template <class Visit>
    void ForEachInTree(Visit&& visit) {
        visit(*this);
        for (size_t i = 0; i < _children.size(); ++i) _children[i]->ForEachInTree(visit);
    }

private:
    friend class World;
    friend class TreeBuilder;

    enum class Reach { Self, Children, Parents };

    struct Placement {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
    };

    explicit SceneObject(std::string name);

    /// Offers components to `accept` until it returns true.
    bool Search(Reach reach, Inactive inactive, bool (*accept)(Component&, void*), void* result) const;

    template <class T>
    Ref<T> First(Reach reach, Inactive inactive) const {
        T* found = nullptr;
        const auto accept = [](auto& component, void* result) {
            return (*static_cast<T**>(result) = dynamic_cast<T*>(&component)) != nullptr;
        };
        Search(reach, inactive, accept, &found);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> All(Reach reach, Inactive inactive) const {
        std::vector<Ref<T>> found;
        const auto accept = [](auto& component, void* result) {
            if (T* match = dynamic_cast<T*>(&component)) static_cast<std::vector<Ref<T>>*>(result)->push_back(match);
            return false;
        };
        Search(reach, inactive, accept, &found);
        return found;
    }

    template <class T, class Visit>
    static bool VisitEach(Component& component, void* visit) {
        if (T* match = dynamic_cast<T*>(&component)) (*static_cast<Visit*>(visit))(*match);
        return false;
    }

    Component& Attach(const TypeInfo& type);
    void Awaken(Component& component);
    std::vector<SceneObject*>& Siblings() const;

    const Placement& Placed() const {
        if (_moved) Place();
        return _placement;
    }
    void Place() const;
    void MarkMoved();

    // What each frame reads and writes of a moving object comes first, side by side, and fills the
    // first three cache lines to the byte: a crowd has thousands. Whatever joins it pushes the
    // placement into a fourth.
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;  ///< Owned.
    int _layer = 0;
    bool _static = false;
    bool _activeSelf = true;
    bool _active = false;
    mutable bool _moved = true;              ///< Then so is everything below it.
    mutable uint32_t _placementVersion = 0;  ///< Counts the times it was placed.
    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale = Vec3::One();
    mutable Placement _placement;

    bool _inWorld = false;  ///< False in a template, and in a scene that is still being loaded.
    bool _kept = false;
    std::string _name;
    std::string _tag;
    std::vector<std::unique_ptr<Component>> _components;

    inline static uint64_t _changes = 0;
};

}  // namespace engine
