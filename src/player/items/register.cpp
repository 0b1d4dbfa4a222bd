/*
 * Adds the types for items, inventory, interaction and spawning to the registry, as one step of
 * RegisterPlayerLayer.
 */
#include "player/register.h"

#include "player/items/game_manager.h"
#include "player/items/initialization.h"
#include "player/items/inventory.h"
#include "player/items/inventory_humanoid_control.h"
#include "player/items/item_database.h"
#include "player/items/item_pickup.h"
#include "player/items/item_spawner.h"
#include "player/items/player_interaction.h"
#include "player/items/startup_inventory.h"

void RegisterItemTypes(engine::TypeRegistry& types) {
    using namespace Vantor;
    // The using directive opens only Vantor itself, so types in its nested namespaces still need
    // their Items or Examples prefix.
    types.Add<Items::ItemDatabase, Inventory, Items::StartupInventory, Items::InventoryHumanoidControl>();
    types.Add<InteractiveObject, ItemPickup, EquipmentPickup, PlayerInteraction, Examples::ItemSpawner>();
    types.Add<GameManager, PlayerSpawnPoints, Initialization>();
}
