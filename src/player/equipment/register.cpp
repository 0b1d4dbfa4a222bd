/*
 * Adds the equipment components, items and their data types to the type registry that the caller
 * passes in.
 */
#include "player/register.h"

#include "engine/content/type_registry.h"
#include "player/equipment/equipment_handler.h"
#include "player/equipment/equipment_physics_handler.h"
#include "player/equipment/equipment_selection.h"
#include "player/equipment/flashlight.h"
#include "player/equipment/fp_arms_handler.h"
#include "player/equipment/healing.h"
#include "player/equipment/light_effect.h"
#include "player/equipment/material_changer.h"
#include "player/equipment/player_equipment_controller.h"

void RegisterEquipmentTypes(engine::TypeRegistry& types) {
    using namespace Vantor::Equipment;
    // The using directive above stays inside the function, so the short names do not spread to the
    // rest of the source.
    types.Add<PlayerEquipmentController, EquipmentSelection, EquipmentHandler, FPArmsHandler>();
    types.Add<EquipmentItem, EquipmentItemInfo, EquipmentAnimationInfo, EquipmentModelInfo>();
    types.Add<EquipmentPhysicsHandler, EquipmentPhysicsInfo, EquipmentPhysics>();
    types.Add<Flashlight, FlashlightInfo, HealingItem, HealingItemInfo, HealsManager>();
    // Qualified because these two live in Vantor itself, not in Vantor::Equipment.
    types.Add<Vantor::LightEffect, Vantor::MaterialChanger>();
}
