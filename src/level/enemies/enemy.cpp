/*
 * Runs an older enemy from its first frame to its removal. Start sets the health from the running
 * level, GetDamage lowers it, and the hit that brings it to zero or below leads into Die. Die
 * takes effect once: it leaves the wave, hands the body over to physics and raises onDied, to
 * which EnemyKeyHandler subscribes. The body parts must be in place before that, either from
 * content or through SetRagdollParts.
 */
#include "level/enemies/enemy.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "foundation/shell/level_management.h"
#include "level/director/wave_trigger.h"
#include "level/enemies/enemy_gun.h"
#include "level/feedback/enemy_pointers.h"

using namespace engine;

namespace {
constexpr int kBaseHealth = 100;
constexpr int kMostHealth = 150;
constexpr int kLevelsPerStep = 10;
constexpr int kHealthPerStep = 5;
constexpr float kHitFade = 0.01f;
constexpr int kHitLayer = 1;  // Of the animator.
constexpr int kDeadBodiesLayer = 20;
constexpr float kSecondsDead = 5;
constexpr float kHitEffectSeconds = 1;
}  // namespace

void Enemy::Describe(Type<Enemy>& type) {
    type.Field<&Enemy::enemyPointer>("enemyPointer")
        .Field<&Enemy::_rigidbody>("_rigidbody")
        .Field<&Enemy::bodyParts>("bodyParts")
        .Field<&Enemy::waveTrigger>("waveTrigger")
        .Field<&Enemy::Animator>("Animator")
        .Required()
        .Field<&Enemy::Effect>("Effect")
        .Field<&Enemy::onDied>("onDied")
        .Operation<&Enemy::GetDamage>("GetDamage")
        .Operation<&Enemy::Die>("Die")
        .Operation<&Enemy::TurnOffKinematic>("TurnOffKinematic");
}

void Enemy::Start() {
    // Whole division, so health rises once every ten levels: level 37 gives 3 steps and 115
    // health. The cap of 150 is reached at level 100.
    const int steps = LevelManagement::RunningLevel() / kLevelsPerStep;
    _health = static_cast<float>(Clamp(kBaseHealth + steps * kHealthPerStep, 0, kMostHealth));
}

void Enemy::GetDamage(int value) {
    _health -= static_cast<float>(value);
    // A hit on a dead enemy also ends up here, and Die then returns at once.
    if (_health <= 0) {
        Die();
    } else {
        Animator->CrossFade("HitReaction", kHitFade, kHitLayer);
    }
}

void Enemy::Die() {
    // The flag is set before anything else happens, so a second call returns here, even one made
    // by a listener to onDied.
    if (std::exchange(isDead, true)) return;
    for (const Ref<RigidBody>& part : bodyParts) part->Object().SetLayer(kDeadBodiesLayer);
    if (waveTrigger) {
        // The enemy leaves the list before the check, so that the wave is judged without it.
        std::erase(waveTrigger->Enemies, Ref<Enemy>(this));
        waveTrigger->CheckIsNull();
    }
    TurnOffKinematic();
    if (enemyPointer) enemyPointer->DeActivate();
    // The animator must stop, or it would go on posing bones that physics now moves.
    Animator->SetEnabled(false);
    if (_rigidbody) {
        _rigidbody->SetVelocity({});
        _rigidbody->SetFreezeRotation(false);
    }
    // Listeners still find the whole object, since its destruction is only scheduled afterwards.
    onDied.Raise();
    Object().DestroyAfter(kSecondsDead);
}

void Enemy::SetRagdollParts(std::vector<Ref<RigidBody>> parts, Ref<engine::Animator> animator) {
    bodyParts = std::move(parts);
    Animator = animator;
}

void Enemy::TurnOffKinematic() {
    for (const Ref<RigidBody>& part : bodyParts) part->SetKinematic(false);
}

void Enemy::ShowHitAt(Vec3 position) const {
    if (Effect) Effect->Instantiate({position, Quat::Look(-Vec3::Forward())}).DestroyAfter(kHitEffectSeconds);
}

void EnemyWithGun::Describe(Type<EnemyWithGun>& type) {
    type.Base<Enemy>().Field<&EnemyWithGun::_enemyGun>("_enemyGun");
}

void EnemyWithGun::SetGameLayerRecursive(SceneObject& object, int layer) {
    object.ForEachInTree([layer](SceneObject& each) { each.SetLayer(layer); });
}

void EnemyDieEvent::Describe(Type<EnemyDieEvent>& type) { type.Field<&EnemyDieEvent::onDied>("onDied"); }

void EnemyKeyHandler::Describe(Type<EnemyKeyHandler>& type) {
    type.Operation<&EnemyKeyHandler::Initialize>("Initialize").Operation<&EnemyKeyHandler::Obtain>("Obtain");
}

void EnemyKeyHandler::Initialize(Ref<Enemy> enemy) {
    _entity = enemy;
    _entity->onDied.Add(this, &EnemyKeyHandler::Obtain);
}

void EnemyKeyHandler::OnDisabled() {
    // The handler may be disabled without ever having been given an enemy.
    if (_entity) _entity->onDied.Remove(this, &EnemyKeyHandler::Obtain);
}
