/*
 * Runs the views of the built-in adverts: the full-screen one counts down in Frame and reports
 * once when watched, and the banner opens for a time when clicked. Both tell their listeners
 * through events.
 */
#include "engine/platform/advert_view.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {
constexpr float kSecondsExpanded = 2.5f;
}

void AdvertScreen::Describe(Type<AdvertScreen>& type) {
    type.Field<&AdvertScreen::_duration>("duration")
        .Range(0.1, 60)
        .Field<&AdvertScreen::_countdown>("countdown")
        .Required()
        .Field<&AdvertScreen::_progress>("progress")
        .Required()
        .Field<&AdvertScreen::_onWatched>("onWatched")
        .Operation<&AdvertScreen::Click>("Click")
        .Operation<&AdvertScreen::Close>("Close");
}

void AdvertScreen::Frame() {
    if (IsWatched()) return;
    _shownFor += Time::RealDelta();
    // Rounding up shows 4 after 1.2 of 5 seconds, and 0 not before the time is up.
    _countdown->SetText(std::to_string(CeilToInt(_duration - _shownFor)));
    _progress->SetFillAmount(1 - _shownFor / _duration);
    if (IsWatched()) _onWatched.Raise();
}

void AdvertScreen::Close() {
    if (IsEnding()) return;
    // Listeners are told before the object is destroyed, and the test above keeps an ending screen
    // from telling them again.
    onClosed.Raise();
    Object().Destroy();
}

void AdvertBanner::Describe(Type<AdvertBanner>& type) {
    type.Field<&AdvertBanner::_background>("background")
        .Required()
        .Field<&AdvertBanner::_expansion>("expansion")
        .Required()
        .Operation<&AdvertBanner::Click>("Click");
}

void AdvertBanner::SetBackgroundColor(Color color) { _background->SetColor(color); }

void AdvertBanner::Click() {
    onClicked.Raise();
    // While the expansion is open a click still raises its event, but starts no second routine
    // whose wait would overlap the first.
    if (!_expansion->IsActiveSelf()) Run(Expand());
}

Routine AdvertBanner::Expand() {
    _expansion->SetActive(true);
    onExpansionChanged.Raise(true);
    co_await RealSeconds(kSecondsExpanded);
    _expansion->SetActive(false);
    onExpansionChanged.Raise(false);
}

}  // namespace engine
