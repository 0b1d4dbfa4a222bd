#pragma once
#include <functional>

#include "engine/scene/scene_object.h"
#include "foundation/framework/damage_info.h"

/// What the hit zones of both families of enemies have in common.
namespace HitRules {

/// A barrel's record is positive, so only the size counts.
int Points(const Vantor::DamageInfo& hit);

/// Applies a blow that kills: at once, or at the end of the kill shot when it ends the level's
/// last enemy, and then what the weapon showed where it struck waits with it. It is dropped if
/// `zone` has gone by then, or if another blow is already in flight.
void DealKillingBlow(const engine::Tracked& zone, engine::Vec3 hitPoint, const std::function<void()>& apply);

void CountHeadshot();
void ShowHeadshot(const engine::SceneObject& head);

/// Hides whatever hangs from a bone, and takes it out of harm's way.
inline void Vanish(engine::SceneObject& zone) { zone.SetLocalScale({}); }

}  // namespace HitRules
