/*
 * Moves the camera's object with four pairs of springs, for state motion, one-off forces, recoil
 * and shakes. PhysicsStep picks the player's state, pushes its motion into the state springs,
 * steps all the springs and then feeds the running shakes. AfterFrame updates the springs and
 * releases the delayed forces that are due. Events from the player and from explosions add forces
 * in between. Wake has to come first, since it makes the springs and attaches the listeners.
 * Without a preset the springs still run, but no state is chosen.
 */
#include "player/control/camera_physics_handler.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Vantor {

namespace {

constexpr float kSpringLerpSpeed = 25;
constexpr float kBobMetresPerUnit = 0.0001f;
constexpr float kGroundedFallRate = 15;
constexpr float kLightestHitFelt = 8;  // Points of health.
constexpr float kFullForceHit = 80;

}  // namespace

void CameraPhysicsHandler::Describe(engine::Type<CameraPhysicsHandler>& type) {
    type.Field<&CameraPhysicsHandler::m_SpringController>("m_SpringController")
        .Field<&CameraPhysicsHandler::m_CameraPhysicsPreset>("m_CameraPhysicsPreset")
        .Operation<&CameraPhysicsHandler::ClearQueuedCamForces>("ClearQueuedCamForces")
        .Operation<&CameraPhysicsHandler::AddExplosionShake>("AddExplosionShake");
}

void CameraPhysicsHandler::SpringPair::Adjust(const SpringSettings& settings) {
    position.Adjust(settings.Position);
    rotation.Adjust(settings.Rotation);
}

CameraPhysicsHandler::SpringPair CameraPhysicsHandler::MakeSprings(Spring::Type position, Spring::Type rotation,
                                                                   float lerpSpeed) {
    SpringPair pair{Spring(position, Object(), {}, lerpSpeed), Spring(rotation, Object(), {}, lerpSpeed)};
    // Default settings are only a start: a state, the preset or AdjustRecoilSprings may replace
    // them later.
    pair.Adjust(SpringSettings::Default());
    return pair;
}

// The state springs come first: they overwrite the transform, and the others add to it.
template <class Action>
void CameraPhysicsHandler::ForEachSpring(Action action) {
    // Pointers, so that the action works on the member springs and not on copies.
    for (SpringPair* pair : {&m_StateSprings, &m_ForceSprings, &m_RecoilSprings, &m_ShakeSprings}) {
        std::invoke(action, pair->position);
        std::invoke(action, pair->rotation);
    }
}

void CameraPhysicsHandler::Wake() {
    using enum Spring::Type;
    m_PhysicsEnabled = true;
    m_StateSprings = MakeSprings(OverrideLocalPosition, OverrideLocalRotation, kSpringLerpSpeed);
    m_ForceSprings = MakeSprings(AddToLocalPosition, AddToLocalRotation, kSpringLerpSpeed);
    m_RecoilSprings = MakeSprings(AddToLocalPosition, AddToLocalRotation, m_SpringController.SpringLerpSpeed);
    m_ShakeSprings = MakeSprings(AddToLocalPosition, AddToLocalRotation, kSpringLerpSpeed);
    if (m_CameraPhysicsPreset) m_ShakeSprings.Adjust(m_CameraPhysicsPreset->CameraShakes.ShakeSpringSettings);

    // Listeners are attached after the springs are made, because most of them push forces into
    // those springs.
    Vantor::Player& player = *Player();
    player.FallImpact.AddListener(this, &CameraPhysicsHandler::OnFallImpact);
    player.Jump.AddStartListener(this, &CameraPhysicsHandler::On_Jump);
    player.MoveCycleEnded.AddListener(this, &CameraPhysicsHandler::On_StepTaken);
    player.ChangeHealth.AddListener(this, &CameraPhysicsHandler::OnPlayerHealthChanged);
    // Stops both PhysicsStep and AfterFrame until the respawn; the other listeners stay attached.
    player.Death.AddListener(this, [this] { m_PhysicsEnabled = false; });
    player.Respawn.AddListener(this, &CameraPhysicsHandler::OnPlayerRespawn);
    ShakeManager::ShakeEvent.AddListener(this, &CameraPhysicsHandler::OnShakeEvent);
}

void CameraPhysicsHandler::PhysicsStep() {
    if (!m_PhysicsEnabled) return;
    if (m_CameraPhysicsPreset) {
        // Must precede PushStateMotion, which dereferences the current state without a check.
        TrySetState(ChooseState());
        PushStateMotion(engine::Time::Delta());
    }
    ForEachSpring(&Spring::FixedUpdate);
    // Finished shakes go before the update, so a shake is not updated with time left below zero.
    std::erase_if(m_Shakes, std::mem_fn(&CameraShake::IsDone));
    for (const CameraShake& shake : m_Shakes) shake.Update(m_ShakeSprings.position, m_ShakeSprings.rotation);
}

