/*
 * Sends one group of enemies into the fight when a waypoint is reached, using the waypoint's index
 * as the group's.
 */
#include "level/ai/ai_manager.h"

#include <utility>

#include "level/ai/ai_entity.h"

using namespace engine;

void AIManager::AIStruct::Describe(Type<AIStruct>& type) { type.Field<&AIStruct::entities>("entities"); }

void AIManager::Describe(Type<AIManager>& type) {
    type.Field<&AIManager::_structs>("_structs").Operation<&AIManager::OnWaypointAchieved>("OnWaypointAchieved");
}

void AIManager::OnWaypointAchieved(int index) {
    // With 3 groups, 0 to 2 pass. The comparison handles signed against unsigned correctly.
    if (index < 0 || std::cmp_greater_equal(index, _structs.size())) return;
    for (const Ref<AIEntity>& entity : _structs[index].entities) {
        if (entity) entity->Peek();
    }
}
