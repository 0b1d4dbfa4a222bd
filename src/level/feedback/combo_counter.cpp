/*
 * Counts kills that come close together and shows the count in a popup. OnEnabled listens to the
 * EnemyCounter; a kill reaches OnDeath, which restarts the countdown, raises the count and calls
 * Show once there are enough. Frame runs the countdown and, when it is used up, clears the count
 * and calls Hide.
 */
#include "level/feedback/combo_counter.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface_tweens.h"
#include "engine/ui/text.h"
#include "level/feedback/enemy_counter.h"

using engine::Ease;

namespace {
constexpr float kComboSeconds = 2;
constexpr float kTweenSeconds = 0.2f;
constexpr float kHiddenScale = 0.5f;
constexpr float kPulseScale = 1.5f;
}  // namespace

void EnemyComboKillCounter::Describe(engine::Type<EnemyComboKillCounter>& type) {
    type.Field<&EnemyComboKillCounter::_fadeElement>("_fadeElement")
        .Required()
        .Field<&EnemyComboKillCounter::_counter>("_counter")
        .Required()
        .Field<&EnemyComboKillCounter::_distance>("_distance")
        .Field<&EnemyComboKillCounter::_minimumKills>("_minimumKills")
        .Operation<&EnemyComboKillCounter::SetDistance>("SetDistance");
}

void EnemyComboKillCounter::OnEnabled() {
    if (const auto counter = EnemyCounter::Instance()) {
        counter->OnAnyKilled.Add(this, &EnemyComboKillCounter::OnDeath);
    } else if (!std::exchange(_warnedOfNoCounter, true)) {
        engine::LogWarning("{} counts no combos: the scene has no EnemyCounter", DebugName());
    }
}

void EnemyComboKillCounter::OnDisabled() {
    if (const auto counter = EnemyCounter::Instance()) counter->OnAnyKilled.RemoveAll(*this);
}

void EnemyComboKillCounter::Frame() {
    // A first kill below the minimum shows nothing but must still lapse here; otherwise a kill a
    // minute later would make x2.
    if (!_isShown && _deathCount == 0) return;
    if (_delayTime <= 0) {
        _deathCount = 0;
        Hide();
    }
    _delayTime -= engine::Time::Delta();
}

void EnemyComboKillCounter::SetDistance(float distance) {
    _minimumKills = 1;
    _distance->SetText(fmt::format("{} m", distance));
}

void EnemyComboKillCounter::OnDeath() {
    // Each kill starts the two seconds anew: kills at 0, 1.5 and 3 seconds reach x3.
    _delayTime = kComboSeconds;
    _counter->SetText(fmt::format("x{}", ++_deathCount));
    if (_deathCount >= _minimumKills) Show();
}

void EnemyComboKillCounter::Show() {
    engine::SceneObject& popup = _fadeElement->Object();
    _scaleTween.Kill();
    // A popup already up goes back to 1 first, since the pulse just cut short may have left it as
    // large as 1.5.
    popup.SetLocalScale(engine::Vec3::One() * (_isShown ? 1 : kHiddenScale));
    if (_isShown) {
        _scaleTween = engine::Sequence(*this)
                          .Append(TweenScale(*this, popup, kPulseScale, kTweenSeconds).SetEase(Ease::OutSine))
                          .Append(TweenScale(*this, popup, 1.0f, kTweenSeconds).SetEase(Ease::InOutSine));
    } else {
        _scaleTween = TweenScale(*this, popup, 1.0f, kTweenSeconds).SetEase(Ease::OutBack);
    }
    if (_fadeElement->Alpha() < 1) TweenFade(*this, _fadeElement, 1, kTweenSeconds).SetEase(Ease::InOutSine);
    _isShown = true;
}

void EnemyComboKillCounter::Hide() {
    // A lone kill that never showed lapses through here too, and leaves the tweens alone.
    if (!std::exchange(_isShown, false)) return;
    _scaleTween.Kill();
    _scaleTween = TweenScale(*this, _fadeElement->Object(), kHiddenScale, kTweenSeconds).SetEase(Ease::OutSine);
    TweenFade(*this, _fadeElement, 0, kTweenSeconds).SetEase(Ease::InOutSine);
}
