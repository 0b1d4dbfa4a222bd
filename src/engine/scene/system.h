#pragma once
#include <memory>

#include "engine/core/ref.h"

namespace engine {

/// An engine facility with one instance a run (physics, tweens, the interface...). It takes part
/// in the frame by overriding its stage; the stages are listed in the frame's order.
/// Systems outlive every scene object and asset, and end in reverse order of first use.
class System : public Tracked {
public:
    /// After input is read: answers from the platform.
    virtual void BeginFrame() {}
    /// After each round of `PhysicsStep` callbacks.
    virtual void Simulate(float /*step*/) {}
    /// Before `Frame`: interface pointer events.
    virtual void HandlePointer() {}
    /// After `Frame` and the routines: tweens.
    virtual void AdvanceTimers() {}
    virtual void Navigate() {}
    virtual void Animate() {}
    /// After `AfterFrame`, destruction and a scene switch; before drawing, with or without a display.
    virtual void EndFrame() {}
};

namespace detail {
void AdoptSystem(std::unique_ptr<System> system);
}

/// The run's instance of a system, made on first use.
template <class T>
T& Use() {
    static Ref<T> instance;
    if (!instance) {
        auto system = std::make_unique<T>();
        instance = system.get();
        detail::AdoptSystem(std::move(system));
    }
    return *instance;
}

}  // namespace engine
