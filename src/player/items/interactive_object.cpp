/*
 * Gives the default reactions to being looked at and used: sounds, an event and a running hold
 * time. The start handler stamps the clock, the update handler publishes the time since that
 * stamp, and the end handler returns the progress to zero. Updates therefore mean something only
 * between a start and an end.
 */
#include "player/items/interactive_object.h"

namespace Vantor {

void InteractiveObject::InteractionAudio::Describe(engine::Type<InteractionAudio>& type) {
    type.Field<&InteractionAudio::RaycastStartAudio>("RaycastStartAudio")
        .Field<&InteractionAudio::RaycastEndAudio>("RaycastEndAudio")
        .Field<&InteractionAudio::InteractionStartAudio>("InteractionStartAudio")
        .Field<&InteractionAudio::InteractionEndAudio>("InteractionEndAudio");
}

void InteractiveObject::Describe(engine::Type<InteractiveObject>& type) {
    type.Field<&InteractiveObject::m_InteractionEnabled>("m_InteractionEnabled")
        .Field<&InteractiveObject::m_InteractionText>("m_InteractionText")
        .Field<&InteractiveObject::m_InteractionAudio>("m_InteractionAudio")
        .Field<&InteractiveObject::m_InteractionEvent>("m_InteractionEvent")
        .Operation<&InteractiveObject::SetInteractionEnabled>("SetInteractionEnabled");
}

void InteractiveObject::OnRaycastStart(Humanoid&) { m_InteractionAudio.RaycastStartAudio.Play2D(); }

void InteractiveObject::OnRaycastEnd(Humanoid&) { m_InteractionAudio.RaycastEndAudio.Play2D(); }

void InteractiveObject::OnInteractionStart(Humanoid&) {
    // Raised before the clock is stamped, so during the event m_InteractStart still has its
    // earlier value.
    m_InteractionEvent.Raise();
    m_InteractionAudio.InteractionStartAudio.Play2D();
    m_InteractStart = engine::Time::Now();
}

void InteractiveObject::OnInteractionUpdate(Humanoid&) {
    // Started at 12.0, an update at 12.75 publishes 0.75.
    InteractionProgress.Set(engine::Time::Now() - m_InteractStart);
}

void InteractiveObject::OnInteractionEnd(Humanoid&) {
    InteractionProgress.Set(0);
    m_InteractionAudio.InteractionEndAudio.Play2D();
}

}  // namespace Vantor
