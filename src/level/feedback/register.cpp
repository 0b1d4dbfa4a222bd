/*
 * Adds the level's feedback types to the engine's type registry in a single call.
 */
#include "level/register.h"

#include "level/feedback/combo_counter.h"
#include "level/feedback/cutscenes.h"
#include "level/feedback/enemy_counter.h"
#include "level/feedback/enemy_pointers.h"
#include "level/feedback/kill_rewards.h"
#include "level/feedback/level_labels.h"
#include "level/feedback/rifle_distance_display.h"
#include "level/feedback/scene_markers.h"
#include "level/feedback/slow_motion_shot.h"
#include "level/feedback/time_effects.h"
#include "level/feedback/tutorial.h"

// The nested Projectile of SlowMotionShot and DayTimeSettings of EnvironmantTimeController have a
// Describe of their own, but no entry here.
void RegisterFeedbackTypes(engine::TypeRegistry& types) {
    types.Add<SlowMotionShot, SlowMotionMolotov, PauseMenu, EnvironmantTimeController>();
    types.Add<EnemyTextCounter, EnemyDiedChecker, EnemyComboKillCounter, RifleDistanceDisplay>();
    types.Add<EnemyPointer, PointerIcon, PointerManager, Pointer>();
    types.Add<HeadshotCounter, OverscreenInscription, MoneyDrop, MoneyDropEffect, HitEffectStandalone>();
    types.Add<PercentsAfterFinish, LevelView, GuideController, TutorialMaker>();
    // FirstPoint and HitEvent are empty classes without a Describe of their own, and are listed
    // like the rest.
    types.Add<HelicopterMove, FirstPoint, HitEvent>();
    types.Add<PanicCutscene, CutScene1>();
}
