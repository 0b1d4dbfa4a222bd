#pragma once
#include <array>
#include <functional>

#include "engine/content/type.h"
#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Collider;
struct Contact;

/// One behaviour of a scene object. An exception in a callback is logged and the frame goes on.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not available in a constructor.
    SceneObject& Object() const { return *_object; }
    const TypeInfo& DescribedType() const { return *_type; }
    std::string DebugName() const override;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnabled` and `OnDisabled`.
    bool IsActiveAndEnabled() const { return _running; }
    bool HasWoken() const { return _woken; }

    /// Destroys this component alone, at the end of the frame.
    void RemoveFromObject();

    /// Runs a routine at once up to its first wait. It stops when the object is deactivated or
    /// this component destroyed, and doesn't start on an inactive object.
    RoutineHandle Run(Routine routine);
    /// The same, but it ignores whether the object is active.
    RoutineHandle RunTask(Routine routine);
    /// Stops what `Run` started.
    void StopRoutines();

    /// Calls back after some game time, active or not.
    RoutineHandle CallLater(float seconds, std::function<void()> callback);
    /// Cancels what `CallLater` scheduled.
    void CancelDelayedCalls();

    /// Its fields have been filled from content: before `Wake`, and on inactive objects too.
    virtual void OnEdited() {}
    /// What makes the content it was given unusable, if anything: asked of every component of a
    /// scene once it is built, before anything wakes. A problem fails the load, naming the component.
    virtual std::string ContentProblem() const { return {}; }
    /// Once, when its object is first active, even if this component is disabled.
    virtual void Wake() {}
    virtual void OnEnabled() {}
    /// Once, before its first frame.
    virtual void Start() {}
    virtual void PhysicsStep() {}
    virtual void Frame() {}
    virtual void AfterFrame() {}
    virtual void OnDisabled() {}
    /// Only if it has woken.
    virtual void OnDestroyed() {}
    virtual void OnSceneLoaded() {}
    virtual void OnQuit() {}
    /// When the window is hidden or loses focus. The game's clock and sound stand still until it is back.
    virtual void OnPutAway() {}
    /// Every frame, when the application shows gizmos.
    virtual void DrawGizmos() {}

    virtual void OnTriggerEntered(Collider& /*other*/) {}
    virtual void OnTriggerStayed(Collider& /*other*/) {}
    virtual void OnTriggerExited(Collider& /*other*/) {}
    virtual void OnContactBegan(const Contact& /*contact*/) {}
    virtual void OnContactEnded(const Contact& /*contact*/) {}

private:
    friend class SceneObject;
    friend class World;

    SceneObject* _object = nullptr;
    const TypeInfo* _type = nullptr;
    std::array<int, kPhaseCount> _listPlaces = {-1, -1, -1, -1};  ///< In the world's per-frame lists.
    bool _enabled = true;
    bool _woken = false;
    bool _running = false;
    bool _started = false;
};

}  // namespace engine
