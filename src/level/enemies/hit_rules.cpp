/*
 * Gives hit zones their shared arithmetic, their way of landing a killing blow, and their headshot
 * feedback, which is skipped where no counter or inscription exists.
 */
#include "level/enemies/hit_rules.h"

#include <memory>

#include "level/feedback/kill_rewards.h"
#include "level/feedback/slow_motion_shot.h"
#include "player/damage/held_blow.h"

using namespace engine;

namespace HitRules {
namespace {
constexpr float kInscriptionHeight = 0.5f;
}

// The fraction is dropped, so a change of -12.7 makes 12 points and one of 0.9 makes none.
int Points(const Vantor::DamageInfo& hit) { return TruncateToInt(std::abs(hit.Delta)); }

void DealKillingBlow(const Tracked& zone, Vec3 hitPoint, const std::function<void()>& apply) {
    // What the weapon shows where it struck waits for the blow too, once the blow is held back.
    const auto shown = std::make_shared<std::function<void()>>();
    // The zone is held by identity because it may be destroyed before the blow lands. `shown` is
    // shared because it is filled only after this function has been handed over.
    const auto land = [zone = zone.Identity(), apply, shown] {
        if (!zone.IsAlive()) return;
        apply();
        if (*shown) (*shown)();
    };
    if (SlowMotionShot::HoldKillingBlow(hitPoint, land)) {
        *shown = Vantor::HeldBlow::HoldBack();
    } else {
        apply();
    }
}

void CountHeadshot() {
    if (const Ref<HeadshotCounter> counter = HeadshotCounter::Instance()) counter->AddHeadshotDone();
}

void ShowHeadshot(const SceneObject& head) {
    if (const Ref<OverscreenInscription> inscription = OverscreenInscription::Instance()) {
        inscription->SendHeadshot(head.Position() + Vec3::Up() * kInscriptionHeight);
    }
}

}  // namespace HitRules
