/*
 * Hands the enemy AI's types to the engine's type registry, with the calls grouped by role: the
 * entity with its targets and spawner, then the state machine, transitions, states, sub-states,
 * behaviours, animation, movement and character changers. It keeps no state of its own and makes
 * no instances.
 */
#include "level/register.h"

#include "level/ai/ai_manager.h"
#include "level/ai/animation_events.h"
#include "level/ai/behaviour_setup.h"
#include "level/ai/character_changers.h"
#include "level/ai/debugger.h"
#include "level/ai/fight_states.h"
#include "level/ai/move_states.h"
#include "level/ai/movement_animation.h"
#include "level/ai/nav_mesh_movement.h"
#include "level/ai/spawner.h"
#include "level/ai/sub_states.h"
#include "level/ai/transitions.h"

void RegisterAiTypes(engine::TypeRegistry& types) {
    types.Add<AIEntity, AIManager, Spawner, TargetSetter, TargetSetup>();
    types.Add<StateMachine, State, TaskState, SubState, DebugSettings>();
    // StateTransition itself is left out: its Entered and Exited are pure virtual, so no instance
    // of it can exist. Types derived from it, such as PublicTransition, name it as their base when
    // they describe themselves.
    types.Add<PublicTransition, PeekTransition, AIEntityStateTransition, DieTransition, TaskTransition,
              WeightDecisionTransition, DelayTransition, DelayedTransition>();
    types.Add<NavMeshMoveState, RollingState, CornerMovementState, FollowState, AimMovement>();
    types.Add<TurnState, AIShootState, MeleeAttackState, ExplodeState, DieState, HostageCarrierState>();
    types.Add<CornerRotationSubState, TargetLookSubState, AnimationSubState>();
    types
        .Add<Behaviours::MovementBehaviour, FlipBehaviour, ShootTargetBehaviour, WaitBehaviour, EnemyFollowBehaviour>();
    types.Add<SubBehaviour, EnemyLookAtTargetSubBehaviour, AnimationSubBehaviour>();
    types.Add<BehaviourSettings, FastFlipSettings, FastMovementSettings, BehaviourManagement, BehaviourChanger,
              InitialBehaviour>();
    types.Add<AnimationController, AnimationsPreset, MovementAnimation, AnimatorEvents, AnimationTrigger,
              FastAnimation>();
    types.Add<NavMeshMovement, EasyNavMeshDataLoader>();
    types.Add<WeaponChanger, CharacterChanger, AnimatorChanger, CharacterViewRandomizer>();
}
