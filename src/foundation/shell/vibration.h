#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

/// The phone's vibrator, reached through the Android bridge. Elsewhere nothing happens.
namespace Vibration {

enum class logLevel { Disabled, Info, Warning };

/// The platform's ids of its ready-made effects; all 0 below API level 29.
struct PredefinedEffect {
    int EFFECT_CLICK = 0;
    int EFFECT_DOUBLE_CLICK = 0;
    int EFFECT_HEAVY_CLICK = 0;
    int EFFECT_TICK = 0;
};

/// The player's switch. It governs only the two presets.
bool IsEnabled();
void SetEnabled(bool enabled);
void SetLogLevel(logLevel level);

void VibrateEasy();
void VibrateMedium();

/// `amplitude` runs from 1 to 255; -1 is the strongest, 0 the device's default.
void Vibrate(int64_t milliseconds, int amplitude = -1, bool cancel = false);
/// `pattern` alternates off and on, in milliseconds; `repeat` is the index to loop from, or -1.
void Vibrate(const std::vector<int64_t>& pattern, std::optional<std::vector<int>> amplitudes = {}, int repeat = -1,
             bool cancel = false);
void VibratePredefined(int effectId, bool cancel = false);
void Cancel();

bool HasVibrator();
bool HasAmplitudeControl();
int GetApiLevel();
int GetDefaultAmplitude();
const PredefinedEffect& PredefinedEffects();

/// "0, 100, 50": a part that is negative or no number counts as 0.
std::vector<int64_t> ParsePattern(std::string_view pattern);

}  // namespace Vibration
