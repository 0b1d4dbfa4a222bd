/*
 * Declares the base for usable objects, whose virtual handlers a humanoid's look and use are
 * reported to. Progress and text are exposed as values, while the private fields hold the
 * configured state behind them.
 */
#pragma once
#include "engine/scene/component.h"
#include "foundation/framework/sound_player.h"
#include "foundation/framework/value.h"

namespace Vantor {

class Humanoid;

/// Something that can be looked at and used.
class InteractiveObject : public engine::Component {
public:
    struct InteractionAudio {
        static void Describe(engine::Type<InteractionAudio>& type);

        SoundPlayer RaycastStartAudio, RaycastEndAudio, InteractionStartAudio, InteractionEndAudio;
    };

    static void Describe(engine::Type<InteractiveObject>& type);

    // Publishes the configured text; an override that skips this leaves InteractionText unset.
    void Wake() override { InteractionText.Set(m_InteractionText); }

    // The default handlers do not consult this flag, so whoever calls them has to.
    bool InteractionEnabled() const { return m_InteractionEnabled; }
    void SetInteractionEnabled(bool enabled) { m_InteractionEnabled = enabled; }

    virtual void OnRaycastStart(Humanoid& humanoid);
    virtual void OnRaycastUpdate(Humanoid& /*humanoid*/) {}
    virtual void OnRaycastEnd(Humanoid& humanoid);
    virtual void OnInteractionStart(Humanoid& humanoid);
    virtual void OnInteractionUpdate(Humanoid& humanoid);
    virtual void OnInteractionEnd(Humanoid& humanoid);

    Value<float> InteractionProgress;  ///< Seconds for which it has been held.
    Value<std::string> InteractionText;

private:
    bool m_InteractionEnabled = true;
    std::string m_InteractionText;
    InteractionAudio m_InteractionAudio;
    engine::Event<> m_InteractionEvent;

    // Time of the latest start, from which the progress is measured.
    float m_InteractStart = 0;
};

}  // namespace Vantor
