#pragma once
#include <optional>
#include <string_view>

#include "engine/content/asset.h"

namespace engine {

/// Settings shared by the sources that name it. Its one parameter, "Pitch", multiplies theirs.
class AudioMixer : public Asset {
public:
    /// False for an unknown parameter.
    bool SetFloat(std::string_view parameter, float value);
    std::optional<float> GetFloat(std::string_view parameter) const;

    float Pitch() const { return _pitch; }

private:
    float _pitch = 1;
};

}  // namespace engine
