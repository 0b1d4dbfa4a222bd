#pragma once
#include <span>

#include "engine/scene/component.h"
#include "engine/scene/system.h"

namespace engine {

/// Owns the objects of the scene, and sends their components every callback in its turn.
class World : public System {
public:
    std::vector<SceneObject*>& Roots() { return _roots; }

    /// Takes in a tree that was built outside, as a root or under `parent`, without waking it.
    SceneObject& Insert(std::unique_ptr<SceneObject> tree, SceneObject* parent);
    /// Brings inserted trees to life: all are edited, then woken, then enabled.
    void BringToLife(std::span<SceneObject* const> trees);
    /// Inserts and brings to life the children of a scene's stand-in.
    void AdmitScene(SceneObject& standIn);

    /// Follows a change of an object's own switch, or of its parent.
    void RefreshActive(SceneObject& object);
    /// Wakes, enables or disables a component, as its switches now ask.
    void Refresh(Component& component);

    void QueueDestruction(SceneObject& object);
    void QueueDestruction(Component& component);
    void DestroyQueued();
    /// Now: the first spares what is kept across scenes.
    void DestroyScene() { DestroyRoots(false); }
    void DestroyEverything() { DestroyRoots(true); }

    void StartPending();
    void RunPhase(Phase phase);
    /// To every component that has woken and is on an active object.
    void Broadcast(void (Component::*callback)());

private:
    /// The enabled, started components that override one per-frame callback.
    struct PhaseList {
        std::vector<Component*> components;  ///< Null where one has left.
        bool hasGaps = false;
    };

    template <void (Component::*Callback)()>
    void Dispatch(Phase phase);
    void JoinPhases(Component& component);
    void LeavePhases(Component& component);

    static bool ShouldBeActive(const SceneObject& object);
    /// Returns whether any object went inactive. There must be room in `_changed` for the tree's components.
    bool UpdateActiveFlags(SceneObject& object);
    void RefreshChangedSince(size_t first);
    void WakeIfDue(Component& component);
    void Disable(Component& component);
    void DestroyRoots(bool keptToo);

    std::vector<SceneObject*> _roots;
    std::array<PhaseList, kPhaseCount> _phases;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Component*> _changed;  ///< A stack: callbacks switch objects while others are being switched.
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
};

}  // namespace engine