void CameraPhysicsHandler::AfterFrame() {
    if (!m_PhysicsEnabled) return;
    ForEachSpring(&Spring::Update);
    // Both passes below use this test and rely on the clock standing still during the call. If it
    // moved, a force could fall due between them and be erased without having played.
    const auto isDue = [](const QueuedCameraForce& queued) { return engine::Time::Now() >= queued.PlayTime; };
    for (const QueuedCameraForce& queued : m_QueuedCamForces) {
        if (isDue(queued)) m_ForceSprings.rotation.AddForce(queued.Force);
    }
    std::erase_if(m_QueuedCamForces, isDue);
}

void CameraPhysicsHandler::PlayDelayedCameraForces(std::span<const Equipment::DelayedCameraForce> forces) {
    for (const Equipment::DelayedCameraForce& force : forces) PlayDelayedCameraForce(force);
}

void CameraPhysicsHandler::PlayDelayedCameraForce(const Equipment::DelayedCameraForce& force) {
    // The queue is unsorted, as AfterFrame scans all of it. A force queued at 10 s with a delay of
    // 0.3 plays in the first AfterFrame at or after 10.3 s; with no delay, in the next one.
    m_QueuedCamForces.push_back({force.Force, engine::Time::Now() + force.Delay});
}

void CameraPhysicsHandler::DoShake(const CameraShakeSettings& settings, float scale) {
    m_Shakes.emplace_back(settings, scale);
}

void CameraPhysicsHandler::AddExplosionShake(float scale) {
    if (m_CameraPhysicsPreset) DoShake(m_CameraPhysicsPreset->CameraShakes.ExplosionShake, scale);
}

void CameraPhysicsHandler::AdjustRecoilSprings(const Spring::Data& position, const Spring::Data& rotation) {
    // Both arguments have the same type, so swapping them would compile and tune the wrong
    // springs.
    m_RecoilSprings.Adjust({position, rotation});
}

void CameraPhysicsHandler::AddPositionForce(engine::Vec3 force, int distribution) {
    m_ForceSprings.position.AddForce(force, distribution);
}

void CameraPhysicsHandler::AddRotationForce(engine::Vec3 force, int distribution) {
    m_ForceSprings.rotation.AddForce(force, distribution);
}

void CameraPhysicsHandler::SetStateToVisualize(const CameraMotionState* state, float speed) {
    // Only the address is kept, so the state must live until the preview is ended with null.
    m_StateToVisualize = state;
    m_BobCycle.StartPreview(speed);
}

// Needs a preset. The first match wins, so the order is the priority: running beats crouching, but
// only while the player moves. Someone who holds run and stands still in a crouch gets
// CrouchState; someone who walks on the spot gets IdleState.
const CameraMotionState& CameraPhysicsHandler::ChooseState() const {
    if (m_StateToVisualize) return *m_StateToVisualize;
    const Vantor::Player& player = *Player();
    const CameraPhysicsPreset& preset = *m_CameraPhysicsPreset;
    if (player.Run.Active() && player.IsMoving()) return preset.RunState;
    if (player.Crouch.Active()) return preset.CrouchState;
    if (player.Prone.Active()) return preset.ProneState;
    if (player.Walk.Active() && player.IsMoving()) return preset.WalkState;
    return preset.IdleState;
}

// States are told apart by address, so this acts only on a change. From running to crouching it
// queues the run's ExitForces, retunes the state springs, then queues the crouch's EnterForces.
// The first state has no predecessor and so no exit forces.
void CameraPhysicsHandler::TrySetState(const CameraMotionState& state) {
    if (&state == m_CurrentState) return;
    if (m_CurrentState) PlayDelayedCameraForces(m_CurrentState->ExitForces);
    m_StateSprings.Adjust(state.SpringSettings);
    PlayDelayedCameraForces(state.EnterForces);
    m_CurrentState = &state;
}

void CameraPhysicsHandler::PushStateMotion(float step) {
    const CameraMotionState& state = *m_CurrentState;
    const bool aiming = Player()->Aim.Active();

    Equipment::MotionForce force;
    if (state.Offset.Enabled && !Player()->Reload.Active()) force += state.Offset.Force();
    if (state.Bob.Enabled) force += MovingBob(step);
    // Added on top of the state's own bob, and scaled by m_AimHeadbobMod, which is 0 until someone
    // sets it.
    if (aiming) force += StationaryBob(step);
    // Sway pushes its forces itself, so SpringForceMultiplier doesn't scale it.
    PushSway(step);
    // The state's own switch decides whether there is noise, even while aiming; aiming only swaps
    // the settings.
    if (state.Noise.Enabled) force += state.Noise.Force(aiming ? m_CameraPhysicsPreset->AimState.Noise : state.Noise);
    (force * m_SpringController.SpringForceMultiplier).Push(m_StateSprings.position, m_StateSprings.rotation);
}

