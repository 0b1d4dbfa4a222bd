/*
 * Turns what happens on the player's board into sound. Start subscribes to its messages,
 * activities and values, and the handlers then do the work. The player's own sounds go through the
 * one audio source, while footsteps and landings cast a ray down and hand the hit to the surface
 * manager. Explosions turn the global listener down, and Frame brings it back up.
 */
#include "player/control/player_audio.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "player/surfaces/surface_manager.h"

namespace Vantor {

namespace {

// Lifts the start of the ray, since a ray that begins on or inside a surface can miss it.
constexpr float kGroundRayHeight = 0.1f;
// Compared with a squared length, so the speed itself is about 0.32.
constexpr float kSilentSpeedSquared = 0.1f;

}  // namespace

void PlayerAudio::PlayerMovementAudio::Describe(engine::Type<PlayerMovementAudio>& type) {
    type.Field<&PlayerMovementAudio::JumpAudio>("JumpAudio")
        .Field<&PlayerMovementAudio::CrouchAudio>("CrouchAudio")
        .Field<&PlayerMovementAudio::ProneAudio>("ProneAudio")
        .Field<&PlayerMovementAudio::StandUpAudio>("StandUpAudio");
}

void PlayerAudio::PlayerVitalsAudio::Describe(engine::Type<PlayerVitalsAudio>& type) {
    type.Field<&PlayerVitalsAudio::HurtAudio>("HurtAudio")
        .Field<&PlayerVitalsAudio::TimeBetweenScreams>("TimeBetweenScreams")
        .Field<&PlayerVitalsAudio::FallDamageAudio>("FallDamageAudio")
        .Field<&PlayerVitalsAudio::EarRingingAudio>("EarRingingAudio")
        .Field<&PlayerVitalsAudio::EarRingVolumeDecrease>("EarRingVolumeDecrease")
        .Field<&PlayerVitalsAudio::EarRingVolumeGainSpeed>("EarRingVolumeGainSpeed")
        .Field<&PlayerVitalsAudio::DeathAudio>("DeathAudio")
        .Field<&PlayerVitalsAudio::BreathingHeavyAudio>("BreathingHeavyAudio")
        .Field<&PlayerVitalsAudio::BreathingHeavyDuration>("BreathingHeavyDuration");
}

void PlayerAudio::PlayerFootstepsAudio::Describe(engine::Type<PlayerFootstepsAudio>& type) {
    type.Field<&PlayerFootstepsAudio::GroundMask>("GroundMask")
        .Field<&PlayerFootstepsAudio::RaycastDistance>("RaycastDistance")
        .Field<&PlayerFootstepsAudio::FallImpactThreeshold>("FallImpactThreeshold")
        .Field<&PlayerFootstepsAudio::WalkVolume>("WalkVolume")
        .Field<&PlayerFootstepsAudio::CrouchVolume>("CrouchVolume")
        .Field<&PlayerFootstepsAudio::ProneVolume>("ProneVolume")
        .Field<&PlayerFootstepsAudio::RunVolume>("RunVolume");
}

void PlayerAudio::Describe(engine::Type<PlayerAudio>& type) {
    type.Field<&PlayerAudio::m_AudioSource>("m_AudioSource")
        .Field<&PlayerAudio::m_PlayerMovementAudio>("m_PlayerMovementAudio")
        .Field<&PlayerAudio::m_PlayerVitalsAudio>("m_PlayerVitalsAudio")
        .Field<&PlayerAudio::m_PlayerFootsteps>("m_PlayerFootsteps");
}

void PlayerAudio::Start() {
    // Wraps a sound in a listener without arguments. The sound is captured by reference, so it
    // must be a member that lives as long as this component, never a local.
    const auto playing = [this](SoundPlayer& sound) { return [this, &sound] { Play(sound); }; };
    Vantor::Player& player = *Player();
    player.MoveCycleEnded.AddListener(this, &PlayerAudio::OnFootstep);
    player.FallImpact.AddListener(this, &PlayerAudio::OnFallImpact);
    player.Death.AddListener(this, playing(m_PlayerVitalsAudio.DeathAudio));
    player.Jump.AddStartListener(this, playing(m_PlayerMovementAudio.JumpAudio));
    player.Crouch.AddStartListener(this, playing(m_PlayerMovementAudio.CrouchAudio));
    player.Crouch.AddStopListener(this, playing(m_PlayerMovementAudio.StandUpAudio));
    player.Prone.AddStartListener(this, playing(m_PlayerMovementAudio.ProneAudio));
    player.Prone.AddStopListener(this, playing(m_PlayerMovementAudio.StandUpAudio));
    player.Health.AddChangeListener(this, &PlayerAudio::OnHealthChanged);
    player.Stamina.AddChangeListener(this, &PlayerAudio::OnStaminaChanged);
    // The shake event is static and not tied to this player, so the handler has to sort out by
    // type and distance what concerns him.
    ShakeManager::ShakeEvent.AddListener(this, &PlayerAudio::OnShakeEvent);
}

void PlayerAudio::Frame() {
    // Scaled by the frame time, so recovery doesn't depend on the frame rate: at a gain speed of
    // 0.5, a volume of 0.4 is back at 1 after 1.2 seconds. MoveTowards stops at 1 and doesn't
    // overshoot.
    const float gain = m_PlayerVitalsAudio.EarRingVolumeGainSpeed * engine::Time::Delta();
    engine::AudioListener::SetVolume(engine::MoveTowards(engine::AudioListener::Volume(), 1, gain));
}

void PlayerAudio::Play(SoundPlayer& sound, float volume) { sound.Play(m_AudioSource, volume); }

bool PlayerAudio::SpawnGroundEffect(Surfaces::SurfaceEffects effect, float volume) const {
    const engine::Ray down(Player()->Object().Position() + engine::Vec3::Up() * kGroundRayHeight, -engine::Vec3::Up());
    // The distance counts from the raised start: 0.5 reaches 0.4 below the player's position.
    // Triggers are ignored, or an invisible zone around the player would pass for ground.
    const auto hit = engine::Physics::Raycast(down, m_PlayerFootsteps.RaycastDistance, m_PlayerFootsteps.GroundMask,
                                              engine::Triggers::Ignore);
    if (hit) Surfaces::SurfaceManager::SpawnEffect(*hit, effect, volume);
    return hit.has_value();
}

float PlayerAudio::FootstepVolume() const {
    // The order settles overlaps: crouching wins over prone, and both win over running.
    if (Player()->Crouch.Active()) return m_PlayerFootsteps.CrouchVolume;
    if (Player()->Prone.Active()) return m_PlayerFootsteps.ProneVolume;
    return Player()->Run.Active() ? m_PlayerFootsteps.RunVolume : m_PlayerFootsteps.WalkVolume;
}

void PlayerAudio::OnFootstep() {
    using enum Surfaces::SurfaceEffects;
    // A step cycle can end when the player has all but stopped, and that step stays silent.
    if (Player()->Velocity.Get().SquaredLength() <= kSilentSpeedSquared) return;
    // The kind of step depends on Run alone and the loudness on the stance too, so running while
    // crouched gives a hard footstep at the crouch volume.
    SpawnGroundEffect(Player()->Run.Active() ? HardFootstep : SoftFootstep, FootstepVolume());
}

void PlayerAudio::OnFallImpact(float speed) {
    // The sign of the speed doesn't matter, and a speed equal to the threshold already counts as
    // an impact.
    if (std::abs(speed) < m_PlayerFootsteps.FallImpactThreeshold) return;
    SpawnGroundEffect(Surfaces::SurfaceEffects::FallImpact, 1);
    const Value<float>& health = Player()->Health;
    if (health.GetPreviousValue() > health.Get())
        m_PlayerVitalsAudio.FallDamageAudio.Play(ItemSelection::Method::Random, m_AudioSource, 1);
}

void PlayerAudio::OnShakeEvent(const ShakeEventData& shake) {
    if (shake.ShakeType != ShakeType::Explosion) return;
    const float strength = shake.StrengthAt(Player()->Object().Position());
    // Strength scales the loss: with a decrease of 0.8 and a strength of 0.5, the volume becomes
    // 0.6. The ringing below uses the same strength as its volume, so a weaker blast both deafens
    // and rings less.
    engine::AudioListener::SetVolume(1 - m_PlayerVitalsAudio.EarRingVolumeDecrease * strength);
    Play(m_PlayerVitalsAudio.EarRingingAudio, strength);
}

void PlayerAudio::OnHealthChanged(float health) {
    // Healing and unchanged health are silent, and so is a hit within the pause after the last
    // scream. With a pause of 2, a scream at 10 seconds keeps hits quiet up to and including 12.
    if (health >= Player()->Health.GetPreviousValue() || engine::Time::Now() <= m_NextTimeCanScream) return;
    Play(m_PlayerVitalsAudio.HurtAudio);
    m_NextTimeCanScream = engine::Time::Now() + m_PlayerVitalsAudio.TimeBetweenScreams;
}

void PlayerAudio::OnStaminaChanged(float stamina) {
    // Only a stamina of exactly 0 counts. The time test keeps the breathing from starting over
    // when stamina hovers around 0 and reaches it again while the sound may still be playing.
    if (stamina != 0 || engine::Time::Now() - m_LastHeavyBreathTime <= m_PlayerVitalsAudio.BreathingHeavyDuration)
        return;
    m_LastHeavyBreathTime = engine::Time::Now();
    Play(m_PlayerVitalsAudio.BreathingHeavyAudio);
}

}  // namespace Vantor
