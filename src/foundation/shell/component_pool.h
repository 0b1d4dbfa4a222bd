/*
 * Hands out scene objects made from one template and finds free ones by their own active flag, so
 * a user returns a copy just by deactivating it. GetObject first drops entries whose object is
 * gone, then reuses or creates. The other methods leave such entries in the list and step over
 * them.
 */
#pragma once
#include "engine/content/template.h"
#include "engine/scene/component.h"

/// Copies of a template whose root carries a `T`, under one parent, reused once they are inactive.
template <class T>
class Pool {
public:
    Pool() = default;
    Pool(engine::Ref<engine::Template> poolObject, engine::Ref<engine::SceneObject> parent)
        : _poolObject(poolObject), _parent(parent) {}

    const std::vector<engine::Ref<T>>& Objects() const { return _objects; }

    /// The first inactive copy (or the first active one, without `getInactive`), or else a new one.
    engine::Ref<T> GetObject(bool enable = true, bool getInactive = true) {
        // Must come before the search: IsActive is false for an empty reference, so a dead entry
        // would pass for a free copy.
        std::erase_if(_objects, [](const engine::Ref<T>& entry) { return !entry || entry->Object().IsEnding(); });
        // IsActive is the projection, so the search looks for a copy whose active flag equals
        // `!getInactive`.
        const auto found = std::ranges::find(_objects, !getInactive, IsActive);
        const engine::Ref<T> entry = found != _objects.end() ? *found : Create();
        if (enable) entry->Object().SetActive(true);
        return entry;
    }

    bool HasActive() const { return std::ranges::any_of(_objects, IsActive); }

    void CreatePool(int count) {
        for (int i = 0; i < count; ++i) Create()->Object().SetActive(false);
    }

    void DisableAll() {
        for (const engine::Ref<T>& entry : _objects) {
            if (entry) entry->Object().SetActive(false);
        }
    }

    // Destroyed copies stay listed until the next GetObject or Clear.
    void ClearInactive() {
        for (const engine::Ref<T>& entry : _objects) {
            if (entry && !IsActive(entry)) entry->Object().Destroy();
        }
    }

    void Clear() {
        // ClearInactive spares active copies, so they are all switched off first.
        DisableAll();
        ClearInactive();
        _objects.clear();
    }

private:
    static bool IsActive(const engine::Ref<T>& entry) { return entry && entry->Object().IsActiveSelf(); }

    engine::Ref<T> Create() { return _objects.emplace_back(_poolObject->Instantiate(_parent).template Get<T>()); }

    engine::Ref<engine::Template> _poolObject;
    engine::Ref<engine::SceneObject> _parent;
    std::vector<engine::Ref<T>> _objects;
};
