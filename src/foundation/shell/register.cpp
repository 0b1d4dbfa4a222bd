/*
 * Hands this folder's component, asset and event types to the engine's type registry, in one
 * function that takes the registry from its caller.
 */
#include "foundation/register.h"

#include "foundation/shell/activation_timer.h"
#include "foundation/shell/economics.h"
#include "foundation/shell/event_relays.h"
#include "foundation/shell/level_conditions.h"
#include "foundation/shell/level_controls.h"
#include "foundation/shell/level_management.h"
#include "foundation/shell/level_transition.h"
#include "foundation/shell/save_action.h"
#include "foundation/shell/screen_debugger.h"
#include "foundation/shell/scriptable_setting.h"
#include "foundation/shell/splash_preloader.h"
#include "foundation/shell/time_controller.h"
#include "foundation/shell/vibration_controls.h"

// The types are template arguments, so a new one needs its name in a list here and its header
// among the includes. Nested records such as `LevelsPattern::Settings` aren't listed, although
// they have a `Describe` of their own.
void RegisterShellTypes(engine::TypeRegistry& types) {
    types.Add<SaveAction, ScriptableSettingManager, TimeController, Economics>();
    types.Add<PlayerDiedEvent, PlayerReviveEvent, HostageDiedEvent, HostageReviveEvent>();
    types.Add<LevelStartedEvent, LevelWonEvent, LevelLostEvent>();
    types.Add<EventManagerBehaviour, EventActivator, EventGroupActivator, IndexCondition>();
    types.Add<LevelManagement, LevelsPattern, LevelManager, LevelChanger, LevelNumber, LevelComponent>();
    types.Add<LevelIndexCondition, LevelOrderCondition, LevelTransition, SplashPreloader, ActivationTimerView>();
    types.Add<VibrationSwitcher, VibrateButton, VibrationInvoker, ScreenDebugger, ScreenMessage>();
}
