/*
 * Adds the four navigation types to the registry it is handed, in a single call.
 */
#include "engine/register.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/spline.h"

namespace engine {

void RegisterNavigationTypes(TypeRegistry& types) { types.Add<NavAgent, NavObstacle, NavMeshData, Spline>(); }

}  // namespace engine
