/*
 * Shares a fixed set of voices among the sounds in play. Starting and stopping only change the
 * table of voices; the end of the frame carries this to the output, first stopping the voices that
 * were given up, then advancing each sound by real time. Its own clock decides when a sound has
 * ended, so the course of events is the same without an output.
 */
#include "engine/audio/audio_system.h"

#include <limits>

#include "engine/scene/application.h"

namespace engine {
namespace {

/// Metres within which a sound moves to the middle, so that the player's own gun isn't in one ear.
constexpr float kPanningRadius = 2;

/// What would be lost by giving its voice to another sound.
float SecondsLeft(const std::optional<AudioSystem::Sound>& sound) {
    // A free voice ranks below every sound, so it is taken first. A clip of 3 seconds that has
    // played 2 ranks at 1, and one still waiting out a delay of 1 second at 4.
    if (!sound || !sound->clip) return std::numeric_limits<float>::lowest();
    return sound->loop ? std::numeric_limits<float>::max() : sound->delay + sound->clip->Length() - sound->played;
}

float Attenuation(const SoundSettings& settings, float distance) {
    // With distances of 1 and 500, a sound is at a quarter at 4 m and stays at 1/500 from 500 m
    // on.
    const float counted = std::min(distance, settings.maxDistance);
    return counted > settings.minDistance ? settings.minDistance / counted : 1;
}

}  // namespace

AudioSystem::AudioSystem() : _output(Outside<AudioOutput>()) {}

AudioSystem::~AudioSystem() {
    if (!_output) return;
    for (size_t voice = 0; voice < _voices.size(); ++voice) _output->Stop(voice);
}

void AudioSystem::Start(const Sound& sound) {
    if (!sound.clip) return;
    if (sound.source && !(sound.source->IsEnabled() && sound.source->Object().IsActive())) return;
    const size_t voice = std::ranges::min_element(_voices, {}, SecondsLeft) - _voices.begin();
    // Marks the voice too, so that the output drops the old sound before it is given the new one.
    if (_voices[voice]) Stop(voice);
    _voices[voice] = sound;
}

void AudioSystem::StopOwnClip(const AudioSource& source) {
    for (size_t voice = 0; voice < _voices.size(); ++voice) {
        if (_voices[voice] && _voices[voice]->source == &source && _voices[voice]->isOwnClip) Stop(voice);
    }
}

void AudioSystem::StopAll(const AudioSource& source) {
    for (size_t voice = 0; voice < _voices.size(); ++voice) {
        if (_voices[voice] && _voices[voice]->source == &source) Stop(voice);
    }
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(_voices, [&](const auto& sound) { return sound && sound->source == &source; });
}

void AudioSystem::EndFrame() {
    if (_output) {
        // A clip is made when it is first heard, which may take tens of milliseconds: the sounds that
        // it replaces go on until it is ready.
        for (std::optional<Sound>& sound : _voices) {
            if (sound && sound->clip && !sound->sounding && sound->delay <= 0) sound->clip->Samples();
        }
        // Must come before Advance: a marked voice may already hold a new sound, which a later
        // stop would cut off.
        for (size_t voice = 0; voice < _voices.size(); ++voice) {
            if (std::exchange(_stopping[voice], false)) _output->Stop(voice);
        }
    }
    for (size_t voice = 0; voice < _voices.size(); ++voice) {
        // A clip may be gone since its sound began. This stop reaches the output at the next end
        // of frame.
        if (_voices[voice]) _voices[voice]->clip ? Advance(voice) : Stop(voice);
    }
}

void AudioSystem::Advance(size_t voice) {
    Sound& sound = *_voices[voice];
    // Neither the delay nor the time played moves on, so a paused sound resumes where it was.
    if (_paused) {
        if (sound.sounding && _output) _output->Adjust(voice, {.gain = 0, .pitch = 0});
        return;
    }
    if (sound.delay > 0) {
        sound.delay -= Time::RealDelta();
        return;
    }
    if (sound.source) {
        sound.settings = sound.source->Settings();
        sound.position = sound.source->Object().Position();
    }
    const AudioOutput::Levels levels = LevelsOf(sound);
    // The first turn only starts the sound; time counts from the next.
    if (!std::exchange(sound.sounding, true)) {
        if (_output) _output->Play(voice, sound.clip->Samples(), sound.loop, levels);
        return;
    }
    if (_output) _output->Adjust(voice, levels);
    // Counted in seconds of the clip: at pitch 2 a clip of 3 seconds ends after 1.5, and at pitch
    // 0 it never does.
    sound.played += Time::RealDelta() * levels.pitch;
    // The output is left to finish by its own clock, which may be a little behind.
    if (!sound.loop && sound.played >= sound.clip->Length()) _voices[voice].reset();
}

void AudioSystem::Stop(size_t voice) {
    _voices[voice].reset();
    _stopping[voice] = true;
}

AudioOutput::Levels AudioSystem::LevelsOf(const Sound& sound) const {
    const SoundSettings& settings = sound.settings;
    AudioOutput::Levels levels{settings.mute ? 0 : Clamp01(settings.volume * sound.volumeScale) * _volume,
                               settings.pitch};
    Ref<AudioMixer> mixer = settings.mixer;
    if (settings.spatialBlend > 0 && !_listeners.empty()) {
        const AudioListener& listener = *_listeners.back();
        const Vec3 offset = sound.position - listener.Object().Position();
        const float distance = offset.Length();
        // At a blend of 0.5, an attenuation of 0.25 leaves a gain of 0.625.
        levels.gain *= Lerp(1.0f, Attenuation(settings, distance), settings.spatialBlend);
        // A sound 1 m to the right is panned by half, one 10 m to the right fully.
        levels.pan =
            Dot(offset, listener.Object().Right()) / std::max(distance, kPanningRadius) * settings.spatialBlend;
        if (!mixer) mixer = listener.Mixer();
    }
    levels.pitch = std::max(levels.pitch * (mixer ? mixer->Pitch() : 1), 0.0f);
    return levels;
}

}  // namespace engine
