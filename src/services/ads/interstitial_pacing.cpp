/*
 * Decides at which moments of play an interstitial is asked for. The finish button component holds
 * back a button's action, counts the press, perhaps shows an advert, and then raises the matching
 * event. The level finish component counts finishes by itself, in memory only. InterstitialAd
 * still has the last word, since its own limits apply to both.
 */
#include "services/ads/interstitial_pacing.h"

#include "engine/core/log.h"
#include "foundation/shell/event_manager.h"
#include "foundation/shell/save_system.h"
#include "services/ads/interstitial_ad.h"

using Ad::ADS::InterstitialAd;

namespace {

constexpr std::string_view kAttemptsKey = "@interstitial_attempts";
constexpr float kSecondsBeforeFinish = 0.1f;

// Asking first means that a missing advert is passed over without an availability event.
void ShowIfAvailable(const std::string& placement) {
    const auto adverts = InterstitialAd::Instance();
    if (adverts && adverts->Available()) adverts->ShowInterstitial(placement);
}

}  // namespace

void InterInvokeByFinishButton::Describe(engine::Type<InterInvokeByFinishButton>& type) {
    using Self = InterInvokeByFinishButton;
    type.Field<&Self::_currentAttempts>("_currentAttempts")
        .Field<&Self::_targetAttempts>("_targetAttempts")
        .Field<&Self::onWon>("onWon")
        .Field<&Self::onLost>("onLost")
        .Field<&Self::onReset>("onReset")
        .Operation<&Self::WonCheckAndAddAttempts>("WonCheckAndAddAttempts")
        .Operation<&Self::LostCheckAndAddAttempts>("LostCheckAndAddAttempts")
        .Operation<&Self::ResetCheckAttempts>("ResetCheckAttempts");
}

void InterInvokeByFinishButton::Wake() {
    // The component's own value serves as the starting count when none was saved.
    _currentAttempts = Saves::SaveSystem::Load(kAttemptsKey, _currentAttempts);
    // Allows one counted press again after each scene load, should the component outlast it.
    engine::Scenes::Loaded().Add(this, [this] { _checked = false; });
}

void InterInvokeByFinishButton::WonCheckAndAddAttempts() { Check("after_win", onWon); }

void InterInvokeByFinishButton::LostCheckAndAddAttempts() {
    // Tested here as well as in Check(), or a second press would send the lose event again.
    if (_checked) return;
    EventManager::SendLoseLevel();
    Check("after_lose", onLost);
}

void InterInvokeByFinishButton::ResetCheckAttempts() {
    if (_checked) return;
    // Neither the count nor `_checked` changes here, so a count that is due stays due for the next
    // win or loss.
    if (!IsDue()) return onReset.Raise();
    ShowIfAvailable("reset");
    RunTask(FinishShortly(&onReset));
}

void InterInvokeByFinishButton::Check(const std::string& placement, const engine::Event<>& finishAction) {
    if (std::exchange(_checked, true)) return;
    const bool due = IsDue();
    // With a target of 2, the presses leave 1, 2 and then 0, and the third one asks for the
    // advert. The count starts over even if no advert was ready.
    _currentAttempts = due ? 0 : _currentAttempts + 1;
    Saves::SaveSystem::Save(_currentAttempts, kAttemptsKey);
    if (due) {
        engine::Log("{}", InterstitialAd::Instance() ? InterstitialAd::Instance()->DebugName() : "Null");
        ShowIfAvailable(placement);
    }
    // The event is handed over by address and raised later, so it has to outlive the wait; onWon
    // and onLost do so as members.
    RunTask(FinishShortly(&finishAction));
}

engine::Routine InterInvokeByFinishButton::FinishShortly(const engine::Event<>* finishAction) {
    // Real time, because a showing interstitial holds the game's time scale at 0.
    co_await engine::RealSeconds(kSecondsBeforeFinish);
    finishAction->Raise();
}

void InterInvokeByLevelFinish::Describe(engine::Type<InterInvokeByLevelFinish>& type) {
    type.Field<&InterInvokeByLevelFinish::_targetLoseAttempts>("_targetLoseAttempts");
}

void InterInvokeByLevelFinish::WakeAsInstance() {
    Object().KeepAcrossScenes();
    EventManager::onLevelFinished.Add(this, &InterInvokeByLevelFinish::OnLevelFinished);
}

void InterInvokeByLevelFinish::OnLevelFinished() {
    // Compares before adding: with a target of 4, finishes one to four see 0 to 3 and return, and
    // the fifth sees 4.
    if (_currentLoseAttempts++ < _targetLoseAttempts) return;
    _currentLoseAttempts = 0;
    if (const auto adverts = InterstitialAd::Instance()) adverts->ShowInterstitial("hook_got_back");
}

void InterstitialActionEvent::Describe(engine::Type<InterstitialActionEvent>& type) {
    type.Field<&InterstitialActionEvent::_placement>("_placement")
        .Field<&InterstitialActionEvent::action>("action")
        .Operation<&InterstitialActionEvent::Show>("Show");
}
