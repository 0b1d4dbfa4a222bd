#pragma once
#include <functional>

#include "engine/scene/component.h"

namespace Ad::Tools {

/// A routine of which at most one run is under way: `IEnum _reload{this, [this] { return Reload(); }};`
class IEnum {
public:
    IEnum(engine::Ref<engine::Component> owner, std::function<engine::Routine()> routine)
        : Owner(owner), Routine(std::move(routine)) {}

    bool IsProcessing() const { return Coroutine.IsRunning(); }

    void Start() {
        Stop();
        Coroutine = Owner->Run(Routine());
    }
    void Stop() { Coroutine.Stop(); }

private:
    engine::Ref<engine::Component> Owner;
    engine::RoutineHandle Coroutine;
    std::function<engine::Routine()> Routine;
};

}  // namespace Ad::Tools
