/*
 * Plays vibrations through Android's vibrator service, choosing the newest call that the phone's
 * API level supports. Two shared systems hold the state: the player's settings, and what the
 * Device constructor learned from the phone. Each Vibrate variant first asks IsUsable, then
 * optionally cancels what is running, then falls back step by step: duration only on old phones,
 * no custom amplitudes where they can't be controlled. Without a bridge every question about the
 * vibrator is answered with no, so the calls end early.
 */
#include "foundation/shell/vibration.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/scalar.h"
#include "engine/platform/android_bridge.h"
#include "engine/scene/application.h"
#include "engine/scene/system.h"

using engine::AndroidObject;
using engine::AndroidValue;

namespace Vibration {
namespace {

constexpr int kEffectsApiLevel = 26;
constexpr int kPredefinedApiLevel = 29;
constexpr int kFullAmplitude = 255;
constexpr int kPresetAmplitude = 127;
constexpr int64_t kEasyMilliseconds = 40;
constexpr int64_t kMediumMilliseconds = 100;
constexpr std::string_view kEffectClass = "android.os.VibrationEffect";

struct Settings : engine::System {
    bool enabled = true;
    logLevel LogLevel = logLevel::Disabled;
};

logLevel LogLevel() { return engine::Use<Settings>().LogLevel; }

/// Writes lines about one call. `describe` is only run for a line that is wanted, since every shot comes through here.
template <class Describe>
struct CallLog {
    Describe describe;

    // Warning is the more talkative level: these lines appear at Info and at Warning, those of
    // Warn at Warning alone.
    void Info(std::string_view outcome) const {
        if (LogLevel() != logLevel::Disabled) engine::Log("{}: {}", describe(), outcome);
    }
    void Warn(std::string_view outcome) const {
        if (LogLevel() == logLevel::Warning) engine::LogWarning("{}: {}", describe(), outcome);
    }
};
template <class Describe>
CallLog(Describe) -> CallLog<Describe>;

/// What is known of the device, found out when it is first needed.
struct Device : engine::System {
    Device() {
        // Without a bridge the defaults below stay: an empty vibrator and API level 1, which rules
        // out every kind of effect.
        if (!bridge) return;
        ApiLevel = std::get<int>(bridge->GetStatic("android.os.Build$VERSION", "SDK_INT"));
        const auto activity = std::get<AndroidObject>(bridge->GetStatic(bridge->ActivityClass(), "currentActivity"));
        vibrator = std::get<AndroidObject>(bridge->Call(activity, "getSystemService", {std::string("vibrator")}));

        const auto constant = [this](std::string_view name) {
            return std::get<int>(bridge->GetStatic(kEffectClass, name));
        };
        // The constants are read only from the level that introduced them, 26 for the effect class
        // and 29 for the ready-made effects; older phones have nothing to read.
        if (HasEffects()) defaultAmplitude = engine::Clamp(constant("DEFAULT_AMPLITUDE"), 1, kFullAmplitude);
        if (ApiLevel >= kPredefinedApiLevel) {
            effects = {constant("EFFECT_CLICK"), constant("EFFECT_DOUBLE_CLICK"), constant("EFFECT_HEAVY_CLICK"),
                       constant("EFFECT_TICK")};
        }
        if (LogLevel() != logLevel::Disabled) engine::Log("Vibration component initialized");
    }

    bool HasEffects() const { return ApiLevel >= kEffectsApiLevel; }
    bool Answers(std::string_view question) const {
        // The vibrator is only ever filled in through the bridge, so testing it first also
        // protects the bridge from being used when null.
        return vibrator && std::get<bool>(bridge->Call(vibrator, question, {}));
    }
    // Doesn't check for a vibrator itself: callers must have passed IsUsable.
    void Vibrate(engine::AndroidArguments arguments) const { bridge->Call(vibrator, "vibrate", arguments); }
    void PlayEffect(std::string_view factory, engine::AndroidArguments arguments) const {
        Vibrate({bridge->CallStatic(kEffectClass, factory, arguments)});
    }

    template <class Log>
    bool IsUsable(const Log& log) const {
        const bool usable = Answers("hasVibrator");
        if (!usable) log.Warn(bridge ? "Device doesn't have Vibrator" : "Not initialized");
        return usable;
    }

