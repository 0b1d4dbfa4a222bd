/*
 * Holds the tree of scene objects and takes their components through life: edited, woken, enabled,
 * started, called in each phase, disabled, destroyed. Insert only places a tree; BringToLife and
 * RefreshActive set the active flags and collect the affected components in _changed, then wake
 * them all before enabling them. A newly enabled component waits in _unstarted until StartPending
 * puts it in the phase lists that Dispatch walks. Destruction is queued first, and DestroyQueued
 * later sends the last callbacks and deletes. Callbacks may call back in, so leavers become nulls
 * in the phase lists instead of shrinking them.
 */
#include "engine/scene/world.h"

#include "engine/core/log.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

void Send(Component& component, void (Component::*callback)()) {
    Guarded(component.Identity(), [&] { (component.*callback)(); });
}

/// Room for `extra` more, growing as `push_back` would, so that what follows can't fail halfway.
template <class T>
void MakeRoom(std::vector<T>& list, size_t extra) {
    // At least doubling keeps many small requests cheap: with size 7, capacity 8 and 3 extra, it
    // reserves 16 and not 10.
    if (list.capacity() - list.size() < extra) list.reserve(std::max(list.size() + extra, 2 * list.capacity()));
}

size_t ComponentsInTree(SceneObject& tree) {
    size_t count = 0;
    tree.ForEachInTree([&count](const SceneObject& object) { count += object.Components().size(); });
    return count;
}

}  // namespace

SceneObject& World::Insert(std::unique_ptr<SceneObject> tree, SceneObject* parent) {
    tree->_parent = parent;
    // Comes before the release: should it throw, `tree` still owns the objects.
    tree->Siblings().push_back(tree.get());
    SceneObject& object = *tree.release();
    object.MarkMoved();
    return object;
}

void World::BringToLife(std::span<SceneObject* const> trees) {
    for (SceneObject* tree : trees) {
        if (tree->_parent && !tree->_parent->_inWorld) return;
        tree->ForEachInTree([](SceneObject& object) {
            // The size is read anew each time, as OnEdited may add components to the object.
            for (size_t i = 0; i < object._components.size(); ++i) Send(*object._components[i], &Component::OnEdited);
        });
    }
    size_t components = 0;
    for (SceneObject* tree : trees) components += ComponentsInTree(*tree);
    // Counted after OnEdited, which may have added components, and before a flag changes, so that
    // a failed allocation leaves no tree half switched.
    MakeRoom(_changed, components);
    const size_t first = _changed.size();
    for (SceneObject* tree : trees) {
        tree->ForEachInTree([](SceneObject& object) { object._inWorld = true; });
        // A tree put under a dying parent will be deleted with it, so it must be queued too. Being
        // marked as ending, its components are then not woken.
        if (tree->_parent && tree->_parent->IsEnding()) QueueDestruction(*tree);
        UpdateActiveFlags(*tree);
    }
    RefreshChangedSince(first);
}

void World::AdmitScene(SceneObject& standIn) {
    MakeRoom(_roots, standIn._children.size());  // Then no tree is left with neither owner nor place.
    const std::vector<SceneObject*> trees = std::exchange(standIn._children, {});
    for (SceneObject* tree : trees) Insert(std::unique_ptr<SceneObject>(tree), nullptr);
    BringToLife(trees);
}

void World::RefreshActive(SceneObject& object) {
    if (ShouldBeActive(object) == object._active) return;
    MakeRoom(_changed, ComponentsInTree(object));
    const size_t first = _changed.size();
    // All flags are set by now, so the scheduler can tell whose routines to stop, and they end
    // before the first OnDisabled is sent.
    if (UpdateActiveFlags(object)) Use<Scheduler>().StopRoutinesOfInactive();
    RefreshChangedSince(first);
}

bool World::ShouldBeActive(const SceneObject& object) {
    return object._inWorld && object._activeSelf && (!object._parent || object._parent->_active);
}

bool World::UpdateActiveFlags(SceneObject& object) {
    const bool active = ShouldBeActive(object);
    // The children depend on this flag, not on what lies above it, so if it stays the same, the
    // tree below needs no visit.
    if (active == object._active) return false;
    object._active = active;
    for (const auto& component : object._components) _changed.push_back(component.get());
    for (SceneObject* child : object._children) UpdateActiveFlags(*child);
    // Whatever changes further down changes the same way as this object, so its own direction
    // answers for the whole tree.
    return !active;
}

