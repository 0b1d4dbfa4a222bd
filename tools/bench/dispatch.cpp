#include "bench/dispatch.h"

#include "bench/samples.h"
#include "engine/scene/world.h"
#include "harness/virtual_game.h"

using namespace engine;

namespace {

constexpr int kComponents = 10'000;
constexpr int kRounds = 301;

/// As little work as a callback can do and still be seen to do it.
class Ticker : public Component {
public:
    void Frame() override { ++_ticks; }

private:
    int64_t _ticks = 0;
};

}  // namespace

DispatchCost MeasureDispatch() {
    VirtualGame game({});
    std::vector<Component*> components;
    for (int i = 0; i < kComponents; ++i) components.push_back(&SceneObject::Create("Ticker").Add<Ticker>());
    game.RunFrames();

    // Taken in turns, so that both see the same state of the machine.
    Samples engine, bare;
    World& world = Use<World>();
    for (int round = 0; round < kRounds; ++round) {
        Stopwatch watch;
        world.RunPhase(Phase::Frame);
        engine.Add(watch.Milliseconds() * 1000);
        watch.Restart();
        for (Component* component : components) component->Frame();
        bare.Add(watch.Milliseconds() * 1000);
    }
    return {engine.Median(), bare.Median()};
}
