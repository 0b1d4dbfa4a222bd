/*
 * Takes the hits that a Hitbox reports and passes them to the zone's owner, either a Body reached
 * through _entity or an older Enemy in _enemy. Collide turns away hits on the ownerless, the dead
 * and the protected, then works out the points and whether they kill. A killing hit that is no
 * explosion goes to HitRules::DealKillingBlow with Suffer as its callback; any other goes straight
 * to Suffer, which creates the effects before it deals the damage.
 */
#include "level/enemies/body_part.h"

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "foundation/framework/entity.h"
#include "level/enemies/body.h"
#include "level/enemies/enemy.h"
#include "level/enemies/hit_rules.h"
#include "level/enemies/protector.h"
#include "player/damage/hitbox.h"

using namespace engine;
using Vantor::DamageInfo;

namespace {

constexpr int kFatalDamage = 999;
constexpr float kBloodSeconds = 2;

bool IsExplosion(const DamageInfo& hit) { return hit.DamageType == Vantor::DamageType::Explosion; }

}  // namespace

void BodyPart::BodyPartConfig::Describe(Type<BodyPartConfig>& type) { type.Field<&BodyPartConfig::fatal>("fatal"); }

void BodyPart::Effect::Describe(Type<Effect>& type) {
    type.Field<&Effect::prefab>("prefab").Field<&Effect::offset>("offset").Field<&Effect::rotationOffset>(
        "rotationOffset");
}

void BodyPart::Describe(Type<BodyPart>& type) {
    type.Field<&BodyPart::_protector>("_protector")
        .Field<&BodyPart::_configs>("_configs")
        .Field<&BodyPart::_effect>("_effect")
        .Field<&BodyPart::_hitBox>("_hitBox")
        .Field<&BodyPart::_enemy>("_enemy")
        .Operation<&BodyPart::HitCollide>("HitCollide")
        .Operation<&BodyPart::SetupConfig>("SetupConfig")
        .Operation<&BodyPart::Initialize>("Initialize");
}

void BodyPart::Wake() {
    if (!_hitBox) _hitBox = Object().Get<Vantor::Hitbox>();
}

void BodyPart::OnEnabled() {
    if (_hitBox) _hitBox->OnDamageTakenInfo.Add(this, &BodyPart::Collide);
}

void BodyPart::OnDisabled() {
    // Undoes OnEnabled, so a zone switched off and on again isn't subscribed twice.
    if (_hitBox) _hitBox->OnDamageTakenInfo.Remove(this, &BodyPart::Collide);
}

void BodyPart::Initialize() {
    _enemy = Object().GetInParents<Enemy>();
    _hitBox = Object().Get<Vantor::Hitbox>();
}

Ref<Body> BodyPart::OwnBody() const { return _entity ? _entity->Body() : nullptr; }

// A Body takes precedence. Without one, _enemy is read unchecked, so an owner must be known to
// exist, as Collide makes sure.
bool BodyPart::IsDead() const { return OwnBody() ? OwnBody()->IsDied() : _enemy->isDead; }

void BodyPart::Collide(const DamageInfo& hit) {
    if (!OwnBody() && !_enemy) {
        if (!std::exchange(_warnedOfNoOwner, true)) {
            LogWarning("{} ignores its hits: it belongs to no AIEntity with a Body, and has no _enemy", DebugName());
        }
        return;
    }
    if (IsDead()) return;
    // An unbroken protector takes the whole hit, even on a fatal zone.
    if (_protector && _protector->IsUnbroken()) return _protector->TakeDamage(hit);

    const int damage = IsFatal() ? kFatalDamage : HitRules::Points(hit);
    if (!IsExplosion(hit) && WouldKill(damage)) {
        // The hit is captured by value, so the callback doesn't need the caller's copy to be still
        // there.
        HitRules::DealKillingBlow(*this, hit.HitPoint, [this, damage, hit] { Suffer(damage, hit); });
    } else {
        Suffer(damage, hit);
    }
}

bool BodyPart::WouldKill(int damage) const {
    // A fatal zone kills whatever the health. Elsewhere 2 points kill at 2 health but not at 3.
    if (IsFatal()) return true;
    return OwnBody() ? OwnBody()->CurrentHealth() <= damage : _enemy->CurrentHealth() <= static_cast<float>(damage);
}

void BodyPart::Suffer(int damage, const DamageInfo& hit) {
    if (IsFatal()) HitRules::Vanish(Object());
    CreateHitTemplate();
    CreateEffect(IsExplosion(hit) ? Object().Position() : hit.HitPoint, -hit.HitDirection);
    TakeDamage(damage, hit);
    OnHit();
}

void BodyPart::CreateHitTemplate() {
    if (!_effect.prefab) return;
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera only the rotation offset turns the effect.
    const Quat view = camera ? camera->Object().Rotation() : Quat();
    _effect.prefab->Instantiate({Object().Position() + _effect.offset, view * Quat::Euler(_effect.rotationOffset)});
}

void BodyPart::CreateEffect(Vec3 position, Vec3 direction) {
    if (_entity && _entity->BloodEffect()) {
        _entity->BloodEffect()->Instantiate({position, Quat::Look(direction)}).DestroyAfter(kBloodSeconds);
    } else if (_enemy) {
        _enemy->ShowHitAt(Object().Position());
    }
    if (IsFatal()) HitRules::ShowHeadshot(Object());
}

void BodyPart::TakeDamage(int damage, const DamageInfo& hit) {
    const Ref<Body> body = OwnBody();
    if (!body) return _enemy->GetDamage(damage);

    Body::Source source{.position = hit.HitPoint, .bodyPart = Object().Get<RigidBody>()};
    // A known source replaces the hit point, so position then tells where the blow came from and
    // not where it landed.
    if (hit.Source) {
        source.objectSource = hit.Source->Object();
        source.position = source.objectSource->Position();
    }
    body->TakeDamage(damage, source);
}

// Needs _enemy. It skips the protector, the effects and the death check, and deals 1 point, or 999
// on a fatal zone.
void BodyPart::TakeDamage() {
    OnHit();
    _enemy->GetDamage(IsFatal() ? kFatalDamage : 1);
}

// Suffer and the plain TakeDamage each call this once, so a fatal hit counts as one headshot.
void BodyPart::OnHit() {
    if (IsFatal()) HitRules::CountHeadshot();
}
