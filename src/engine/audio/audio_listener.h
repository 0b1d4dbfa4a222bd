#pragma once
#include "engine/scene/component.h"

namespace engine {

/// The ears: positional sounds are heard from the listener that was enabled last.
class AudioListener : public Component {
public:
    /// Scales every sound, 0 to 1.
    static float Volume();
    static void SetVolume(float volume);

    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
