/*
 * Keeps the player's current interaction target up to date and turns changes of Interact into
 * start and end calls on an object. The loop chosen by m_LoopingMethod drives UpdateInteraction,
 * which compares a fresh FindTarget with the stored RaycastInfo and tells the objects when it
 * changes. OnInteractChanged reads that stored target instead of searching again. The object in
 * use is held separately in m_InteractedObject, so looking away doesn't end its use.
 */
#include "player/items/player_interaction.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "player/control/player_camera.h"
#include "player/items/interactive_object.h"

namespace Vantor {

namespace {

constexpr float kShortestUpdateTime = 0.01f;
constexpr float kSightOvershoot = 0.05f;  // Metres past the object's centre.

// A disabled object counts as no target, just like a collider without an InteractiveObject, so
// FindTarget goes on searching past it.
std::optional<RaycastInfo> AsTarget(engine::Ref<engine::Collider> collider) {
    const engine::Ref<InteractiveObject> object = collider->Object().Get<InteractiveObject>();
    if (!object || !object->InteractionEnabled()) return std::nullopt;
    return RaycastInfo{collider, object};
}

}  // namespace

void PlayerInteraction::Describe(engine::Type<PlayerInteraction>& type) {
    type.Field<&PlayerInteraction::m_LayerMask>("m_LayerMask")
        .Field<&PlayerInteraction::m_LoopingMethod>("m_LoopingMethod")
        .Field<&PlayerInteraction::m_UpdateTime>("m_UpdateTime")
        .Field<&PlayerInteraction::m_InteractionDistance>("m_InteractionDistance")
        .Field<&PlayerInteraction::m_MaxInteractionAngle>("m_MaxInteractionAngle");
}

void PlayerInteraction::Wake() {
    Player()->Interact.AddChangeListener(this, &PlayerInteraction::OnInteractChanged);
    // Death stops the periodic loop and respawning restarts it, unless the component is disabled
    // by then; in that case OnEnabled starts it later.
    Player()->Death.AddListener(this, [this] { StopRoutines(); });
    Player()->Respawn.AddListener(this, [this] {
        if (IsActiveAndEnabled()) StartPeriodicUpdates();
    });
}

void PlayerInteraction::Frame() {
    if (m_LoopingMethod == LoopingMethod::EveryFrame) UpdateInteraction();
}

void PlayerInteraction::PhysicsStep() {
    if (m_LoopingMethod == LoopingMethod::EveryFrameFixed) UpdateInteraction();
}

void PlayerInteraction::StartPeriodicUpdates() {
    // Enabling and respawning both come here, so the old loop is stopped first to keep two from
    // running at once.
    StopRoutines();
    if (m_LoopingMethod == LoopingMethod::Periodically) Run(UpdatePeriodically());
}

engine::Routine PlayerInteraction::UpdatePeriodically() {
    while (true) {
        // The floor keeps a zero or negative setting from looping without a real wait: 0.03 stays
        // as it is, 0 becomes 0.01.
        co_await engine::Seconds(std::max(m_UpdateTime, kShortestUpdateTime));
        UpdateInteraction();
    }
}

void PlayerInteraction::UpdateInteraction() {
    Vantor::Player& player = *Player();
    const std::optional<RaycastInfo> previous = player.RaycastInfo.Get(), target = FindTarget();
    if (target != previous) {
        // Stored before the callbacks, so that an object which reads the player's target from
        // OnRaycastStart finds itself there.
        player.RaycastInfo.Set(target);
        if (target) target->InteractiveObject->OnRaycastStart(player);
        // AsTarget never returns an empty object, so this test matters for a reference that has
        // become empty since it was stored.
        if (previous && previous->IsInteractive()) previous->InteractiveObject->OnRaycastEnd(player);
    }
    if (m_InteractedObject) m_InteractedObject->OnInteractionUpdate(player);
}

std::optional<RaycastInfo> PlayerInteraction::FindTarget() {
    const engine::SceneObject& camera = Player()->Camera()->WorldCamera()->Object();
    const engine::Ray view(camera.Position(), camera.Forward());
    // Whatever interactive object the view ray strikes wins outright. The search by angle below is
    // the fallback for objects near the line of view.
    if (const auto hit =
            engine::Physics::Raycast(view, m_InteractionDistance, m_LayerMask, engine::Triggers::Include)) {
        if (const std::optional<RaycastInfo> ahead = AsTarget(hit->collider)) return ahead;
    }

    std::optional<RaycastInfo> closest;
    // Starting at the limit lets one comparison both enforce it and find the smallest angle: with
    // a limit of 30, objects at 20 and 12 degrees yield the one at 12, and one at exactly 30 is
    // refused.
    float smallestAngle = m_MaxInteractionAngle;
    engine::Physics::OverlapSphere(m_CollidersInRange, view.origin, m_InteractionDistance, m_LayerMask);
    for (const engine::Ref<engine::Collider>& collider : m_CollidersInRange) {
        const std::optional<RaycastInfo> candidate = AsTarget(collider);
        const float angle = Angle(view.direction, collider->Object().Position() - view.origin);
        // The sight test comes last because it costs a physics query; it runs only for a candidate
        // that would otherwise win.
        if (candidate && angle < smallestAngle && IsInSight(view.origin, *collider)) {
            closest = candidate;
            smallestAngle = angle;
        }
    }
    return closest;
}

// The line must meet this very collider, so another one in the way on the same mask hides it, and
// so does meeting nothing. Running slightly past the centre lets the line reach a surface that
// lies right at that point.
bool PlayerInteraction::IsInSight(engine::Vec3 eye, const engine::Collider& collider) const {
    const engine::Vec3 centre = collider.Object().Position();
    const auto hit =
        engine::Physics::Linecast(eye, centre + (centre - eye).Normalized() * kSightOvershoot, m_LayerMask);
    return hit && hit->collider == &collider;
}

// Only a change of Interact starts a use: if there is no target at that moment nothing happens,
// and an object looked at later, while it stays on, isn't started.
void PlayerInteraction::OnInteractChanged(bool interact) {
    Vantor::Player& player = *Player();
    if (!interact) {
        // The member is emptied before OnInteractionEnd runs, so code reached from that call no
        // longer finds an object in use.
        if (const engine::Ref<InteractiveObject> used = std::exchange(m_InteractedObject, nullptr))
            used->OnInteractionEnd(player);
    } else if (const std::optional<RaycastInfo> target = player.RaycastInfo.Get(); target && target->IsInteractive()) {
        m_InteractedObject = target->InteractiveObject;
        m_InteractedObject->OnInteractionStart(player);
    }
}

}  // namespace Vantor
