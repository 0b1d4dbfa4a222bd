/*
 * Takes the player through death and back. A health of 0 starts Die, which runs over several
 * frames: it drops the held item, switches the listed things off, hangs the camera on a tumbling
 * head and, if set to, waits and respawns. Respawn either restarts the scene or undoes all this in
 * place. For that, OnEntityStart must have recorded the camera's parent and both poses while they
 * were still untouched.
 */
#include "player/control/player_death.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "player/control/player_camera.h"
#include "player/items/game_manager.h"

namespace Vantor {

namespace {

constexpr float kHeadPushPerSpeed = 0.5f;
constexpr float kHardestHeadPush = 10;
constexpr float kHeadTorqueRange = 35;

engine::Pose LocalPoseOf(const engine::SceneObject& object) { return {object.LocalPosition(), object.LocalRotation()}; }

void SetLocalPose(engine::SceneObject& object, const engine::Pose& pose) {
    object.SetLocalPosition(pose.position);
    object.SetLocalRotation(pose.rotation);
}

// Takes the setter as a member pointer, so one loop serves objects, behaviours and colliders. Null
// entries are skipped, and reported only when switching off, which gives one warning for each
// death rather than a second at respawn.
template <class T, class Switch>
void SwitchAll(const std::vector<engine::Ref<T>>& list, Switch setEnabled, bool enabled, std::string_view kind) {
    for (const engine::Ref<T>& entry : list) {
        if (entry) {
            std::invoke(setEnabled, *entry, enabled);
        } else if (!enabled) {
            engine::LogWarning("Check out PlayerDeath for missing references, {} reference was found null!", kind);
        }
    }
}

}  // namespace

void PlayerDeath::Describe(engine::Type<PlayerDeath>& type) {
    type.Field<&PlayerDeath::m_ObjectsToDisable>("m_ObjectsToDisable")
        .Field<&PlayerDeath::m_BehavioursToDisable>("m_BehavioursToDisable")
        .Field<&PlayerDeath::m_CollidersToDisable>("m_CollidersToDisable")
        .Field<&PlayerDeath::m_Head>("m_Head")
        .Required()
        .Field<&PlayerDeath::m_Respawn>("m_Respawn")
        .Field<&PlayerDeath::m_RespawnDuration>("m_RespawnDuration")
        .Field<&PlayerDeath::m_RestartSceneOnRespawn>("m_RestartSceneOnRespawn")
        .Operation<&PlayerDeath::Respawn>("Respawn");
}

void PlayerDeath::OnEntityStart() {
    // Health has to arrive at exactly 0; a value below it would not start the death.
    Player()->Health.AddChangeListener(this, [this](float health) {
        if (health == 0) Run(Die());
    });
    // While the player lives, the head waits inactive and out of reach of physics.
    m_Head->SetKinematic(true);
    m_Head->Object().SetActive(false);

    const engine::SceneObject& camera = Player()->Camera()->Object();
    m_CameraStartParent = camera.Parent();
    // Local poses stay valid wherever the player is moved before he respawns.
    m_CameraStartPose = LocalPoseOf(camera);
    m_HeadStartPose = LocalPoseOf(m_Head->Object());
}

engine::Routine PlayerDeath::Die() {
    // Tried while the listed components are still on. The frame that follows gives them time to
    // carry out the drop before they are switched off.
    Player()->DropItem.Try(Player()->EquippedItem.Get());
    co_await engine::NextFrame();

    SetListedEnabled(false);
    DropHead();
    Player()->Death.Send();
    // Without automatic respawn the player stays down until something calls Respawn.
    if (!m_Respawn) co_return;

    co_await engine::Seconds(m_RespawnDuration);
    Respawn();
}

void PlayerDeath::Respawn() {
    // Restarting the scene replaces everything below, so nothing is put back by hand.
    if (m_RestartSceneOnRespawn) return GameManager::Instance()->StartGame(GameManager::kActiveScene);

    if (const engine::Ref<GameManager> manager = GameManager::Instance()) manager->SetPlayerPosition();
    RestoreHead();
    Player()->Respawn.Send();
    SetListedEnabled(true);
    ResetBoard();
}

void PlayerDeath::SetListedEnabled(bool enabled) {
    SwitchAll(m_ObjectsToDisable, &engine::SceneObject::SetActive, enabled, "an object");
    SwitchAll(m_BehavioursToDisable, &engine::Component::SetEnabled, enabled, "a behaviour");
    SwitchAll(m_CollidersToDisable, &engine::Component::SetEnabled, enabled, "a collider");
}

void PlayerDeath::DropHead() {
    // The head is switched on first, so that the camera never passes through being inactive.
    m_Head->Object().SetActive(true);
    Player()->Camera()->Object().SetParent(m_Head->Object());
    // Must come before the push, as a kinematic body ignores forces.
    m_Head->SetKinematic(false);
    // Half the velocity, up to a limit: a speed of 8 pushes with 4, and a speed of 30 with 10
    // instead of 15.
    m_Head->AddForce(ClampLength(Player()->Velocity.Get() * kHeadPushPerSpeed, kHardestHeadPush));

    // Centred on 0, so each axis gets between -17.5 and 17.5 and the head may roll either way.
    const auto twist = [] { return (engine::Random().Value() - 0.5f) * kHeadTorqueRange; };
    m_Head->AddRelativeTorque(engine::Vec3{twist(), twist(), twist()});
}

void PlayerDeath::RestoreHead() {
    engine::SceneObject& camera = Player()->Camera()->Object();
    // The parent comes first, because the stored pose is relative to it. The camera must also have
    // left the head before the head is switched off below, or it would go inactive along with it.
    camera.SetParent(m_CameraStartParent);
    SetLocalPose(camera, m_CameraStartPose);

    // Takes the head back from physics before it is placed, so leftover motion can't carry it off
    // again.
    m_Head->SetKinematic(true);
    SetLocalPose(m_Head->Object(), m_HeadStartPose);
    m_Head->Object().SetActive(false);
}

void PlayerDeath::ResetBoard() {
    Vantor::Player& player = *Player();
    player.OnLadder.TryStop();
    // Run is ended by force, whereas the activities that are only tried can be refused by their
    // approvers.
    player.Run.ForceStop();
    for (Activity* activity : {&player.Crouch, &player.Prone, &player.Swimming}) activity->TryStop();
    player.MoveInput.Set({});
    player.RaycastInfo.Set(std::nullopt);
    // Raises the change listener of this class too, but a full health doesn't start another death.
    player.Health.Set(Entity::kFullHealth);
    player.Stamina.Set(Vantor::Player::kFullStamina);
}

}  // namespace Vantor
