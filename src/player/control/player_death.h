#pragma once
#include "player/control/player.h"

namespace engine {
class RigidBody;
}

namespace Vantor {

/// At health 0, drops the held item and lets the view tumble to the ground; later, respawns.
class PlayerDeath : public PlayerComponent {
public:
    static void Describe(engine::Type<PlayerDeath>& type);

    void OnEntityStart() override;
    void Respawn();

private:
    engine::Routine Die();
    void SetListedEnabled(bool enabled);
    void DropHead();
    void RestoreHead();
    void ResetBoard();

    std::vector<engine::Ref<engine::SceneObject>> m_ObjectsToDisable;
    std::vector<engine::Ref<engine::Component>> m_BehavioursToDisable;
    std::vector<engine::Ref<engine::Collider>> m_CollidersToDisable;
    engine::Ref<engine::RigidBody> m_Head;
    bool m_Respawn = true;
    float m_RespawnDuration = 5;  ///< Seconds.
    bool m_RestartSceneOnRespawn = false;

    engine::Ref<engine::SceneObject> m_CameraStartParent;
    engine::Pose m_CameraStartPose;  ///< Local, as is the head's.
    engine::Pose m_HeadStartPose;
};

}  // namespace Vantor
