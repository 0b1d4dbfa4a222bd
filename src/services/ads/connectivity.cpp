/*
 * Finds out by repeated requests whether the device is online. InternetDetectionOperator announces
 * every result to its relays, while SettingsExtensions only stores the latest for others to read.
 * Both loops wait by polling once a frame, and TestPing does a single lookup and ping in the same
 * way.
 */
#include "services/ads/connectivity.h"

#include "engine/core/log.h"
#include "engine/platform/network.h"
#include "engine/platform/service_settings.h"

namespace {

constexpr float kHeaderProbeTimeout = 5;
constexpr float kSecondsBetweenHeaderProbes = 5;
constexpr float kSecondsBetweenPlainProbes = 10;
constexpr float kNoTimeout = 0;
constexpr int kStatusOk = 200;

auto SendProbe(engine::WebRequest::Method method, float timeout) {
    return engine::Network::Current().Send(
        {.address = engine::ServiceSettings::Current().probeAddress, .method = method, .timeout = timeout});
}

}  // namespace

engine::Routine InternetDetectionOperator::CheckInternetConnection(std::function<void(bool)> callback) {
    const auto request = SendProbe(engine::WebRequest::Method::Head, kHeaderProbeTimeout);
    while (!request->Poll()) co_await engine::NextFrame();
    // Both tests are needed: a request can complete without an error and still carry another
    // status, such as a redirect or a server's failure.
    callback(request->Poll()->error.empty() && request->Poll()->status == kStatusOk);
}

engine::Routine InternetDetectionOperator::Probe() {
    while (true) {
        engine::Routine check = CheckInternetConnection([this](bool online) { Announce(online); });
        co_await check;
        // Counted from the answer, so probes never overlap and a slow answer lengthens the round.
        co_await engine::Seconds(kSecondsBetweenHeaderProbes);
    }
}

engine::Routine Ad::Tools::SettingsExtensions::Probe() {
    while (true) {
        auto request = SendProbe(engine::WebRequest::Method::Get, kNoTimeout);
        while (!request->Poll()) co_await engine::NextFrame();
        // Looser than the header probe: an answer without an error counts as online, whatever its
        // status.
        _isConnected = request->Poll()->error.empty();
        // Lets go of the finished request before the wait, instead of holding it for ten more
        // seconds.
        request.reset();
        co_await engine::Seconds(kSecondsBetweenPlainProbes);
    }
}

engine::Routine TestPing::DoPing() {
    const auto lookup = engine::Network::Current().LookUp(engine::ServiceSettings::Current().ProbeHost());
    while (!lookup->Poll()) co_await engine::NextFrame();
    if (!lookup->Poll()->error.empty()) engine::Log("The host can't be looked up: {}", lookup->Poll()->error);
    *ipAdd = lookup->Poll()->address;

    using Status = engine::PingReply::Status;
    const auto ping = engine::Network::Current().Ping({*ipAdd});
    while (!ping->Poll()) co_await engine::NextFrame();
    const engine::PingReply& reply = *ping->Poll();
    if (reply.status == Status::Failed) engine::Log("The ping failed: {}", reply.error);
    // A failed ping sets false here; only a timeout is passed over.
    if (reply.status != Status::TimedOut) *status = reply.status == Status::Success;
    *isDone = true;
}
