#pragma once
#include "engine/scene/layers.h"
#include "foundation/framework/sound_player.h"
#include "player/control/camera_shake.h"
#include "player/control/player.h"
#include "player/surfaces/surface_info.h"

namespace Vantor {

/// The player's own sounds: movement, footsteps, pain, breath and ringing ears.
class PlayerAudio : public PlayerComponent {
public:
    struct PlayerMovementAudio {
        static void Describe(engine::Type<PlayerMovementAudio>& type);

        SoundPlayer JumpAudio, CrouchAudio, ProneAudio, StandUpAudio;
    };
    struct PlayerVitalsAudio {
        static void Describe(engine::Type<PlayerVitalsAudio>& type);

        SoundPlayer HurtAudio;
        float TimeBetweenScreams = 0;
        SoundPlayer FallDamageAudio;
        SoundPlayer EarRingingAudio;
        float EarRingVolumeDecrease = 0;   ///< How much of all sound an explosion close by takes away, 0 to 1.
        float EarRingVolumeGainSpeed = 0;  ///< How much of it comes back in a second.
        SoundPlayer DeathAudio;
        SoundPlayer BreathingHeavyAudio;
        float BreathingHeavyDuration = 0;
    };
    struct PlayerFootstepsAudio {
        static void Describe(engine::Type<PlayerFootstepsAudio>& type);

        engine::LayerMask GroundMask;
        float RaycastDistance = 0;
        float FallImpactThreeshold = 0;
        float WalkVolume = 0, CrouchVolume = 0, ProneVolume = 0, RunVolume = 0;
    };

    static void Describe(engine::Type<PlayerAudio>& type);

    void Start() override;
    void Frame() override;

private:
    void Play(SoundPlayer& sound, float volume = 1);
    /// False when there is no ground under the player.
    bool SpawnGroundEffect(Surfaces::SurfaceEffects effect, float volume) const;
    float FootstepVolume() const;

    void OnFootstep();
    void OnFallImpact(float speed);
    void OnShakeEvent(const ShakeEventData& shake);
    void OnHealthChanged(float health);
    void OnStaminaChanged(float stamina);

    engine::Ref<engine::AudioSource> m_AudioSource;
    PlayerMovementAudio m_PlayerMovementAudio;
    PlayerVitalsAudio m_PlayerVitalsAudio;
    PlayerFootstepsAudio m_PlayerFootsteps;

    float m_LastHeavyBreathTime = 0;
    float m_NextTimeCanScream = 0;
};

}  // namespace Vantor