void World::RefreshChangedSince(size_t first) {
    // Nested calls push above `end` and cut back to it before they return, so this call's part
    // stays intact. They may reallocate the vector, hence the indexes.
    const size_t end = _changed.size();
    for (size_t i = first; i < end; ++i) WakeIfDue(*_changed[i]);
    for (size_t i = first; i < end; ++i) {
        Component& component = *_changed[i];
        Guarded(component.Identity(), [&] { Refresh(component); });
    }
    _changed.resize(first);
}

void World::WakeIfDue(Component& component) {
    if (component._woken || !component._object->_active || component.IsEnding()) return;
    // Set before the callback, so that a nested refresh can't send Wake twice.
    component._woken = true;
    Send(component, &Component::Wake);
}

void World::Refresh(Component& component) {
    // Comes before the switches are read, as Wake may turn the component or its object off.
    WakeIfDue(component);
    if (!component._enabled || !component._object->_active) return Disable(component);
    if (component._running || component.IsEnding()) return;

    if (component._started) {
        JoinPhases(component);
    } else {
        // May add a component twice, if it is disabled and enabled again before its start;
        // StartPending skips the second by its `_started`.
        _unstarted.emplace_back(component);
    }
    component._running = true;
    Send(component, &Component::OnEnabled);
}

void World::Disable(Component& component) {
    if (!component._running) return;
    // Cleared before OnDisabled, so that a nested call returns at once and doesn't send it again.
    component._running = false;
    LeavePhases(component);
    Send(component, &Component::OnDisabled);
}

void World::QueueDestruction(SceneObject& object) {
    // All of the tree or none of it: a part left unmarked would be deleted with the rest, unannounced.
    size_t objects = 0;
    object.ForEachInTree([&objects](const SceneObject&) { ++objects; });
    MakeRoom(_doomedObjects, objects);
    MakeRoom(_doomedComponents, ComponentsInTree(object));
    object.ForEachInTree([this](SceneObject& doomed) {
        // A part that was queued earlier keeps its one entry, while the walk still covers the rest
        // of the tree.
        if (!doomed.IsEnding()) _doomedObjects.emplace_back(doomed);
        doomed.MarkEnding();
        for (const auto& component : doomed._components) QueueDestruction(*component);
    });
}

void World::QueueDestruction(Component& component) {
    if (component.IsEnding()) return;
    MakeRoom(_doomedComponents, 1);
    // `_running` stays as it is: per-frame callbacks end now, but OnDisabled is still owed and
    // comes from DestroyQueued.
    component.MarkEnding();
    LeavePhases(component);
    _doomedComponents.emplace_back(component);
}

void World::DestroyQueued() {
    // The callbacks may queue more, which then goes in the same sweep.
    for (size_t disabled = 0, told = 0; told < _doomedComponents.size();) {
        // Everything queued is disabled before the next OnDestroyed. With two queued: disable 0,
        // disable 1, tell 0; if that queues a third, disable 2, then tell 1 and 2. One that never
        // woke isn't told.
        if (disabled < _doomedComponents.size()) {
            if (const Ref<Component> component = _doomedComponents[disabled++]) Disable(*component);
        } else if (const Ref<Component> component = _doomedComponents[told++]; component && component->_woken) {
            Send(*component, &Component::OnDestroyed);
        }
    }
    // What a destructor queues waits for the next sweep.
    const size_t componentCount = _doomedComponents.size(), objectCount = _doomedObjects.size();
    for (size_t i = 0; i < componentCount; ++i) {
        const Ref<Component> component = _doomedComponents[i];
        // A component whose object is ending too is deleted along with that object below.
        if (!component || component->_object->IsEnding()) continue;
        auto& owned = component->_object->_components;
        const auto place = std::ranges::find(owned, component.Pointer(), &std::unique_ptr<Component>::get);
        // Taken out first, so that its destructor runs at the end of the round, when the list is
        // whole again.
        const std::unique_ptr<Component> detached = std::move(*place);
        owned.erase(place);
    }
    for (size_t i = 0; i < objectCount; ++i) {
        const Ref<SceneObject> object = _doomedObjects[i];
        // Just the top of each doomed tree is deleted here, and takes its children with it; their
        // entries are passed over.
        if (!object || (object->_parent && object->_parent->IsEnding())) continue;
        std::erase(object->Siblings(), object.Pointer());
        delete object.Pointer();
    }
    _doomedComponents.erase(_doomedComponents.begin(),
                            _doomedComponents.begin() + static_cast<std::ptrdiff_t>(componentCount));
    _doomedObjects.erase(_doomedObjects.begin(), _doomedObjects.begin() + static_cast<std::ptrdiff_t>(objectCount));
}

