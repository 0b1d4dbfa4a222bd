/*
 * Each frame moves the capsule by the move input, then updates a separate velocity,
 * m_DesiredVelocityLocal, which is not passed to the capsule. A landing is handled first, then the
 * airborne or the grounded update, and last the results are published on the Player. Requests to
 * run, jump, crouch or lie prone arrive through the tryers that Start installs. An accepted run or
 * stance is kept in m_CurrentMovementState, which then decides speed and step length; null means
 * plain walking.
 */
#include "player/control/player_movement.h"

#include "engine/physics/physics.h"

namespace Vantor {

namespace {

// The ray starts 1 above the origin and is 3 long, so it finds ground down to 2 below the origin.
constexpr float kGroundProbeHeight = 1, kGroundProbeLength = 3, kGroundClearance = 0.08f;
// Asked for only at the start of a run. A run under way goes on until stamina is 0, so it does not
// flicker at this limit.
constexpr float kStaminaToRun = 15;
// Compared with a squared length, so walking begins at a speed of about 0.22.
constexpr float kWalkingSpeedSquared = 0.05f;
constexpr float kSlideBrakingRate = 10;

}  // namespace

void PlayerMovement::CoreMovementModule::Describe(engine::Type<CoreMovementModule>& type) {
    type.Field<&CoreMovementModule::Acceleration>("Acceleration")
        .Field<&CoreMovementModule::Damping>("Damping")
        .Field<&CoreMovementModule::AirborneControl>("AirborneControl")
        .Field<&CoreMovementModule::StepLength>("StepLength")
        .Field<&CoreMovementModule::ForwardSpeed>("ForwardSpeed")
        .Field<&CoreMovementModule::BackSpeed>("BackSpeed")
        .Field<&CoreMovementModule::SideSpeed>("SideSpeed")
        .Field<&CoreMovementModule::SlopeSpeedMult>("SlopeSpeedMult")
        .Field<&CoreMovementModule::AntiBumpFactor>("AntiBumpFactor")
        .Field<&CoreMovementModule::HeadBounceFactor>("HeadBounceFactor");
}

void PlayerMovement::MovementStateModule::Describe(engine::Type<MovementStateModule>& type) {
    type.Field<&MovementStateModule::Enabled>("Enabled")
        .Field<&MovementStateModule::SpeedMultiplier>("SpeedMultiplier")
        .Field<&MovementStateModule::StepLength>("StepLength");
}

void PlayerMovement::LowerHeightStateModule::Describe(engine::Type<LowerHeightStateModule>& type) {
    type.Base<MovementStateModule>()
        .Field<&LowerHeightStateModule::ControllerHeight>("ControllerHeight")
        .Field<&LowerHeightStateModule::TransitionDuration>("TransitionDuration");
}

void PlayerMovement::JumpStateModule::Describe(engine::Type<JumpStateModule>& type) {
    type.Field<&JumpStateModule::Enabled>("Enabled")
        .Field<&JumpStateModule::JumpHeight>("JumpHeight")
        .Field<&JumpStateModule::JumpTimer>("JumpTimer");
}

void PlayerMovement::SlidingStateModule::Describe(engine::Type<SlidingStateModule>& type) {
    type.Field<&SlidingStateModule::Enabled>("Enabled")
        .Field<&SlidingStateModule::SlideTreeshold>("SlideTreeshold")
        .Field<&SlidingStateModule::SlideSpeed>("SlideSpeed");
}

// m_Controller is Required because the methods use it with no null test.
void PlayerMovement::Describe(engine::Type<PlayerMovement>& type) {
    type.Field<&PlayerMovement::m_Controller>("m_Controller")
        .Required()
        .Field<&PlayerMovement::m_ObstacleCheckMask>("m_ObstacleCheckMask")
        .Field<&PlayerMovement::m_Gravity>("m_Gravity")
        .Field<&PlayerMovement::m_CoreMovement>("m_CoreMovement")
        .Field<&PlayerMovement::m_RunState>("m_RunState")
        .Field<&PlayerMovement::m_CrouchState>("m_CrouchState")
        .Field<&PlayerMovement::m_ProneState>("m_ProneState")
        .Field<&PlayerMovement::m_JumpState>("m_JumpState")
        .Field<&PlayerMovement::m_SlidingState>("m_SlidingState");
}

void PlayerMovement::Start() {
    SnapToGround();
    // Standing up returns to this height, so it is read before any stance can change it.
    m_DefaultHeight = m_Controller->Height();
    m_Controller->onHit.Add(this, [this](const engine::RayHit& hit) { m_SurfaceNormal = hit.normal; });

    Vantor::Player& player = *Player();
    player.IsGrounded.AddChangeListener(this, &PlayerMovement::OnGroundingStateChanged);
    player.Run.SetStartTryer(this, &PlayerMovement::Try_Run);
    // Whatever ends a run, speed and step length fall back to the walking values here.
    player.Run.AddStopListener(this, [this] { m_CurrentMovementState = nullptr; });
    player.Jump.SetStartTryer(this, &PlayerMovement::Try_Jump);
    player.Death.AddListener(this, [this] { m_DesiredVelocityLocal = {}; });

    // One tryer serves both start and stop, since Try_ToggleStance tells them apart by whether the
    // stance is active.
    const auto toggleCrouch = [this] { return Try_ToggleStance(m_CrouchState, Player()->Crouch, Player()->Prone); };
    player.Crouch.SetStartTryer(this, toggleCrouch);
    player.Crouch.SetStopTryer(this, toggleCrouch);
    const auto toggleProne = [this] { return Try_ToggleStance(m_ProneState, Player()->Prone, Player()->Crouch); };
    player.Prone.SetStartTryer(this, toggleProne);
    player.Prone.SetStopTryer(this, toggleProne);
}

void PlayerMovement::SnapToGround() {
    const engine::Ray down(Object().Position() + Object().Up() * kGroundProbeHeight, -Object().Up());
    const auto hit =
        engine::Physics::Raycast(down, kGroundProbeLength, engine::LayerMask::All(), engine::Triggers::Ignore);
    // With no ground in reach, or when the ray meets the player's own collider, the object stays
    // where it was placed. Otherwise ground at height 4 puts it at 4.08.
    if (!hit || hit->collider->Object().IsWithin(Object())) return;
    Object().SetPosition(hit->point + engine::Vec3::Up() * kGroundClearance);
}

void PlayerMovement::Frame() {
    Vantor::Player& player = *Player();
    const float deltaTime = engine::Time::Delta();
    const engine::Vec2 input = player.MoveInput.Get();

    // Input y goes to the z axis. The downward push is not scaled by deltaTime, as it is a
    // distance and not a speed.
    const engine::CollisionFlags touched =
        m_Controller->Move({input.x * deltaTime, -m_CoreMovement.AntiBumpFactor, input.y * deltaTime});
    // Must come before the updates below: the grounded one draws the vertical velocity towards 0,
    // and Land reports that velocity as the impact.
    if (touched.below && !m_PreviouslyGrounded) Land();
    m_JumpLandsAtOnce = false;  // Had it left the ground, its landing would be a real one.
    // Rising at 4 turns into falling at 2.6 with a factor of 0.65. The test for rising keeps a
    // second touch from turning the fall back into a rise.
    if (touched.above && !IsGrounded() && m_DesiredVelocityLocal.y > 0)
        m_DesiredVelocityLocal.y *= -m_CoreMovement.HeadBounceFactor;

    const engine::Vec3 target = CalcTargetVelocity(input);
    // On the ground with a jump still active neither update runs, so the take-off speed is not
    // blended away.
    if (!IsGrounded()) {
        UpdateAirborneMovement(deltaTime, target);
    } else if (!player.Jump.Active()) {
        UpdateGroundedMovement(deltaTime, target);
    }

    // Try_Run and Try_ChangeControllerHeight read this published value, while Try_Jump asks the
    // capsule itself.
    player.IsGrounded.Set(IsGrounded());
    player.Velocity.Set(Velocity());
    // Set last, because both the landing test and UpdateAirborneMovement need the value of the
    // frame before.
    m_PreviouslyGrounded = IsGrounded();
}

void PlayerMovement::Land() {
    Vantor::Player& player = *Player();
    // Read before ForceStop ends the jump; the clamp below depends on it.
    const bool wasJumping = player.Jump.Active();
    player.Jump.ForceStop();
    if (!m_JumpLandsAtOnce) player.FallImpact.Send(std::abs(m_DesiredVelocityLocal.y));
    m_LastLandTime = engine::Time::Now();
    // Cuts what is left of the take-off speed, for example 6.3 to 1, so that it does not inflate
    // the step cycle.
    if (wasJumping) m_DesiredVelocityLocal = ClampLength(m_DesiredVelocityLocal, 1);
}

engine::Vec3 PlayerMovement::CalcTargetVelocity(engine::Vec2 input) const {
    input = ClampLength(input, 1);
    const CoreMovementModule& core = m_CoreMovement;
    // Moving back takes precedence over moving sideways, and sideways over forward, so a diagonal
    // uses one speed and not a mix.
    float speed = input.y < 0 ? core.BackSpeed : (input.x != 0 ? core.SideSpeed : core.ForwardSpeed);
    if (m_CurrentMovementState) {
        if (!Player()->Run.Active()) {
            speed *= m_CurrentMovementState->SpeedMultiplier;
        } else if (speed == core.ForwardSpeed || speed == core.SideSpeed) {
            // A run replaces the speed where a stance scales it. With the defaults a run gives
            // 4.5, while the same number in a stance gives 2.5 * 4.5 = 11.25.
            speed = m_CurrentMovementState->SpeedMultiplier;
        }
    }
    return engine::Vec3(input.x, 0, input.y) * speed * Player()->MovementSpeedFactor.Get();
}

void PlayerMovement::UpdateAirborneMovement(float deltaTime, engine::Vec3 target) {
    // Walking off a ledge starts the fall from 0, whereas a jump keeps its take-off speed.
    if (m_PreviouslyGrounded && !Player()->Jump.Active()) m_DesiredVelocityLocal.y = 0;
    m_DesiredVelocityLocal += target * m_CoreMovement.Acceleration * m_CoreMovement.AirborneControl * deltaTime;
    m_DesiredVelocityLocal.y -= m_Gravity * deltaTime;
}

void PlayerMovement::UpdateGroundedMovement(float deltaTime, engine::Vec3 target) {
    const float slope = Angle(engine::Vec3::Up(), m_SurfaceNormal);
    // A slope of 20 under a limit of 40 reads the curve at 0.5. Where the curve gives 0, the
    // target becomes zero and Damping applies.
    target *= m_CoreMovement.SlopeSpeedMult.Evaluate(slope / SlopeLimit());
    const float rate = target != engine::Vec3() ? m_CoreMovement.Acceleration : m_CoreMovement.Damping;
    // Closes a share of the gap each frame: at 0.02 seconds and a rate of 5 it is a tenth, so 0
    // goes to 0.25 on the way to 2.5.
    m_DesiredVelocityLocal = Lerp(m_DesiredVelocityLocal, target, rate * deltaTime);

    UpdateGait(target);
    if (m_SlidingState.Enabled) UpdateSliding(deltaTime, slope);
    AdvanceStepCycle(deltaTime);
}

void PlayerMovement::UpdateGait(engine::Vec3 target) {
    Vantor::Player& player = *Player();
    const bool otherGait = player.Run.Active() || player.Crouch.Active() || player.Prone.Active();
    if (target.SquaredLength() > kWalkingSpeedSquared && !otherGait) {
        player.Walk.ForceStart();
    } else {
        player.Walk.ForceStop();
    }
    // The comparison with exactly 0 works because PlayerVitals clamps stamina there.
    if (player.MoveInput.Get().y < 0 || target == engine::Vec3() || player.Stamina.Get() == 0) player.Run.ForceStop();
}

void PlayerMovement::UpdateSliding(float deltaTime, float slope) {
    if (slope > m_SlidingState.SlideTreeshold && Player()->MoveInput.Get() == engine::Vec2()) {
        // On a slope of 40 degrees the difference is about 0.64 sideways and -0.23 upwards, so a
        // steeper slope pushes harder.
        m_SlideVelocity += (m_SurfaceNormal - engine::Vec3::Up()) * m_SlidingState.SlideSpeed * deltaTime;
    } else {
        m_SlideVelocity = Lerp(m_SlideVelocity, {}, kSlideBrakingRate * deltaTime);
    }
    // The slide is gathered in world space, but the velocity it joins is local to the object.
    m_DesiredVelocityLocal += Object().InverseTransformVector(m_SlideVelocity);
}

void PlayerMovement::AdvanceStepCycle(float deltaTime) {
    const float stepLength = m_CurrentMovementState ? m_CurrentMovementState->StepLength : m_CoreMovement.StepLength;
    // The length shifts by at most 1 a second, so going from 1.2 to 1.9 takes 0.7 seconds and the
    // rhythm does not jump.
    m_CurrentStepLength = engine::MoveTowards(m_CurrentStepLength, stepLength, deltaTime);
    // Guards the division below.
    if (m_CurrentStepLength <= 0) return;

    m_DistMovedSinceLastCycleEnded += m_DesiredVelocityLocal.Length() * deltaTime;
    if (m_DistMovedSinceLastCycleEnded > m_CurrentStepLength) {
        // The remainder is carried over: 1.25 moved with a step of 1.2 leaves 0.05 for the next
        // one.
        m_DistMovedSinceLastCycleEnded -= m_CurrentStepLength;
        Player()->MoveCycleEnded.Send();
    }
    Player()->MoveCycle.Set(m_DistMovedSinceLastCycleEnded / m_CurrentStepLength);
}

bool PlayerMovement::Try_Run() {
    const Vantor::Player& player = *Player();
    if (!m_RunState.Enabled || player.Stamina.Get() < kStaminaToRun || player.MoveInput.Get().y < 0) return false;
    if (!player.IsGrounded.Get() || player.Crouch.Active() || player.Aim.Active() || player.Prone.Active())
        return false;
    // Set only after every test has passed, or a refused run would replace the state of a stance.
    m_CurrentMovementState = &m_RunState;
    return true;
}

// From a stance the request is spent on getting up, and the jump itself is refused. A prone player
// who cannot stand tries to crouch instead, which needs less room if the crouch height is lower.
bool PlayerMovement::Try_Jump() {
    Vantor::Player& player = *Player();
    if (player.Crouch.Active()) {
        player.Crouch.TryStop();
        return false;
    }
    if (player.Prone.Active()) {
        if (!player.Prone.TryStop()) player.Crouch.TryStart();
        return false;
    }
    if (!m_JumpState.Enabled || !IsGrounded() || engine::Time::Now() <= m_LastLandTime + m_JumpState.JumpTimer)
        return false;
    // The speed that reaches JumpHeight against gravity: the square root of 2 * 20 * 1 is about
    // 6.3.
    m_DesiredVelocityLocal.y = std::sqrt(2 * m_Gravity * m_JumpState.JumpHeight);
    // The capsule stays pressed to the ground, so it is made to land, or the jump would never end.
    m_PreviouslyGrounded = false;
    m_JumpLandsAtOnce = true;
    return true;
}

bool PlayerMovement::Try_ToggleStance(const LowerHeightStateModule& state, const Activity& stance, Activity& other) {
    if (!state.Enabled || !Try_ChangeControllerHeight(stance.Active() ? nullptr : &state)) return false;
    // Stopped by force, because the other stance's own stop tryer asks for the standing height.
    // Done only after the height has changed, so a refusal leaves both stances as they were.
    other.ForceStop();
    return true;
}

bool PlayerMovement::Try_ChangeControllerHeight(const LowerHeightStateModule* state) {
    // Zero means that no stance has been taken yet.
    const bool inTransition = m_NextTimeCanChangeHeight != 0 && engine::Time::Now() <= m_NextTimeCanChangeHeight;
    if (inTransition || !Player()->IsGrounded.Get() || Player()->Run.Active()) return false;

    const float height = state ? state->ControllerHeight : m_DefaultHeight;
    // Only growing needs free space: from 1 to 1.8 the ray looks 0.8 above the head. Rising from
    // prone to a higher crouch is tested too.
    const float growth = height - m_Controller->Height();
    if (growth > 0 && DoCollisionCheck(true, growth)) return false;

    // Standing up sets no new wait, so a stance may follow it at once.
    if (state) m_NextTimeCanChangeHeight = engine::Time::Now() + state->TransitionDuration;
    m_Controller->SetHeight(height);
    // Half the height keeps the feet at the object's origin, where DoCollisionCheck expects them.
    m_Controller->SetCenter(engine::Vec3::Up() * height / 2);
    // Keeps a pointer, so the state must be one of this object's own modules and not a temporary.
    m_CurrentMovementState = state;
    return true;
}

bool PlayerMovement::DoCollisionCheck(bool checkAbove, float maxDistance) const {
    const engine::Vec3 up = engine::Vec3::Up(), feet = Object().Position();
    const engine::Ray ray = checkAbove ? engine::Ray(feet + up * m_Controller->Height(), up) : engine::Ray(feet, -up);
    return engine::Physics::Raycast(ray, maxDistance, m_ObstacleCheckMask, engine::Triggers::Ignore).has_value();
}

void PlayerMovement::OnGroundingStateChanged(bool grounded) {
    // UpdateGait runs only on the ground, so walking and running have to be ended here when the
    // ground is lost.
    if (grounded) return;
    Player()->Walk.ForceStop();
    Player()->Run.ForceStop();
}

}  // namespace Vantor
