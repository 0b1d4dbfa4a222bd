#pragma once
#include "engine/scene/layers.h"
#include "player/control/player.h"

namespace Vantor {

/// Finds the interactive object in front of the camera, and uses it while `Interact` is on.
class PlayerInteraction : public PlayerComponent {
public:
    enum class LoopingMethod { EveryFrame, EveryFrameFixed, Periodically };

    static void Describe(engine::Type<PlayerInteraction>& type);

    void Wake() override;
    void OnEnabled() override { StartPeriodicUpdates(); }
    void OnDisabled() override { StopRoutines(); }
    void Frame() override;
    void PhysicsStep() override;

private:
    void StartPeriodicUpdates();
    engine::Routine UpdatePeriodically();
    void UpdateInteraction();
    std::optional<RaycastInfo> FindTarget();
    bool IsInSight(engine::Vec3 eye, const engine::Collider& collider) const;
    void OnInteractChanged(bool interact);

    engine::LayerMask m_LayerMask;
    LoopingMethod m_LoopingMethod = LoopingMethod::EveryFrame;
    float m_UpdateTime = 0.03f;  ///< Seconds.
    float m_InteractionDistance = 2;
    float m_MaxInteractionAngle = 30;  ///< Degrees from the view's direction.

    engine::Ref<InteractiveObject> m_InteractedObject;
    std::vector<engine::Ref<engine::Collider>> m_CollidersInRange;  ///< A member to keep its memory.
};

}  // namespace Vantor
