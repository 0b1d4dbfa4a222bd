/*
 * Keeps one pitch factor, reached by name: setting an unknown name changes nothing, and reading
 * one gives an empty optional.
 */
#include "engine/audio/audio_mixer.h"

namespace engine {
namespace {
constexpr std::string_view kPitchParameter = "Pitch";
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    if (parameter != kPitchParameter) return false;
    _pitch = value;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    return parameter == kPitchParameter ? std::optional(_pitch) : std::nullopt;
}

}  // namespace engine
