/*
 * Adds the level's enemy components to the type registry that the caller hands in, one group of
 * related classes a line.
 */
#include "level/register.h"

#include "level/enemies/barrel.h"
#include "level/enemies/blast_attacks.h"
#include "level/enemies/body.h"
#include "level/enemies/body_part.h"
#include "level/enemies/enemy_gun.h"
#include "level/enemies/enemy_part.h"
#include "level/enemies/hit_count_vitals.h"
#include "level/enemies/loose_parts.h"
#include "level/enemies/protector.h"
#include "level/enemies/ragdoll.h"
#include "level/enemies/shoot_to_ai_test.h"

void RegisterEnemyTypes(engine::TypeRegistry& types) {
    types.Add<Body, BodyPart, Protector, PhysicsProtector, EntityHitCountVitals, ShootToAITest>();
    // A derived class is listed by itself beside its base, as PhysicalRagdoll is beside Ragdoll.
    // DestroyOnDieStandalone declares no Describe and yet stands in the list like the others.
    types.Add<Ragdoll, PhysicalRagdoll, RagdollReference, EntityRagdoll, EntityRevive, DestroyOnDieStandalone>();
    types.Add<DestructibleBodyPart, DestructibleBodyPartInvoker, BodyPartDestructor, DestructedBody>();
    types.Add<EnemyGun, EnemyGrenadeThrower, GunData, Bullet>();
    types.Add<Barrel, EnemyGrenade, EnemyMolotov, EnemyExplosionBehaviour>();
    types.Add<Enemy, EnemyWithGun, EnemyWithGranade, HandAttackEnemy, EnemyDieEvent, EnemyKeyHandler>();
    types.Add<EnemyPart, EnemyHead, EnemyPartScaler>();
}
