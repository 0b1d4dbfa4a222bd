/*
 * Starts a character by calling OnEntityStart on the entity components at or below its object,
 * each in its own guarded call.
 */
#include "foundation/framework/entity.h"

#include "engine/core/log.h"

namespace Vantor {

void Entity::Describe(engine::Type<Entity>& type) { type.Field<&Entity::m_Inventory>("m_Inventory"); }

void Entity::Start() {
    for (const auto& component : Object().GetAllInChildren<EntityComponent>(engine::Inactive::Include)) {
        engine::Guarded(component.Identity(), [&] { component->OnEntityStart(); });
    }
}

}  // namespace Vantor
