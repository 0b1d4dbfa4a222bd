#include "foundation/register.h"

#include "foundation/framework/action_invoker.h"
#include "foundation/framework/audio_utils.h"
#include "foundation/framework/demo_aids.h"
#include "foundation/framework/entity.h"
#include "foundation/framework/followers.h"
#include "foundation/framework/lifetime.h"
#include "foundation/framework/pooling.h"
#include "foundation/framework/world_manager.h"

void RegisterFrameworkTypes(engine::TypeRegistry& types) {
    using namespace Vantor;
    types.Add<Entity, AudioUtils, WorldManager, Pooling::PoolingManager, Pooling::PoolableObject>();
    types.Add<ActionInvoker, BindedTransform, CopyPosition, BlendedBounce>();
    types.Add<DestroyWithDelay, DontDestroyOnLoad, DisableAtStartBehaviour>();
    types.Add<PivotDisplayer, FPSCounter, InstructionsToggle>();
}
