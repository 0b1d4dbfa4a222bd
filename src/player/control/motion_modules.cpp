/*
 * Turns the values set in content into pushes on a position spring and a rotation spring. Most
 * modules return a MotionForce, which the caller can scale, add to others and then push;
 * ForceModule pushes the springs itself. The modules keep nothing between calls, while BobCycle
 * holds the foot that is down and the state of a preview, and gives a phase in radians such as
 * BobModule takes. The Force methods don't look at Enabled, so that check is the caller's.
 */
#include "player/control/motion_modules.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace Vantor::Equipment {

namespace {

// Content gives forces in handy units; these turn them into metres and degrees.
constexpr float kOffsetPosition = 0.0001f, kOffsetRotation = 0.02f;
constexpr float kBobRotation = 0.001f;
constexpr float kNoisePosition = 0.001f, kNoiseRotation = 0.1f;
constexpr float kLookPosition = 0.125f, kLookRotation = 1.25f;
constexpr float kStrafePosition = 0.08f, kStrafeRotation = 8;
constexpr float kFallRotation = 0.2f;
constexpr float kStepPosition = 0.0001f, kStepRotation = 0.01f;
constexpr float kJumpPosition = 0.01f, kJumpRotation = 0.1f;

// Metres a second that count as a full strafe: a body moving at 6 gives a tenth of the full push.
constexpr float kStrafeFullSpeed = 60;
// Metres a second, up or down. Slower vertical movement counts as none.
constexpr float kSlowestFall = 1.5f;

}  // namespace

MotionForce& MotionForce::operator+=(const MotionForce& other) {
    position += other.position;
    rotation += other.rotation;
    return *this;
}

void MotionForce::Push(Spring& positionSpring, Spring& rotationSpring) const {
    positionSpring.AddForce(position);
    rotationSpring.AddForce(rotation);
}

void OffsetModule::Describe(engine::Type<OffsetModule>& type) {
    type.Field<&OffsetModule::Enabled>("Enabled")
        .Field<&OffsetModule::PositionOffset>("PositionOffset")
        .Field<&OffsetModule::RotationOffset>("RotationOffset");
}

// A PositionOffset of 100 becomes a push of 0.01, and a RotationOffset of 100 a push of 2.
MotionForce OffsetModule::Force() const { return {PositionOffset * kOffsetPosition, RotationOffset * kOffsetRotation}; }

void BobModule::Describe(engine::Type<BobModule>& type) {
    type.Field<&BobModule::Enabled>("Enabled")
        .Field<&BobModule::BobSpeed>("BobSpeed")
        .Field<&BobModule::PositionAmplitude>("PositionAmplitude")
        .Field<&BobModule::RotationAmplitude>("RotationAmplitude");
}

// The vertical shift and the first rotation axis run at twice the phase, the other axes at the
// phase itself. With no offsets, phase 0 gives a position of (-1, 1, 1) and phase pi gives (1, 1,
// -1): the side changes, the height doesn't. These are then scaled by the amplitudes.
MotionForce BobModule::Force(float phase, const SpringControlInfo& control, float metresPerUnit) const {
    const float shift = control.PositionBobOffset, turn = control.RotationBobOffset;
    const engine::Vec3 position(-std::cos(phase + shift), std::cos(2 * phase + shift), std::cos(phase + shift));
    const engine::Vec3 rotation(std::cos(2 * phase + turn), std::cos(phase + turn), std::cos(phase + turn));
    return {position * PositionAmplitude * metresPerUnit, rotation * RotationAmplitude * kBobRotation};
}

void NoiseModule::Describe(engine::Type<NoiseModule>& type) {
    type.Field<&NoiseModule::Enabled>("Enabled")
        .Field<&NoiseModule::MaxJitter>("MaxJitter")
        .Field<&NoiseModule::NoiseSpeed>("NoiseSpeed")
        .Field<&NoiseModule::PosNoiseAmplitude>("PosNoiseAmplitude")
        .Field<&NoiseModule::RotNoiseAmplitude>("RotNoiseAmplitude");
}

MotionForce NoiseModule::Force(const NoiseModule& amplitudes) const {
    // Drawn afresh on every call, so a MaxJitter above 0 makes the drift jump about, while 0
    // leaves it smooth.
    const float jitter = engine::Random().Range(0.0f, MaxJitter);
    const float time = engine::Time::Now() * NoiseSpeed;
    engine::Vec3 noise;
    // Each axis samples the noise one unit further along, so that the three don't move as one.
    // Taking off a half lets the push go both ways.
    for (int axis = 0; axis < 3; ++axis) noise[axis] = engine::PerlinNoise(jitter + axis, time) - 0.5f;
    return {noise * amplitudes.PosNoiseAmplitude * kNoisePosition,
            noise * amplitudes.RotNoiseAmplitude * kNoiseRotation};
}

