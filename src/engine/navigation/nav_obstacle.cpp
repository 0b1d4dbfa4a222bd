/*
 * Registers a box with `NavWorld`, which watches it and cuts its hole once it has rested long
 * enough.
 */
#include "engine/navigation/nav_obstacle.h"

#include <limits>

#include "engine/navigation/nav_world.h"
#include "engine/render/gizmos.h"

namespace engine {

void NavObstacle::Describe(Type<NavObstacle>& type) {
    type.Field<&NavObstacle::_center>("center").Field<&NavObstacle::_size>("size");
}

void NavObstacle::OnEnabled() {
    _restingPlace = WorldBounds().Center();
    // Counts as long settled, so the first `Watch` cuts the hole at once, provided the obstacle
    // hasn't moved since.
    _secondsAtRest = std::numeric_limits<float>::infinity();
    Use<NavWorld>().Add(*this);
}

void NavObstacle::OnDisabled() { Use<NavWorld>().Remove(*this); }

void NavObstacle::DrawGizmos() { Gizmos::DrawBox(_center, _size, Color::Blue(), Object().WorldMatrix()); }

Bounds NavObstacle::WorldBounds() const { return Bounds::Around(_center, _size).Transformed(Object().WorldMatrix()); }

}  // namespace engine
