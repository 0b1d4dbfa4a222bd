/*
 * Turns a pointer press into a bullet hit on what lies under it. Start puts an entity on the
 * object to be named as the source of the damage, and Frame casts a ray from the main camera and
 * passes the hit on.
 */
#include "level/enemies/shoot_to_ai_test.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "foundation/framework/entity.h"
#include "level/enemies/body_part.h"
#include "player/damage/hitbox.h"

using namespace engine;

namespace {
constexpr float kReach = 1000;
}

void ShootToAITest::Describe(Type<ShootToAITest>& type) { type.Field<&ShootToAITest::_layer>("_layer"); }

void ShootToAITest::Start() { _entity = Object().Add<Vantor::Entity>(); }

void ShootToAITest::Frame() {
    if (!Input::WasPointerPressed()) return;
    const Ray ray = Camera::Main()->ScreenPointToRay(Input::PointerPosition());
    const std::optional<RayHit> hit = Physics::Raycast(ray, kReach, _layer);
    if (!hit) return;

    // Delta is a change of health, so a loss is negative.
    const Vantor::DamageInfo damage{.Delta = -1,
                                    .Source = _entity,
                                    .DamageType = Vantor::DamageType::Bullet,
                                    .HitPoint = hit->point,
                                    .HitDirection = ray.direction.Normalized()};
    // A BodyPart goes first: an object that also has a Hitbox takes the hit once.
    if (const Ref<BodyPart> part = hit->Object().Get<BodyPart>()) {
        part->HitCollide(damage);
    } else if (const Ref<Vantor::Hitbox> hitbox = hit->Object().Get<Vantor::Hitbox>()) {
        hitbox->TakeDamage(damage);
    }
}
