#include "level/feedback/kill_rewards.h"

#include <fmt/core.h>

#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/interface_tree.h"
#include "engine/ui/interface_tweens.h"
#include "engine/ui/keep_on_screen.h"
#include "engine/ui/text.h"
#include "foundation/shell/economics.h"
#include "foundation/shell/event_manager.h"

namespace {
constexpr float kDropShift = 0.25f;  // Metres, to the right and up.
constexpr float kDropFadeDelay = 0.25f;
constexpr float kDropFadeSeconds = 0.5f;
constexpr float kDropRise = 1;
constexpr float kHitEffectSeconds = 1;
/// What a popup grows to at most: its scale of 1, which its ease overshoots by no more than a tenth.
constexpr float kFullScale = 1.1f;
/// Reference pixels left between popups that begin one below the other. A move by no more than the overlap
/// could be a rounding error's worth that leaves the popup where it was, and the search would never end.
constexpr float kPopupGap = 1;

engine::Rect FullSizeRect(const engine::SceneObject& popup) {
    const engine::Rect now = engine::KeepOnScreen::ShownRect(popup).value_or(engine::Rect{});
    const engine::Vec2 pivot = popup.Position().XY();
    const float growth = kFullScale / std::max(popup.LocalScale().x, 0.01f);
    return {pivot + (now.min - pivot) * growth, pivot + (now.max - pivot) * growth};
}
}  // namespace

void HeadshotCounter::Describe(engine::Type<HeadshotCounter>& type) {
    type.Field<&HeadshotCounter::_headshotReward>("_headshotReward")
        .Range(0, 1e6)
        .Operation<&HeadshotCounter::AddHeadshotDone>("AddHeadshotDone");
}

void HeadshotCounter::OnEnabled() { EventManager::onLevelWon.Add(this, &HeadshotCounter::PayReward); }
void HeadshotCounter::OnDisabled() { EventManager::onLevelWon.RemoveAll(*this); }

void HeadshotCounter::PayReward() const {
    const auto wallet = Economics::Instance();
    if (!wallet) return engine::LogWarning("{} pays no headshots: the scene has no Economics", DebugName());
    // In 64 bits: a large reward times many headshots passes an int, which would pay nothing.
    const int64_t reward = int64_t{_headshotReward} * _headshotCount;
    wallet->Add(static_cast<int>(std::clamp<int64_t>(reward, 0, std::numeric_limits<int>::max())), "headshot");
}

void OverscreenInscription::Describe(engine::Type<OverscreenInscription>& type) {
    type.Field<&OverscreenInscription::_headshotEffect>("_headshotEffect")
        .Required()
        .Field<&OverscreenInscription::_parent>("_parent")
        .Required();
}

void OverscreenInscription::SendHeadshot(engine::Vec3 position) {
    const engine::Vec2 onScreen = engine::Camera::Showing()->WorldToScreenPoint(position).XY();
    engine::SceneObject& popup = _headshotEffect->Instantiate(engine::Pose{engine::Vec3(onScreen)}, _parent);
    std::erase_if(_sent, [](const Sent& sent) { return !sent.popup; });
    const auto keeper = popup.Get<engine::KeepOnScreen>();
    const float lowest = keeper ? keeper->Area().min.y : 0;
    // All rise alike from where they began, and each more slowly as it goes. One that begins below another's
    // start never reaches it; nor does one that begins above where another has risen to so far.
    const auto stack = [&](bool below) {
        for (bool moved = true; moved;) {
            moved = false;
            for (const Sent& sent : _sent) {
                const engine::Rect mine = FullSizeRect(popup);
                // Where it began and where it has got to: kept on the screen, it may be below its start.
                const engine::Rect taken = sent.start.Including(FullSizeRect(*sent.popup));
                if (engine::IsEmpty(engine::Overlap(mine, taken))) continue;
                // Clear of all of it, so that each move leaves one behind for good and the stacking ends.
                const float by = below ? taken.min.y - mine.max.y - kPopupGap : taken.max.y - mine.min.y + kPopupGap;
                popup.SetPosition(popup.Position() + engine::Vec3(0, by, 0));
                moved = true;
            }
        }
    };
    stack(true);
    // Below the screen it would be pulled back up onto the others: there they stack upwards.
    if (FullSizeRect(popup).min.y < lowest) {
        popup.SetPosition(engine::Vec3(onScreen));
        stack(false);
    }
    _sent.push_back({popup, FullSizeRect(popup)});
}

void MoneyDropEffect::Describe(engine::Type<MoneyDropEffect>& type) {
    type.Field<&MoneyDropEffect::_text>("_text").Required().Operation<&MoneyDropEffect::Invoke>("Invoke");
}

void MoneyDropEffect::Invoke(int count) {
    _text->SetText(fmt::format("+{}", count));
    Object().SetRotation(engine::Camera::Showing()->Object().Rotation());
    Object().SetPosition(Object().Position() + (Object().Right() + engine::Vec3::Up()) * kDropShift);
    TweenFade(*this, engine::Ref<engine::Graphic>(_text), 0, kDropFadeSeconds)
        .SetEase(engine::Ease::OutFlash)
        .SetDelay(kDropFadeDelay);
    TweenLocalHeight(*this, _text->Object(), kDropRise, kDropFadeDelay + kDropFadeSeconds)
        .SetEase(engine::Ease::OutFlash)
        .OnComplete([this] { Object().Destroy(); });
}

void MoneyDrop::Describe(engine::Type<MoneyDrop>& type) {
    type.Field<&MoneyDrop::_count>("_count")
        .Field<&MoneyDrop::_moneyDropEffect>("_moneyDropEffect")
        .Field<&MoneyDrop::_effectPivot>("_effectPivot")
        .Operation<&MoneyDrop::Drop>("Drop");
}

void MoneyDrop::Drop() const {
    if (const auto wallet = Economics::Instance()) wallet->Add(_count, Economics::kOverallPool);
}

void HitEffectStandalone::Describe(engine::Type<HitEffectStandalone>& type) {
    type.Field<&HitEffectStandalone::_effect>("_effect").Required();
}

void HitEffectStandalone::OnEnabled() {
    Entity()->ChangeHealth.AddListener(this, &HitEffectStandalone::OnHealthChanged);
}
void HitEffectStandalone::OnDisabled() {
    Entity()->ChangeHealth.RemoveListener(this, &HitEffectStandalone::OnHealthChanged);
}

void HitEffectStandalone::OnHealthChanged(const Vantor::DamageInfo& damage) {
    _effect->Instantiate(engine::Pose{damage.HitPoint}).DestroyAfter(kHitEffectSeconds);
}
