#include "level/enemies/hit_rules.h"

#include "level/feedback/kill_rewards.h"
#include "level/feedback/slow_motion_shot.h"

using namespace engine;

namespace HitRules {
namespace {
constexpr float kInscriptionHeight = 0.5f;
}

int Points(const Vantor::DamageInfo& hit) { return TruncateToInt(std::abs(hit.Delta)); }

void DealKillingBlow(const Tracked& zone, Vec3 hitPoint, const std::function<void()>& apply) {
    const auto applyIfStillThere = [zone = zone.Identity(), apply] {
        if (zone.IsAlive()) apply();
    };
    if (!SlowMotionShot::HoldKillingBlow(hitPoint, applyIfStillThere)) apply();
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
