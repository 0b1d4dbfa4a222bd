/*
 * Moves the held item by pushing springs that act on a pivot object. A change of item picks its
 * physics info, clears the old motion and places the pivot; each physics step then chooses a
 * motion state, sums its offset, bob, sway and noise into forces, and advances the springs, which
 * are updated again each frame. Steps, jumps, landings and recoil add pushes from outside that
 * loop. The current state points into the held item's info, so it has to be cleared when the item
 * changes.
 */
#include "player/equipment/equipment_physics_handler.h"

#include "foundation/framework/hierarchy.h"
#include "player/equipment/equipment_handler.h"

namespace Vantor::Equipment {

namespace Time = engine::Time;

namespace {
constexpr float kRecoilLerpSpeed = 25;
constexpr float kSecondsFromUseToRunPose = 0.3f;
constexpr float kAimTransitionFactor = 0.15f;  // Softens the pushes on the way into and out of aiming.
constexpr float kAimedLandingFactor = 0.5f;
constexpr float kLandingMetresPerUnit = 0.0001f;
constexpr float kBobMetresPerUnit = 0.00001f;
// Compared with a squared speed, so the limit itself is about 0.32.
constexpr float kSteadyAimSpeedSquared = 0.1f;
constexpr float kGroundedFallSwayRate = 30;
}  // namespace

void EquipmentPhysicsHandler::Describe(engine::Type<EquipmentPhysicsHandler>& type) {
    type.Field<&EquipmentPhysicsHandler::m_SpringController>("m_SpringController")
        .Operation<&EquipmentPhysicsHandler::ReadjustSprings>("ReadjustSprings")
        .Operation<&EquipmentPhysicsHandler::SetOffset>("SetOffset")
        .Operation<&EquipmentPhysicsHandler::ClearCurrentState>("ClearCurrentState");
}

void EquipmentPhysicsHandler::Start() {
    Player()->FallImpact.AddListener(this, &EquipmentPhysicsHandler::OnFallImpact);
    Player()->MoveCycleEnded.AddListener(this, &EquipmentPhysicsHandler::OnStepTaken);
    Player()->Death.AddListener(this, &EquipmentPhysicsHandler::ClearCurrentState);
    Player()->Jump.AddStartListener(this, &EquipmentPhysicsHandler::OnJump);
    m_FPHandler = Object().Get<EquipmentHandler>();
    m_FPHandler->OnChangeItem.AddListener(this, &EquipmentPhysicsHandler::OnChangeItem);

    // The children are listed before CreatePivot adds its own object, or the pivot would later be
    // made a child of itself. At least one child has to exist, since the first one gives the
    // offset used for all of them.
    Extensions::ResetLocal(Object());
    m_PivotChildren.assign(Object().Children().begin(), Object().Children().end());
    m_ModelOffset = Object().Child(0).LocalPosition();
    CreatePivot();
}

// The pose springs override the pivot's local pose, and the recoil springs add to it. Recoil gets
// default settings here and is tuned through AdjustRecoilSprings, apart from the motion states.
void EquipmentPhysicsHandler::CreatePivot() {
    m_Pivot = engine::SceneObject::Create("Pivot", Object());
    m_PositionSpring = Spring(Spring::Type::OverrideLocalPosition, m_Pivot, {}, m_SpringController.SpringLerpSpeed);
    m_RotationSpring = Spring(Spring::Type::OverrideLocalRotation, m_Pivot, {}, m_SpringController.SpringLerpSpeed);
    m_PosRecoilSpring = Spring(Spring::Type::AddToLocalPosition, m_Pivot, {}, kRecoilLerpSpeed);
    m_RotRecoilSpring = Spring(Spring::Type::AddToLocalRotation, m_Pivot, {}, kRecoilLerpSpeed);
    AdjustRecoilSprings(SpringSettings::Default());
}

// The order matters. ClearCurrentState drops the pointer into the previous item's info and brings
// the pivot to rest, which MovePivotTo needs for its measurement; SetOffset then uses the position
// measured there.
void EquipmentPhysicsHandler::OnChangeItem() {
    const EquipmentItem& item = *m_FPHandler->EquipmentItem();
    m_Physics = item.EPhysics();
    ClearCurrentState();
    MovePivotTo(item.PhysicsPivot());
    SetOffset();
}

void EquipmentPhysicsHandler::MovePivotTo(engine::Ref<engine::SceneObject> itemPivot) {
    const auto layOutModels = [this](engine::Vec3 position) {
        for (const auto& child : m_PivotChildren) {
            child->SetParent(m_Pivot, engine::Keep::LocalPose);
            child->SetLocalPosition(position);
            child->SetLocalRotation({});
        }
    };

    // Measure where the item's pivot lies with everything at rest; then go there, and move the
    // models back by as much, so that they stay where they were.
    Extensions::ResetLocal(Object());
    layOutModels(m_ModelOffset);
    if (itemPivot) m_OriginalRootPosition = Object().InverseTransformPoint(itemPivot->Position());
    // For example, with the models at y = -1.5 and the item's pivot at y = -0.2, the models go to
    // -1.3; once SetOffset moves the root to -0.2, they are at -1.5 again, before any base offset.
    layOutModels(m_ModelOffset - m_OriginalRootPosition);
}

// An item without physics info gets default-constructed settings. The base rotation turns the
// models about the item's pivot, as the root now lies there.
void EquipmentPhysicsHandler::SetOffset() {
    const auto offsets = m_Physics ? m_Physics->GeneralSettings : EquipmentPhysicsInfo::GeneralSettingsInfo();
    Object().SetLocalPosition(m_OriginalRootPosition + offsets.BasePosOffset);
    Object().SetLocalEulerAngles(offsets.BaseRotOffset);
}

// With no current state, the next physics step enters its state afresh, without an exit force.
void EquipmentPhysicsHandler::ClearCurrentState() {
    m_PositionSpring.Reset();
    m_RotationSpring.Reset();
    Extensions::ResetLocal(*m_Pivot);
    m_CurrentState = nullptr;
}

void EquipmentPhysicsHandler::PhysicsStep() {
    if (!m_Physics) return;
    const float step = Time::Delta();
    // Must come first: it makes sure that there is a current state, which the force methods read
    // without a check.
    TrySetState(ChooseState());

    MotionForce force = OffsetForce();
    force += BobForce(step);
    // Sway is pushed on its own, so SpringForceMultiplier does not scale it as it does the other
    // forces.
    SwayForce(step).Push(m_PositionSpring, m_RotationSpring);
    if (m_CurrentState->Noise.Enabled) force += m_CurrentState->Noise.Force();
    (force * m_SpringController.SpringForceMultiplier).Push(m_PositionSpring, m_RotationSpring);

    for (Spring* spring : {&m_RotationSpring, &m_PositionSpring, &m_PosRecoilSpring, &m_RotRecoilSpring}) {
        spring->FixedUpdate();
    }
}

void EquipmentPhysicsHandler::Frame() {
    if (!m_Physics) return;
    // Pose springs come before recoil springs, since the former override the pivot's pose and the
    // latter add to it.
    for (Spring* spring : {&m_RotationSpring, &m_PositionSpring, &m_PosRecoilSpring, &m_RotRecoilSpring}) {
        spring->Update();
    }
}

// The first match wins, so the order is a priority: running beats aiming, and aiming beats
// crouching. A recent use holds the run pose back: after a use at 10.0 s, a running player gets
// another state until about 10.3 s.
const EquipmentMotionState& EquipmentPhysicsHandler::ChooseState() const {
    if (m_StateToVisualize) return *m_StateToVisualize;
    const Vantor::Player& player = *Player();
    const bool justUsed = Time::Now() - player.UseItem.LastExecutionTime() <= kSecondsFromUseToRunPose;

    if (player.Run.Active() && player.IsMoving() && !justUsed) return m_Physics->RunState;
    if (player.Aim.Active()) return m_Physics->AimState;
    if (player.Crouch.Active()) return m_Physics->CrouchState;
    if (player.Prone.Active()) return m_Physics->ProneState;
    if (player.Walk.Active() && player.IsMoving()) return m_Physics->WalkState;
    return m_Physics->IdleState;
}

// States are told apart by address, so staying in one does nothing, while a change gives an exit
// push, new spring settings and an enter push.
void EquipmentPhysicsHandler::TrySetState(const EquipmentMotionState& state) {
    if (&state == m_CurrentState) return;
    const bool toAim = &state == &m_Physics->AimState;
    const bool fromAim = m_CurrentState == &m_Physics->AimState;
    const bool crouchToAim = toAim && m_CurrentState == &m_Physics->CrouchState;

    // Done before the current state is replaced, as IsInEntryOffset reads the old one. A state
    // left during its entry offset gives no exit push, nor does going from crouch to aim. On the
    // way into aiming, an exit force of 10 is pushed as 1.5.
    if (m_CurrentState && !IsInEntryOffset() && !crouchToAim) {
        const float factor = toAim ? kAimTransitionFactor : 1;
        m_RotationSpring.AddForce(m_CurrentState->ExitForce * factor);
        m_PositionSpring.AddForce(m_CurrentState->PosExitForce * factor);
    }

    // ReadjustSprings reads the current state, so this has to be set first; the enter push then
    // meets the new settings.
    m_CurrentState = &state;
    ReadjustSprings();
    m_ChangeToDefaultOffestTime = Time::Now() + state.EntryOffset.EntryOffsetDuration;
    m_LerpedOffset = 0;

    const float factor = fromAim ? kAimTransitionFactor : 1;
    m_RotationSpring.AddForce(state.EnterForce * factor);
    m_PositionSpring.AddForce(state.PosEnterForce * factor);
}

// Needs a current state; TrySetState tests for one before it calls this.
bool EquipmentPhysicsHandler::IsInEntryOffset() const {
    return m_CurrentState->EntryOffset.Enabled && Time::Now() <= m_ChangeToDefaultOffestTime;
}

// A state with an entry offset holds that for its duration, then eases into its normal offset;
// without one, the normal offset applies in full at once. Reloading suspends both.
MotionForce EquipmentPhysicsHandler::OffsetForce() {
    const EquipmentMotionState& state = *m_CurrentState;
    if (!state.Offset.Enabled || Player()->Reload.Active()) return {};
    if (!state.EntryOffset.Enabled) return state.Offset.Force();
    if (IsInEntryOffset()) return state.EntryOffset.Offset.Force();

    // Closes a share of the remaining gap each step: at 0.02 s and a speed of 5, the factor goes
    // 0.1, 0.19, 0.271.
    m_LerpedOffset = engine::Lerp(m_LerpedOffset, 1, Time::Delta() * state.EntryOffset.LerpToOffsetSpeed);
    return state.Offset.Force() * m_LerpedOffset;
}

MotionForce EquipmentPhysicsHandler::BobForce(float step) {
    const bool steadyAim = Player()->Aim.Active() && Player()->Velocity.Get().SquaredLength() < kSteadyAimSpeedSquared;
    if (!m_CurrentState->Bob.Enabled || steadyAim) return {};

    // A preview walks on the spot, without the player's own steps, so its step pushes are given
    // from here.
    if (m_StateToVisualize && m_BobCycle.AdvancePreview(step)) ApplyStepForce();
    const float phase = m_StateToVisualize ? m_BobCycle.PreviewPhase() : m_BobCycle.Phase(Player()->MoveCycle.Get());
    return m_CurrentState->Bob.Force(phase, m_SpringController, kBobMetresPerUnit);
}

// Aiming alters the step used for look and strafe, but not the one for falling. Velocity is turned
// into the object's local space for strafe, so that sideways means sideways to the item.
MotionForce EquipmentPhysicsHandler::SwayForce(float step) const {
    const Vantor::Player& player = *Player();
    const SwayModule& sway = m_Physics->Sway;
    const engine::Vec3 velocity = player.Velocity.Get();
    const float aimedStep = sway.AimedStep(step, player.Aim.Active());

    MotionForce force = sway.Look(player.LookInput.Get(), aimedStep);
    force += sway.Fall(SwayModule::FallSpeed(velocity.y), step, player.IsGrounded.Get(), kGroundedFallSwayRate);
    force += sway.Strafe(Object().InverseTransformVector(velocity), aimedStep);
    return force;
}

void EquipmentPhysicsHandler::OnStepTaken() {
    if (m_Physics && Player()->IsMoving()) ApplyStepForce();
    // Outside the condition, so that the foot changes with each finished move cycle even when no
    // push is given.
    m_BobCycle.ChangeFoot();
}

// Needs physics info, which both callers have checked. Aiming suppresses the push, and a preview
// of the prone state borrows the walking one.
void EquipmentPhysicsHandler::ApplyStepForce() {
    const Vantor::Player& player = *Player();
    if (player.Aim.Active()) return;

    if (player.Walk.Active() || m_StateToVisualize == &m_Physics->ProneState) {
        m_Physics->WalkStepForce.PushStep(m_PositionSpring, m_RotationSpring);
    } else if (player.Crouch.Active()) {
        m_Physics->CrouchStepForce.PushStep(m_PositionSpring, m_RotationSpring);
    } else if (player.Run.Active()) {
        m_Physics->RunStepForce.PushStep(m_PositionSpring, m_RotationSpring);
    }
}

void EquipmentPhysicsHandler::OnJump() {
    if (m_Physics) m_Physics->Jump.PushJump(m_PositionSpring, m_RotationSpring);
}

// Position and rotation get the same speed at different scales: a landing at 10 while aiming is
// halved to 5, which passes 0.0005 and 5.
void EquipmentPhysicsHandler::OnFallImpact(float speed) {
    if (!m_Physics) return;
    if (Player()->Aim.Active()) speed *= kAimedLandingFactor;
    m_Physics->FallImpact.Push(m_PositionSpring, m_RotationSpring, speed * kLandingMetresPerUnit, speed);
}

void EquipmentPhysicsHandler::ApplyPositionRecoil(engine::Vec3 force, int distribution) {
    m_PosRecoilSpring.AddForce(force, distribution);
}

void EquipmentPhysicsHandler::ApplyRotationRecoil(engine::Vec3 force, int distribution) {
    m_RotRecoilSpring.AddForce(force, distribution);
}

void EquipmentPhysicsHandler::AdjustRecoilSprings(const SpringSettings& settings) {
    m_PosRecoilSpring.Adjust(settings.Position);
    m_RotRecoilSpring.Adjust(settings.Rotation);
}

void EquipmentPhysicsHandler::ReadjustSprings() {
    if (!m_CurrentState) return;
    m_PositionSpring.Adjust(m_CurrentState->SpringSettings.Position);
    m_RotationSpring.Adjust(m_CurrentState->SpringSettings.Rotation);
}

// The pointer is kept, not a copy, so the state has to outlive the preview. It should be one of
// the held item's own states, since aim and prone are recognised by address.
void EquipmentPhysicsHandler::SetStateToVisualize(const EquipmentMotionState* state, float speed) {
    m_StateToVisualize = state;
    m_BobCycle.StartPreview(speed);
}

}  // namespace Vantor::Equipment
