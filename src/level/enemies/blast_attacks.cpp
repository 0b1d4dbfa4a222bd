/*
 * Three kinds of attack that end in BlastPlayer, which explodes a barrel if there is one and hurts
 * the player directly. A grenade gets there by its fuse or a call to Detonate, the hand attack by
 * its Attack operation, and the behaviour by being activated.
 */
#include "level/enemies/blast_attacks.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "level/enemies/barrel.h"
#include "player/control/player_body.h"

using namespace engine;

namespace {

void BlastPlayer(Ref<Barrel> barrel, int damage) {
    if (barrel) barrel->Explode();
    // Doesn't depend on the barrel: with an empty reference the player is still hurt.
    if (const Ref<PlayerBody> player = FindInScene<PlayerBody>()) player->GetDamage(damage);
}

}  // namespace

void EnemyGrenade::Describe(Type<EnemyGrenade>& type) {
    type.Field<&EnemyGrenade::_barrel>("_barrel")
        .Field<&EnemyGrenade::_damage>("_damage")
        .Field<&EnemyGrenade::_detonateTime>("_detonateTime")
        .Operation<&EnemyGrenade::Detonate>("Detonate");
}

void EnemyGrenade::Start() {
    CallLater(_detonateTime, [this] { Detonate(); });
}

void EnemyGrenade::Detonate() {
    // Fuse and contact can both arrive; only the first gets through.
    if (!std::exchange(_detonated, true)) BlastPlayer(_barrel, _damage);
}

void HandAttackEnemy::Describe(Type<HandAttackEnemy>& type) {
    type.Base<Enemy>()
        .Field<&HandAttackEnemy::Barrel>("Barrel")
        .Field<&HandAttackEnemy::damage>("damage")
        .Operation<&HandAttackEnemy::Attack>("Attack");
}

void HandAttackEnemy::Attack() { BlastPlayer(Barrel, damage); }

void HandAttackEnemy::Die() {
    Enemy::Die();
    // Bypasses BlastPlayer, so dying sets off the barrel without the fixed damage.
    if (Barrel) Barrel->Explode();
}

void EnemyExplosionBehaviour::Describe(Type<EnemyExplosionBehaviour>& type) {
    type.Base<Behaviour>().Field<&EnemyExplosionBehaviour::_barrel>("_barrel").Field<&EnemyExplosionBehaviour::_damage>(
        "_damage");
}

void EnemyExplosionBehaviour::OnActivate() {
    Log("Explosion");
    BlastPlayer(_barrel, _damage);
    Deactivate();
}
