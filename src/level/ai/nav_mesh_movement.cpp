/*
 * Steers a navigation agent and reports arrival by polling. Move stores a callback with its owner
 * and sets the destination; Frame then watches the agent, runs the callback on arrival and stops.
 * Stopping or disabling the agent makes Frame idle but leaves the stored callback in place.
 */
#include "level/ai/nav_mesh_movement.h"

#include <utility>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh_data.h"
#include "level/ai/animation_controller.h"

using namespace engine;

void NavMeshMovement::Describe(Type<NavMeshMovement>& type) {
    type.Field<&NavMeshMovement::_agent>("_agent")
        .Required()
        .Field<&NavMeshMovement::_speed>("_speed")
        .Field<&NavMeshMovement::_animationController>("_animationController")
        .Field<&NavMeshMovement::_xMoveName>("_xMoveName")
        .Field<&NavMeshMovement::_zMoveName>("_zMoveName")
        .Operation<&NavMeshMovement::Stop>("Stop")
        .Operation<&NavMeshMovement::Enable>("Enable")
        .Operation<&NavMeshMovement::Disable>("Disable");
}

void NavMeshMovement::Wake() { _agent->SetSpeed(_speed); }

void NavMeshMovement::Frame() {
    // While a path is pending, the remaining distance can't yet be relied on to describe the new
    // route.
    if (!_agent->IsEnabled() || _agent->IsStopped() || _agent->IsPathPending()) return;
    if (_animationController) {
        const Vec3 velocity = Object().InverseTransformDirection(_agent->Velocity());
        _animationController->SetFloat(_xMoveName, velocity.x);
        _animationController->SetFloat(_zMoveName, velocity.z);
    }
    if (!HasArrived()) return;

    // Taken out of the member before the call, so it can't run twice. The owner is checked because
    // the callback may use it.
    const std::function<void()> onFinish = std::exchange(_onMoveFinish, {});
    if (onFinish && _moveOwner.IsAlive()) onFinish();
    // Drops a callback that onFinish may have stored through Move, to match the Stop below.
    _onMoveFinish = {};
    Stop();
}

bool NavMeshMovement::HasArrived() const {
    // Being within the stopping distance isn't enough while a path remains: the agent must also
    // stand still.
    return _agent->RemainingDistance() <= _agent->StoppingDistance() &&
           (!_agent->HasPath() || _agent->Velocity() == Vec3());
}

void NavMeshMovement::Move(Vec3 position, const Tracked& owner, std::function<void()> onFinish) {
    _onMoveFinish = std::move(onFinish);
    _moveOwner = owner.Identity();
    Follow(position);
}

void NavMeshMovement::Follow(Vec3 position) {
    _agent->SetStopped(false);
    _agent->SetDestination(position);
}

void NavMeshMovement::Stop() {
    if (!_agent->IsEnabled()) return;
    // Replaces the old destination, so that lifting the stop later doesn't resume the old route.
    _agent->SetDestination(AgentTransform().Position());
    _agent->SetStopped(true);
}

void NavMeshMovement::Enable() { _agent->SetEnabled(true); }

void NavMeshMovement::Disable() { _agent->SetEnabled(false); }

SceneObject& NavMeshMovement::AgentTransform() const { return _agent->Object(); }

void EasyNavMeshDataLoader::Describe(Type<EasyNavMeshDataLoader>& type) {
    type.Field<&EasyNavMeshDataLoader::_navMeshData>("_navMeshData").Required();
}

void EasyNavMeshDataLoader::Wake() {
    // Removed first, so that two meshes don't overlap.
    NavMesh::RemoveAllData();
    NavMesh::AddData(*_navMeshData);
}