    engine::AndroidBridge* bridge = engine::Outside<engine::AndroidBridge>();
    AndroidObject vibrator;
    int ApiLevel = 1;
    int defaultAmplitude = kFullAmplitude;
    PredefinedEffect effects;
};

const Device& Phone() { return engine::Use<Device>(); }

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For text of blanks alone the search finds nothing, and the minimum limits the cut to the
    // whole text. Below, npos + 1 wraps to 0, which gives an empty result.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

int64_t ParseDuration(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12ms" stops early and gives 0, as do empty text, a value
    // too large for 64 bits, and -5.
    return error == std::errc() && end == text.data() + text.size() ? std::max<int64_t>(value, 0) : 0;
}

}  // namespace

bool IsEnabled() { return engine::Use<Settings>().enabled; }
void SetEnabled(bool enabled) { engine::Use<Settings>().enabled = enabled; }
void SetLogLevel(logLevel level) { engine::Use<Settings>().LogLevel = level; }

void VibrateEasy() {
    // The switch is tested here and not in Vibrate, so direct calls to Vibrate play even when the
    // player has turned vibration off.
    if (IsEnabled()) Vibrate(kEasyMilliseconds, kPresetAmplitude);
}

void VibrateMedium() {
    if (!IsEnabled()) return;
    engine::Log("VibrateMedium");
    Vibrate(kMediumMilliseconds, kPresetAmplitude);
}

void Vibrate(int64_t milliseconds, int amplitude, bool cancel) {
    // Captured by value, so the log shows the amplitude that was asked for even after it is
    // adjusted below.
    const CallLog log{[=] { return fmt::format("Vibrate ({0}, {1}, {2})", milliseconds, amplitude, cancel); }};
    if (!Phone().IsUsable(log)) return;
    if (cancel) Cancel();
    if (!Phone().HasEffects()) {
        // Before level 26 only a duration can be passed on, so the amplitude has no effect here.
        Phone().Vibrate({milliseconds});
        return log.Info("Legacy called");
    }

    // Brings the request into 0 to 255: -1 becomes 255 and 300 becomes 255, while 0 is kept for
    // now as the mark for the default.
    amplitude = amplitude < 0 ? kFullAmplitude : std::min(amplitude, kFullAmplitude);
    // An amplitude of 0 is below full as well, so without amplitude control it too becomes 255,
    // and the device's default is never reached.
    if (amplitude < kFullAmplitude && !HasAmplitudeControl()) {
        log.Warn("Device doesn't have Amplitude Control, but Amplitude was set");
        amplitude = kFullAmplitude;
    }
    Phone().PlayEffect("createOneShot", {milliseconds, amplitude == 0 ? GetDefaultAmplitude() : amplitude});
    log.Info("Effect called");
}

void Vibrate(const std::vector<int64_t>& pattern, std::optional<std::vector<int>> amplitudes, int repeat, bool cancel) {
    // The text is made before the amplitudes can be dropped or clamped, so each log line shows the
    // original request. The log lambda only refers to this string, which therefore has to outlive
    // it.
    const std::string call =
        fmt::format("Vibrate (({0}), ({1}), {2}, {3})", fmt::join(pattern, ", "),
                    amplitudes ? fmt::to_string(fmt::join(*amplitudes, ", ")) : "null", repeat, cancel);
    const CallLog log{[&]() -> const std::string& { return call; }};
    if (!Phone().IsUsable(log)) return;
    // Android rejects a waveform whose two arrays differ in length. With 4 durations and 3
    // amplitudes, the pattern is played without amplitudes.
    if (amplitudes && amplitudes->size() != pattern.size()) {
        log.Warn("Length of Amplitudes array is not equal to Pattern array. Amplitudes will be ignored.");
        amplitudes.reset();
    }
    if (cancel) Cancel();
    if (!Phone().HasEffects()) {
        Phone().Vibrate({pattern, repeat});
        return log.Info("Legacy called");
    }

    if (amplitudes && !HasAmplitudeControl()) {
        log.Warn("Device doesn't have Amplitude Control, but Amplitudes was set");
        amplitudes.reset();
    }
    if (!amplitudes) {
        Phone().PlayEffect("createWaveform", {pattern, repeat});
        return log.Info("Effect called");
    }
    for (int& amplitude : *amplitudes) amplitude = engine::Clamp(amplitude, 1, kFullAmplitude);
    Phone().PlayEffect("createWaveform", {pattern, *amplitudes, repeat});
    log.Info("Effect with amplitudes called");
}

void VibratePredefined(int effectId, bool cancel) {
    const CallLog log{[=] { return fmt::format("VibratePredefined ({0})", effectId); }};
    if (!Phone().IsUsable(log)) return;
    // Checked before the cancel, so that a refused call leaves a running vibration alone.
    if (GetApiLevel() < kPredefinedApiLevel) {
        return log.Warn("Device doesn't support Predefined Effects (Api Level >= 29)");
    }
    if (cancel) Cancel();
    Phone().PlayEffect("createPredefined", {effectId});
    log.Info("Predefined effect called");
}

void Cancel() {
    // This is false without a bridge, so the bridge can be used below without a test of its own.
    if (!HasVibrator()) return;
    Phone().bridge->Call(Phone().vibrator, "cancel", {});
    if (LogLevel() != logLevel::Disabled) engine::Log("Cancel (): Called");
}

bool HasVibrator() { return Phone().Answers("hasVibrator"); }
// The level is tested first because the platform's hasAmplitudeControl method only exists from
// level 26 on.
bool HasAmplitudeControl() { return Phone().HasEffects() && Phone().Answers("hasAmplitudeControl"); }
int GetApiLevel() { return Phone().ApiLevel; }
int GetDefaultAmplitude() { return Phone().defaultAmplitude; }
const PredefinedEffect& PredefinedEffects() { return Phone().effects; }

std::vector<int64_t> ParsePattern(std::string_view pattern) {
    std::vector<int64_t> durations;
    if (pattern.empty()) return durations;
    // The loop ends after the part that has no comma behind it; there the length runs past the end
    // and substr cuts it off. "0, 100, 50" gives 0, 100 and 50, and "100," gives 100 and 0, since
    // the empty last part counts too.
    for (size_t from = 0, comma = 0; comma != std::string_view::npos; from = comma + 1) {
        comma = pattern.find(',', from);
        durations.push_back(ParseDuration(Trim(pattern.substr(from, comma - from))));
    }
    return durations;
}

}  // namespace Vibration