Equipment::MotionForce CameraPhysicsHandler::MovingBob(float step) {
    // In a preview no player takes steps, so the preview cycle triggers the step force itself.
    if (m_StateToVisualize && m_BobCycle.AdvancePreview(step)) ApplyStepForce();
    const float phase = m_StateToVisualize ? m_BobCycle.PreviewPhase() : m_BobCycle.Phase(Player()->MoveCycle.Get());
    return m_CurrentState->Bob.Force(phase, m_SpringController, kBobMetresPerUnit);
}

Equipment::MotionForce CameraPhysicsHandler::StationaryBob(float step) {
    const Equipment::BobModule& bob = m_CameraPhysicsPreset->AimState.Bob;
    // Wrapped to one turn so that the phase can't grow without end: 6.2 + 0.2 = 6.4 becomes about
    // 0.117.
    m_CurrentStaticBobParam = engine::Repeat(m_CurrentStaticBobParam + bob.BobSpeed * step, 2 * engine::kPi);
    return bob.Force(m_CurrentStaticBobParam, m_SpringController, kBobMetresPerUnit) * m_AimHeadbobMod;
}

void CameraPhysicsHandler::PushSway(float step) {
    const Vantor::Player& player = *Player();
    const Equipment::SwayModule& sway = m_CameraPhysicsPreset->Sway;
    const engine::Vec3 velocity = player.Velocity.Get();
    const engine::Vec3 local = Object().InverseTransformDirection({velocity.x, sway.FallSpeed(velocity.y), 0});
    step = sway.AimedStep(step, player.Aim.Active());

    // Bound by reference, so the pushes reach the member springs.
    auto& [position, rotation] = m_StateSprings;
    sway.Look(player.LookInput.Get(), step).Push(position, rotation);
    rotation.AddForce(sway.Fall(velocity.y, step, player.IsGrounded.Get(), kGroundedFallRate).rotation);
    sway.Strafe(local, step).Push(position, rotation);
}

void CameraPhysicsHandler::ApplyStepForce() {
    if (!m_CurrentState || !m_CurrentState->StepForce.Enabled || Player()->Aim.Active()) return;
    engine::Log("ApplyStepForce");
    m_CurrentState->StepForce.PushStep(m_StateSprings.position, m_StateSprings.rotation);
}

void CameraPhysicsHandler::On_StepTaken() {
    if (Player()->IsMoving()) ApplyStepForce();
    // The foot changes at the end of every move cycle, even when no force was pushed.
    m_BobCycle.ChangeFoot();
}

void CameraPhysicsHandler::On_Jump() {
    if (m_CameraPhysicsPreset) m_CameraPhysicsPreset->Jump.PushJump(m_StateSprings.position, m_StateSprings.rotation);
}

void CameraPhysicsHandler::OnFallImpact(float speed) {
    if (!m_CameraPhysicsPreset) return;
    const CameraPhysicsPreset::FallImpactModule& impact = m_CameraPhysicsPreset->FallImpact;
    if (std::abs(speed) <= impact.FallImpactRange.x) return;
    // Measured from zero, not from the threshold, so the effect sets in with a jolt. With a range
    // of 2 to 10, a speed of 2 does nothing, -6 gives 0.6, and 10 or more gives 1.
    const float strength = engine::Clamp01(std::abs(speed) / impact.FallImpactRange.y);
    AddPositionForce(Object().InverseTransformVector(impact.PosForce.Force) * strength, impact.PosForce.Distribution);
    AddRotationForce(impact.RotForce.Force * strength, impact.RotForce.Distribution);
}

void CameraPhysicsHandler::OnPlayerHealthChanged(const DamageInfo& damage) {
    // Losses are negative, so this drops healing and any loss of up to 8 points.
    if (!m_CameraPhysicsPreset || damage.Delta >= -kLightestHitFelt) return;
    const SimpleSpringForce& hit = m_CameraPhysicsPreset->GetHitForce;
    // A hit without a direction gets a random one, since a zero vector can't be normalized.
    const engine::Vec3 direction =
        damage.HitDirection == engine::Vec3() ? engine::Random().OnUnitSphere() : damage.HitDirection.Normalized();
    // Not capped: a loss of 40 gives half the force, 120 gives one and a half times. The rotation
    // kick below ignores the size of the loss.
    AddPositionForce(Object().InverseTransformVector(direction * (-damage.Delta / kFullForceHit)) * hit.PosForce);
    AddRotationForce(engine::Random().OnUnitSphere() * hit.RotForce);
}

void CameraPhysicsHandler::OnShakeEvent(const ShakeEventData& shake) {
    const float strength = shake.StrengthAt(Object().Position());
    if (shake.ShakeType == ShakeType::Explosion && strength > 0) AddExplosionShake(strength * shake.Scale);
}

void CameraPhysicsHandler::OnPlayerRespawn() {
    m_PhysicsEnabled = true;
    // Starts the new life with springs at rest, not in the motion that death interrupted.
    ForEachSpring(&Spring::Reset);
}

}  // namespace Vantor
