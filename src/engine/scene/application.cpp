/*
 * Carries a run from its start through its frames to its end. Systems join a list through
 * `AdoptSystem`, and `RunFrame` takes them through its stages in the order in which they joined,
 * with the phases of the world's components in between. The list and the current application are
 * shared by the whole process, so a second application is refused until the first has shut down.
 */
#include "engine/scene/application.h"

#include "engine/audio/audio_system.h"
#include "engine/content/asset_library.h"
#include "engine/content/game_settings.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_scoped.h"
#include "engine/core/timeline.h"
#include "engine/input/input_state.h"
#include "engine/platform/clock.h"
#include "engine/platform/display.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Application* current = nullptr;
std::vector<std::unique_ptr<System>> systems;

template <class... Args>
void RunStage(void (System::*stage)(Args...), Args... args) {
    // By index: a stage may bring another system into use.
    for (size_t i = 0; i < systems.size(); ++i) {
        // Refers to the system itself and not to its slot, which may move when the list grows
        // during the stage.
        System& system = *systems[i];
        Guarded(system.Identity(), [&] { (system.*stage)(args...); });
    }
}

}  // namespace

unsigned detail::currentRun = 0;

void detail::AdoptSystem(std::unique_ptr<System> system) {
    if (!current) throw std::logic_error(system->DebugName() + " was used outside a run");
    systems.push_back(std::move(system));
}

Application::Application(Settings settings, Platform platform, const TypeRegistry& types)
    : _settings(std::move(settings)), _platform(std::move(platform)), _types(types) {
    if (current) throw std::logic_error("an application is already running");
    current = this;
    ++detail::currentRun;
    Random().Seed(_settings.seed);
    // Replaces the whole timeline, so no time carries over from an earlier run.
    Timeline::Current() = {.utc = _platform.Find<Clock>()->UtcSeconds()};
    try {
        Use<GameSettings>().Load();
    } catch (...) {
        // The destructor doesn't run when the constructor throws, and `current` would go on
        // blocking every later run.
        ShutDown();
        throw;
    }
}

Application::~Application() { ShutDown(); }

void Application::ShutDown() {
    _quitting = true;
    // Comes first, while the objects and systems that a component may want to reach still exist.
    Use<World>().Broadcast(&Component::OnQuit);
    Use<World>().DestroyEverything();
    Use<Scheduler>().DropEnded();
    Use<SceneLoader>().Abandon();
    Use<AssetLibrary>().ReleaseAll();
    // The last to join goes first. Each is off the list before it is destroyed, and `current` is
    // still set meanwhile.
    while (!systems.empty()) {
        const std::unique_ptr<System> last = std::move(systems.back());
        systems.pop_back();
    }
    current = nullptr;
}

Application& Application::Current() {
    if (!current) throw std::logic_error("no application is running");
    return *current;
}

void Application::OpenScene(const std::string& name) { Use<SceneLoader>().OpenNow(name); }

void Application::RunFrame() {
    World& world = Use<World>();
    Timeline& timeline = Timeline::Current();
    Clock& clock = *_platform.Find<Clock>();
    const double elapsed = clock.NextFrame(timeline.targetFrameRate);
    InputState& input = Use<InputState>();
    const bool wasAway = input.IsAway();
    input.ReadFrame();
    // A phone stops a game sent to the background: a frame spent away, even in part, takes no time.
    timeline.BeginFrame(wasAway || input.IsAway() ? 0 : elapsed);
    timeline.utc = clock.UtcSeconds();
    // Only on a change, so sound is paused and `OnPutAway` sent once for each time away.
    if (input.IsAway() != wasAway) {
        Use<AudioSystem>().SetPaused(input.IsAway());
        if (input.IsAway()) world.Broadcast(&Component::OnPutAway);
    }

    RunStage(&System::BeginFrame);
    Use<Scheduler>().ResumeRealWaits();
    world.StartPending();

    // A frame may take several steps or none. Components act before the systems simulate, so what
    // they change counts in the same step.
    while (timeline.NextPhysicsStep()) {
        world.RunPhase(Phase::PhysicsStep);
        RunStage(&System::Simulate, timeline.stepUnderWay);
    }

    RunStage(&System::HandlePointer);
    world.RunPhase(Phase::Frame);
    Use<Scheduler>().ResumeOtherWaits();
    RunStage(&System::AdvanceTimers);
    RunStage(&System::Navigate);
    RunStage(&System::Animate);
    world.RunPhase(Phase::AfterFrame);

    // Waits until the frame's phases are over, and comes before the scene advances and the picture
    // is drawn.
    world.DestroyQueued();
    Use<SceneLoader>().Advance();
    world.StartPending();  // Nothing is drawn before it has started.

    RunStage(&System::EndFrame);
    if (_settings.gizmos) world.RunPhase(Phase::DrawGizmos);
    // A run without a display does all the rest of the frame.
    if (auto* display = _platform.Find<Display>()) Guarded({}, [display] { display->Present(); });
}

}  // namespace engine
