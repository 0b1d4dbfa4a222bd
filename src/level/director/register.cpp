/*
 * Adds the director's scene components and its transform asset to the engine's type registry, in
 * two batches.
 */
#include "level/register.h"

#include "level/director/game_process.h"
#include "level/director/movement.h"
#include "level/director/transform_tools.h"
#include "level/director/wave_trigger.h"

void RegisterDirectorTypes(engine::TypeRegistry& types) {
    types.Add<GameProcess, WaveTrigger, Movement>();
    types.Add<TransformSetup, TransformData, LookAt, LookCameraTransform>();
}
