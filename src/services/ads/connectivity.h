#pragma once
#include "engine/core/run_scoped.h"
#include "services/ads/availability.h"

/// Keeps asking for the headers of the probe address, and says each time whether the device is online.
class InternetDetectionOperator : public AvailabilityOperator<InternetDetectionOperator> {
public:
    /// One probe. Only status 200 counts as online.
    static engine::Routine CheckInternetConnection(std::function<void(bool)> callback);

    void Start() override { Run(Probe()); }

private:
    engine::Routine Probe();
};

class InternetAvailability : public AvailabilityRelay<InternetDetectionOperator> {};

namespace Ad::Tools {

/// Keeps requesting the probe address, for the advert events' `connection`. It outlives its scene.
class SettingsExtensions : public SceneSingleton<SettingsExtensions> {
public:
    void Start() override { Run(Probe()); }

    /// False until the first answer.
    bool IsConnected() const { return _isConnected; }

private:
    void WakeAsInstance() override { Object().KeepAcrossScenes(); }
    engine::Routine Probe();

    bool _isConnected = false;
};

}  // namespace Ad::Tools

/// Pings the host of the probe address: a developer's aid.
class TestPing {
public:
    static inline engine::RunScoped<bool> status;  ///< A ping that times out leaves it as it was.
    static inline engine::RunScoped<bool> isDone;
    static inline engine::RunScoped<std::string> ipAdd;

    static engine::Routine DoPing();
};
