/*
 * Reads remote values once the network is reachable and hands the known integers to the advert
 * classes. Read is a coroutine that polls frame by frame; each child of the result goes through
 * Apply, which parses its text and looks up its key in kSetters.
 */
#include "services/remote/remote_data_receiver.h"

#include <charconv>

#include "engine/platform/remote_values.h"
#include "foundation/shell/screen_debugger.h"
#include "services/ads/interstitial_ad.h"
#include "services/ads/rewarded_ad.h"

namespace {

using Ad::ADS::InterstitialAd;

// Pairs a remote key with the function that takes its value, so a new integer setting needs just a
// new row. A lambda used here must capture nothing, or it would not convert to a function pointer.
constexpr std::pair<std::string_view, void (*)(int)> kSetters[] = {
    {"inter_start_delay", &InterstitialAd::SetFirstReloadDuration},
    {"inter_default_delay", &InterstitialAd::SetDefaultReloadDuration},
    {"inter_start_level", &InterstitialAd::SetDefaultLevelStart},
    {"inter_delay_after_rewarded", &InterstitialAd::SetAfterRewardedReloadDuration},
    {"rewarded_start_level", [](int level) { *Ad::ADS::RewardedAd::defaultAdShowLevel = level; }},
};

// The whole text must be a number: "12" gives 12, while "12s", " 12", an empty text and a number
// too large for int give nothing.
std::optional<int> ParseInteger(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

void Apply(const engine::RemoteRoot::Child& child) {
    const std::optional<int> value = ParseInteger(child.value);
    // Returns before any setter is called, so the current setting stays in force.
    if (!value)
        return engine::LogWarning("The remote value {} is skipped: it is not an integer",
                                  engine::Json(child.key).Dump());
    ScreenDebugger::Log("RemoteDataPull", fmt::format("Key: {} | Value: {}", child.key, *value));
    // A key without a row has been logged above and is otherwise ignored.
    for (const auto& [key, set] : kSetters) {
        if (key == child.key) set(*value);
    }
}

}  // namespace

void RemoteDataReceiver::Describe(engine::Type<RemoteDataReceiver>& type) {
    type.Field<&RemoteDataReceiver::OnComplete>("OnComplete")
        .Field<&RemoteDataReceiver::_allowedInner>("_allowedInner")
        .Operation<&RemoteDataReceiver::AllowSceneTransition>("AllowSceneTransition");
}

void RemoteDataReceiver::AllowSceneTransition() {
    _allowedOuter = true;
    if (_allowedInner) OnComplete.Raise();
}

engine::Routine RemoteDataReceiver::Read() {
    // Raising it here keeps an offline start from holding up the listeners. The routine goes on
    // waiting and raises it again after the read, so listeners can hear it twice.
    if (!engine::Network::Current().IsReachable()) OnComplete.Raise();
    while (!engine::Network::Current().IsReachable()) co_await engine::NextFrame();

    const auto read = engine::RemoteValues::Current().ReadRoot();
    while (!read->Poll()) co_await engine::NextFrame();
    const engine::RemoteRoot& root = *read->Poll();
    // An error doesn't end the routine: any children present are still applied, and completion is
    // still raised.
    if (!root.error.empty()) engine::LogWarning("The remote values can't be read: {}", root.error);
    for (const engine::RemoteRoot::Child& child : root.children) Apply(child);
    OnComplete.Raise();
}
