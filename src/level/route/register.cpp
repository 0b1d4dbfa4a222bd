/*
 * Registers the route's path follower and camera view with the engine.
 */
#include "level/register.h"

#include "level/route/path_follower.h"
#include "level/route/player_camera_view.h"

void RegisterRouteTypes(engine::TypeRegistry& types) { types.Add<PathFollower, PlayerCameraView>(); }