void SwayModule::Describe(engine::Type<SwayModule>& type) {
    type.Field<&SwayModule::LookInputMultiplier>("LookInputMultiplier")
        .Field<&SwayModule::MaxLookInput>("MaxLookInput")
        .Field<&SwayModule::AimMultiplier>("AimMultiplier")
        .Field<&SwayModule::LookPositionSway>("LookPositionSway")
        .Field<&SwayModule::LookRotationSway>("LookRotationSway")
        .Field<&SwayModule::StrafePositionSway>("StrafePositionSway")
        .Field<&SwayModule::StrafeRotationSway>("StrafeRotationSway")
        .Field<&SwayModule::FallSway>("FallSway");
}

// The sign is kept, so a rise and a fall push opposite ways. A speed of exactly 1.5 still counts.
float SwayModule::FallSpeed(float verticalSpeed) { return std::abs(verticalSpeed) < kSlowestFall ? 0 : verticalSpeed; }

// The limit applies to the input's length before the step scales it, so it doesn't depend on the
// step. With a multiplier of 1 and a limit of 5, an input of (6, 8) becomes (3, 4), and a step of
// 0.02 makes that (0.06, 0.08).
MotionForce SwayModule::Look(engine::Vec2 lookInput, float step) const {
    const engine::Vec2 look = ClampLength(lookInput * LookInputMultiplier, MaxLookInput) * step;
    return {engine::Vec3(look.x, -look.y, -look.y) * LookPositionSway * kLookPosition,
            engine::Vec3(look.y, -look.x, -look.x) * LookRotationSway * kLookRotation};
}

MotionForce SwayModule::Strafe(engine::Vec3 localVelocity, float step) const {
    const engine::Vec3 travel = localVelocity / kStrafeFullSpeed * step;
    const engine::Vec3 shift = engine::Vec3(travel.x, travel.x, travel.z) * StrafePositionSway * kStrafePosition;
    const engine::Vec3 turn = StrafeRotationSway * travel.x * kStrafeRotation;
    // The absolute values make the dip and the first rotation axis the same for a strafe to either
    // side; the other sideways terms change sign with the direction.
    return {{shift.x, -std::abs(shift.y), -shift.z}, {-std::abs(turn.x), -turn.y, turn.z}};
}

MotionForce SwayModule::Fall(float verticalSpeed, float step, bool grounded, float groundedRate) const {
    engine::Vec2 turn = FallSway.XY() * FallSpeed(verticalSpeed) * kFallRotation * step;
    if (grounded) turn *= groundedRate * step;
    return {.rotation = engine::Vec3(turn, std::max(0.0f, FallSway.z))};
}

void ForceModule::Describe(engine::Type<ForceModule>& type) {
    type.Field<&ForceModule::Enabled>("Enabled")
        .Field<&ForceModule::PositionForce>("PositionForce")
        .Field<&ForceModule::RotationForce>("RotationForce");
}

// Scales both forces by the caller's factors and ignores Enabled, which PushStep and PushJump
// check before they come here.
void ForceModule::Push(Spring& position, Spring& rotation, float positionScale, float rotationScale) const {
    position.AddForce(PositionForce * positionScale);
    rotation.AddForce(RotationForce * rotationScale);
}

void ForceModule::PushStep(Spring& position, Spring& rotation) const {
    if (Enabled) Push(position, rotation, kStepPosition, kStepRotation);
}

void ForceModule::PushJump(Spring& position, Spring& rotation) const {
    if (Enabled) Push(position, rotation, kJumpPosition, kJumpRotation);
}

// The foot, 0 or 1, adds half a turn. If moveCycle runs from 0 to 1 and ChangeFoot is called as it
// starts over, the phase stays continuous: 1 with foot 0 and 0 with foot 1 both give pi.
float BobCycle::Phase(float moveCycle) const { return (moveCycle + m_LastFootDown) * engine::kPi; }

// Starts with the first foot still to come down. The foot used by Phase is not touched.
void BobCycle::StartPreview(float speed) {
    m_VisualizationSpeed = speed;
    m_PreviewPhase = 0;
    m_FirstStepTriggered = false;
}

// Feet come down at pi and at 2 pi, and one call reports at most one of them. At a speed of 4 and
// a step of 0.02 the phase grows by 0.16, so the 20th call passes pi with 3.2 and the 40th passes
// 2 pi with 6.4.
bool BobCycle::AdvancePreview(float step) {
    m_PreviewPhase += m_VisualizationSpeed * step * 2;
    if (m_PreviewPhase < (m_FirstStepTriggered ? 2 * engine::kPi : engine::kPi)) return false;
    // Takes off a full turn instead of setting 0, so the overshoot carries into the next cycle and
    // the pace stays even.
    if (m_FirstStepTriggered) m_PreviewPhase -= 2 * engine::kPi;
    m_FirstStepTriggered = !m_FirstStepTriggered;
    return true;
}

void DelayedCameraForce::Describe(engine::Type<DelayedCameraForce>& type) {
    type.Field<&DelayedCameraForce::Delay>("Delay").Field<&DelayedCameraForce::Force>("Force");
}

}  // namespace Vantor::Equipment