void World::DestroyRoots(bool keptToo) {
    const auto goes = [keptToo](const SceneObject* root) { return keptToo || !root->_kept; };
    // A last callback may leave a new object behind, such as a puff of smoke.
    do {
        for (SceneObject* root : _roots) {
            if (goes(root)) QueueDestruction(*root);
        }
        DestroyQueued();
    } while (std::ranges::any_of(_roots, goes));
}

void World::StartPending() {
    for (size_t i = 0; i < _unstarted.size(); ++i) {
        const Ref<Component> component = _unstarted[i];
        // One that was disabled meanwhile isn't lost: with `_started` still false, Refresh queues
        // it again when it is next enabled.
        if (!component || component->_started || !component->_running || component->IsEnding()) continue;
        try {
            JoinPhases(*component);
        } catch (...) {
            LogCurrentException(component->Identity());
            continue;
        }
        // Set before Start, so that a component which turns itself off and on there rejoins the
        // phase lists directly.
        component->_started = true;
        Send(*component, &Component::Start);
    }
    _unstarted.clear();
}

void World::RunPhase(Phase phase) {
    StartPending();
    switch (phase) {
        case Phase::PhysicsStep:
            return Dispatch<&Component::PhysicsStep>(phase);
        case Phase::Frame:
            return Dispatch<&Component::Frame>(phase);
        case Phase::AfterFrame:
            return Dispatch<&Component::AfterFrame>(phase);
        case Phase::DrawGizmos:
            return Dispatch<&Component::DrawGizmos>(phase);
    }
}

template <void (Component::*Callback)()>
void World::Dispatch(Phase phase) {
    const auto index = static_cast<size_t>(phase);
    std::vector<Component*>& components = _phases[index].components;
    if (std::exchange(_phases[index].hasGaps, false)) {
        // Those before the first gap keep their places, and are not visited for it.
        const auto firstGap = static_cast<size_t>(std::ranges::find(components, nullptr) - components.begin());
        std::erase(components, nullptr);
        // With [A, null, B], B moves from place 2 to 1. Its recorded place must follow, or
        // LeavePhases would blank another's entry.
        for (size_t i = firstGap; i < components.size(); ++i) components[i]->_listPlaces[index] = static_cast<int>(i);
    }
    // Whatever joins on the way waits for the next round.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        // Read at its turn, as an earlier callback may have blanked it or made the vector grow.
        Component* component = components[i];
        if (!component) continue;
        try {
            (component->*Callback)();
        } catch (...) {
            LogCurrentException(component->Identity());
        }
    }
}

void World::JoinPhases(Component& component) {
    for (size_t phase = 0; phase < kPhaseCount; ++phase) {
        // One bit for each phase: a mask of binary 101 joins phases 0 and 2.
        if (!(component._type->phases >> phase & 1u)) continue;
        std::vector<Component*>& components = _phases[phase].components;
        try {
            components.push_back(&component);
        } catch (...) {
            LeavePhases(component);
            throw;
        }
        component._listPlaces[phase] = static_cast<int>(components.size() - 1);
    }
}

void World::LeavePhases(Component& component) {
    for (size_t phase = 0; phase < kPhaseCount; ++phase) {
        // The -1 makes a second call harmless, such as the one from Disable after QueueDestruction
        // has already called this.
        const int place = std::exchange(component._listPlaces[phase], -1);
        if (place < 0) continue;
        _phases[phase].components[place] = nullptr;
        _phases[phase].hasGaps = true;
    }
}

void World::Broadcast(void (Component::*callback)()) {
    // A copy, as a callback may change the trees; whether each component still qualifies is asked
    // just before its turn.
    std::vector<Component*> everyone;
    for (SceneObject* root : _roots) {
        root->ForEachInTree([&](const SceneObject& object) {
            for (const auto& component : object._components) everyone.push_back(component.get());
        });
    }
    for (Component* component : everyone) {
        if (component->_woken && component->_object->_active && !component->IsEnding()) Send(*component, callback);
    }
}

}  // namespace engine
