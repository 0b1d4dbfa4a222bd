/*
 * Adds this folder's component types to the type registry.
 */
#include "player/register.h"

#include "player/damage/ballistic_look_at.h"
#include "player/damage/barrels.h"
#include "player/damage/cell_destructor.h"
#include "player/damage/destructible_object.h"
#include "player/damage/enemy_bullet.h"
#include "player/damage/explosion.h"
#include "player/damage/explosive.h"
#include "player/damage/fire.h"
#include "player/damage/hitbox.h"
#include "player/damage/layer_changer.h"
#include "player/damage/pushers.h"

// Types such as Hitbox live in Vantor, while LayerChanger and the two pushers are global; the
// using directive lets both kinds be listed here without a qualifier.
void RegisterDamageTypes(engine::TypeRegistry& types) {
    using namespace Vantor;
    types.Add<Hitbox, TriggerHitbox, GenericVitals, EntityVitals, EntityDeath, EntityDamageDealer>();
    types.Add<Explosion, Explosive, Fire, DestructibleObject, LootContainer, ExplosiveBarrel, WaterBarrel>();
    types.Add<EnemyBullet, CellDestructor, AddExplosionForceOnStart, AddVelocityOnStart, BallisticLookAt,
              LayerChanger>();
}
