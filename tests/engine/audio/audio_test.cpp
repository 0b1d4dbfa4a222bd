/*
 * Checks sound from the game's components down to the samples. The Audio fixture gives the game a
 * loopback device, and Listen runs both in step and measures peaks and pitch in what comes out.
 * Other tests go straight to a lower level: the notes of a score, synthesised samples, the voice
 * mixer, or the shipped clips, whose loudness, attack and ending are measured. Game frames and
 * rendered blocks must cover the same time, or delays and lengths would come out wrong.
 */
#include <numbers>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/limiter.h"
#include "engine/audio/score.h"
#include "engine/audio/synthesis.h"
#include "engine/audio/voice_mixer.h"
#include "support/test_game.h"

using namespace engine;

namespace {

constexpr int kFramesPerSecond = 50;
// With its pitch of 500 Hz and length of one second, the tone lets tests work out both the
// frequency and the time left to play.
constexpr const char* kTone = R"({"peak": 0.5, "layers": [{"pitch": [500], "length": 1, "hold": 1}]})";

struct Heard {
    float left = 0, right = 0;  ///< Peaks.
    float hertz = 0;
};

class Audio : public testing::Test {
protected:
    // The fields are spliced in after the clip, so they must begin with a comma.
    Ref<AudioSource> AddSource(const std::string& fields = "") {
        game.Add(
            fmt::format(R"({{"name": "Source", "components": {{"AudioSource": {{"clip": {}{}}}}}}})", kTone, fields));
        return game.Find<AudioSource>();
    }

    /// Runs the game and the loopback device side by side. The first frame lets changes settle.
    Heard Listen(float seconds = 0.1f) {
        Heard heard;
        std::vector<float> samples(2 * kSampleRate / kFramesPerSecond);
        float last = 0;
        // Frame -1 is run and rendered but not measured, so fades from the last change don't
        // count. Listen(0.1) thus takes 0.12 s of game time and measures five frames.
        for (int frame = -1; frame < RoundToInt(seconds * kFramesPerSecond); ++frame) {
            game.RunFrames();
            output->Render(samples);
            for (size_t i = 0; frame >= 0 && i < samples.size(); i += 2) {
                heard.left = std::max(heard.left, std::abs(samples[i]));
                heard.right = std::max(heard.right, std::abs(samples[i + 1]));
                // Each rise through zero in the left ear is one cycle: 50 of them in 0.1 s add 10
                // each and make 500 Hz. One crossing more or less shifts the result by 10, hence
                // the tolerance of 15 in the tests.
                if (std::exchange(last, samples[i]) < 0 && samples[i] >= 0) heard.hertz += 1 / seconds;
            }
        }
        return heard;
    }

    static constexpr float kSilence = 0.005f;

    // Must be declared before the game, whose platform callback hands this device over; members
    // are initialised in the order they are declared.
    std::shared_ptr<AudioLoopback> output = OpenAudioLoopback();
    TestGame game{{.framesPerSecond = kFramesPerSecond,
                   .platform = [this](Platform& platform) { platform.Provide<AudioOutput>(output); }}};
};

TEST_F(Audio, PitchFollowsTheSourceAndItsMixer) {
    const Ref<AudioSource> source = AddSource(R"(, "playOnEnable": true, "mixer": {})");
    AudioMixer& mixer = *source->Settings().mixer;
    EXPECT_NEAR(Listen().hertz, 500, 15);
    source->SetPitch(2);
    EXPECT_NEAR(Listen().hertz, 1000, 15);
    // The two pitches multiply: 500 Hz at 2 and 0.25 gives 250 Hz.
    mixer.SetFloat("Pitch", 0.25f);
    EXPECT_NEAR(Listen().hertz, 250, 15);

    mixer.SetFloat("Pitch", 0);
    // At pitch 0 the sound must be held, not run on silently: it lasts one second and doesn't
    // loop, so after this wait there would be nothing left to hear at 500 * 2 * 0.5.
    Listen(1);
    EXPECT_LT(Listen().left, kSilence);
    mixer.SetFloat("Pitch", 0.5f);
    EXPECT_NEAR(Listen().hertz, 500, 15);
}

TEST_F(Audio, AWindowAwayHoldsEverySoundWhereItWas) {
    AddSource(R"(, "playOnEnable": true)");
    Listen(0.5f);
    game.Input().Send({.kind = InputEvent::Kind::Hidden});
    // Two seconds are more than the tone has left. That it is heard again afterwards shows it was
    // held.
    EXPECT_LT(Listen(2).left, kSilence);
    game.Input().Send({.kind = InputEvent::Kind::Shown});
    EXPECT_NEAR(Listen(0.3f).hertz, 500, 15);
}

TEST_F(Audio, LoudnessFollowsVolumeMuteAndTheListener) {
    const Ref<AudioSource> source = AddSource(R"(, "playOnEnable": true, "loop": true)");
    const float full = Listen().left;
    // Guards the comparisons below, which a silent source would also pass.
    EXPECT_GT(full, 0.2f);
    source->SetVolume(0.5f);
    AudioListener::SetVolume(0.5f);
    // The source's half and the listener's half multiply to a quarter.
    EXPECT_NEAR(Listen().left, full / 4, 0.01f);
    source->SetMuted(true);
    EXPECT_LT(Listen(1).left, kSilence);
    source->SetMuted(false);
    EXPECT_NEAR(Listen().left, full / 4, 0.01f);
    source->Object().SetActive(false);
    source->PlayOneShot(source->Clip());
    // Lets the sound that was cut off fade before silence is measured.
    Listen();
    EXPECT_LT(Listen().left, kSilence);
}

TEST_F(Audio, PositionalSoundsComeFromTheirSideAndFadeWithDistance) {
    // A quarter turn puts -z on the listener's right. Unturned, it would have the sources in front
    // or behind, and both ears would hear much the same.
    game.Add(R"({"rotation": [0, 90, 0], "components": {"AudioListener": {}}})");
    const Ref<AudioSource> source = AddSource(R"(, "playOnEnable": true, "spatialBlend": 1, "minDistance": 4)");
    source->Object().SetPosition({0, 0, -4});
    const Heard near = Listen();
    EXPECT_GT(near.right, 3 * near.left);
    source->Object().SetPosition({0, 0, -16});
    // Full volume reaches as far as minDistance, 4; at 16 the level is 4 / 16, a quarter.
    EXPECT_NEAR(Listen().right, near.right / 4, 0.01f);

    source->Stop();
    Listen();
    AudioSource::PlayAtPoint(source->Clip(), {0, 0, 4});
    const Heard other = Listen();
    EXPECT_GT(other.left, 3 * other.right);
}

TEST_F(Audio, ADelayedSoundWaitsInRealTime) {
    Time::SetScale(0);
    AddSource()->PlayDelayed(0.3f);
    // Listen renders one frame more than it measures: 14 frames of 0.02 s are 0.28 s, just short
    // of the delay. The next call passes 0.3 s although game time stands still.
    EXPECT_LT(Listen(0.26f).left, kSilence);
    EXPECT_GT(Listen().left, 0.2f);
}

TEST_F(Audio, AFloodOfSoundsNeitherClipsNorStopsTheMusic) {
    const Ref<AudioSource> music = AddSource(R"(, "playOnEnable": true, "loop": true)");
    for (int i = 0; i < 100; ++i) AudioSource::PlayAtPoint(music->Clip(), {});
    EXPECT_THAT(Listen().left, testing::AllOf(testing::Gt(0.5f), testing::Lt(1.001f)));
    EXPECT_TRUE(music->IsPlaying());
}

// Every gun at once, two explosions and the enemies' shots, all at the player's head: each is heard
// unchanged alone, and their peaks add up to five times full scale.
TEST_F(Audio, EveryGunAndAnExplosionAtOnceStayUnderFullScale) {
    const Ref<AudioSource> source = AddSource();
    std::vector<Ref<AudioClip>> clips = Assets::LoadAll<AudioClip>("weapons");
    std::erase_if(clips, [](const Ref<AudioClip>& clip) { return !clip->AssetPath().ends_with("/shot"); });
    for (const char* path : {"older_guns/minigun_shot", "sounds/enemy_shot", "sounds/enemy_shot_heavy"})
        clips.push_back(Assets::Load<AudioClip>(path));
    // Keeps the test from passing on a nearly empty list if the assets' paths change.
    ASSERT_GE(clips.size(), 10u);
    const Ref<AudioClip> explosion = Assets::Load<AudioClip>("sounds/explosion");
    AudioSource::PlayAtPoint(explosion, {});
    const Heard alone = Listen(0.5f);
    EXPECT_GT(alone.left, 0.5f);

    AudioSource::PlayAtPoint(explosion, {});
    for (const Ref<AudioClip>& clip : clips) source->PlayOneShot(clip);
    const Heard together = Listen(0.5f);
    // The limiter may turn the mix down, but not below what the explosion reaches by itself.
    EXPECT_THAT(together.left, testing::AllOf(testing::Ge(alone.left), testing::Le(Limiter::kCeiling)));
    EXPECT_LE(together.right, Limiter::kCeiling);
}

TEST(SilentAudio, KeepsTimeWithoutADevice) {
    TestGame game;
    game.Add(
        fmt::format(R"({{"components": {{"AudioSource": {{"clip": {}, "pitch": 2, "playOnEnable": true}}}}}})", kTone));
    // The game gets no output here. At pitch 2 the one-second tone ends after 0.5 s, between the
    // two checks.
    game.RunSeconds(0.45f);
    EXPECT_TRUE(game.Find<AudioSource>()->IsPlaying());
    game.RunSeconds(0.1f);
    EXPECT_FALSE(game.Find<AudioSource>()->IsPlaying());
}

TEST(Score, ReadsChordsHoldsRestsAndRepeats) {
    const SoundRecipe recipe{.tempo = 120};
    const auto strike = [](float time, float length, float transposition) {
        return testing::FieldsAre(testing::FloatEq(time), testing::FloatEq(length),
                                  testing::FloatNear(transposition, 0.001f));
    };
    // At tempo 120 a beat is 0.5 s, so beat 2 is at 1 s. The chord's 0.25 s grows by one held step
    // to 0.75 s, the rest passes, and x strikes at 2.5 s, untransposed. The four steps take 2 s,
    // which is where the repeat sets in. A5 is twice A4, and Eb4, six semitones below A4, is 0.707
    // of it.
    EXPECT_THAT(Strikes(recipe, {.start = 2, .length = 0.25f, .notes = {"A5+Eb4 -", ". x"}, .step = 1, .repeat = 2}),
                testing::ElementsAre(strike(1, 0.75f, 2), strike(1, 0.75f, 0.707f), strike(2.5f, 0.25f, 1),
                                     strike(3, 0.75f, 2), strike(3, 0.75f, 0.707f), strike(4.5f, 0.25f, 1)));
    for (const char* word : {"H4", "C", "C##4", "c4", "C4++E4"})
        EXPECT_THROW(Strikes(recipe, {.notes = {word}}), ContentError) << word;
}

// A loop's length doesn't depend on its notes, but making it does: each case would otherwise surface
// only when the sound is first heard, or take minutes to make.
TEST(SoundRecipes, ThatCantBeMadeAreRefusedOnLoading) {
    const struct {
        const char *layer, *complaint;
    } cases[] = {
        {R"("notes": ["A4 H4"])", "\"H4\" is not a note"},
        {R"("step": 120, "repeat": 1000)", "too long"},
        {R"("length": 100, "step": 0, "repeat": 1000)", "too many notes"},
    };
    TestGame game;
    for (const auto& [layer, complaint] : cases) {
        // At tempo 30 a beat is 2 s. A step of 120 beats a thousand times over runs to 240000 s,
        // whereas a step of 0 piles a thousand notes on one moment, which a check of the end time
        // alone would miss.
        const std::string clip = fmt::format(R"({{"tempo": 30, "loop": 8, "layers": [{{{}}}]}})", layer);
        EXPECT_THAT([&] { game.Add(fmt::format(R"({{"components": {{"AudioSource": {{"clip": {}}}}}}})", clip)); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)))
            << layer;
    }
}

// An echo of the whole band, repeat after repeat, rings like a tin can.
TEST(Synthesis, EachRepeatOfAnEchoIsDullerThanTheOneBefore) {
    const SoundRecipe recipe{.layers = {{.wave = Wave::Noise, .length = 0.02f}}, .echo = {0.1f, 0.6f}};
    const std::vector<int16_t> samples = Synthesise(recipe);
    std::vector<float> brightness;  // The share of the energy in the steps between samples, which the highs make.
    for (int repeat = 0; repeat < 4; ++repeat) {
        // The echo comes every 0.1 s and the noise lasts 0.02 s, so each window holds one repeat
        // and no part of another.
        const auto start = static_cast<size_t>(repeat * kSampleRate / 10);
        double energy = 0, steps = 0;
        for (size_t i = start + 1; i < start + kSampleRate / 50; ++i) {
            energy += double(samples[i]) * samples[i];
            steps += double(samples[i] - samples[i - 1]) * (samples[i] - samples[i - 1]);
        }
        // A quieter repeat shrinks both sums alike, so the ratio tells dullness apart from mere
        // fading.
        brightness.push_back(static_cast<float>(steps / energy));
    }
    for (size_t i = 1; i < brightness.size(); ++i) EXPECT_LT(brightness[i], 0.7f * brightness[i - 1]) << "repeat " << i;
}

// A tone that reaches full level faster than a quarter of its own cycle starts with a click: the
// heartbeat's thump and the notes of a tune. Noise has no cycle, and may snap.
TEST(ShippedSounds, TonesRiseOverAtLeastAQuarterOfTheirCycle) {
    TestGame game;
    for (const Ref<AudioClip>& clip : Assets::LoadAll<AudioClip>("")) {
        for (size_t i = 0; i < clip->layers.size(); ++i) {
            const SoundLayer& layer = clip->layers[i];
            if (layer.wave == Wave::Noise || layer.wave == Wave::Crackle) continue;
            float lowest = std::numeric_limits<float>::max();
            for (const Strike& strike : Strikes(*clip, layer)) lowest = std::min(lowest, strike.transposition);
            // The lowest note has the longest cycle and so sets the limit: 100 Hz transposed by
            // 0.5 is 50 Hz, a cycle of 20 ms, and needs an attack of at least 5 ms.
            EXPECT_GE(layer.attack, 0.25f / (layer.pitch.front() * lowest)) << clip->AssetPath() << ", layer " << i;
        }
    }
}

/// Decibels of the loudest 0.4 s, weighted as the ear hears: the highs count more, the deep lows less.
double Loudness(const std::vector<int16_t>& samples) {
    // A second-order filter that remembers its last two inputs and outputs, so one instance must
    // be fed a single sound's samples in order.
    struct Biquad {
        double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        double operator()(double x) {
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = std::exchange(x1, x);
            y2 = std::exchange(y1, y);
            return y;
        }
    };
    const auto tuned = [](double hertz, double q) {
        const double k = std::tan(std::numbers::pi * hertz / kSampleRate);
        return std::tuple(k, 1 + k / q + k * k, q);
    };
    const auto [ks, as, qs] = tuned(1682, 0.7072);
    const double high = std::pow(10, 4.0 / 20), middle = std::pow(high, 0.5);
    // The shelf leaves the lows as they are, as its coefficients sum to the same above and below
    // the line at 0 Hz, and raises the highs by 4 dB, a factor of about 1.58.
    Biquad shelf{(high + middle * ks / qs + ks * ks) / as, 2 * (ks * ks - high) / as,
                 (high - middle * ks / qs + ks * ks) / as, 2 * (ks * ks - 1) / as, (1 - ks / qs + ks * ks) / as};
    const auto [kh, ah, qh] = tuned(38, 0.5);
    Biquad lowCut{1, -2, 1, 2 * (kh * kh - 1) / ah, (1 - kh / qh + kh * kh) / ah};
    const size_t window = 2 * kSampleRate / 5;
    std::vector<double> energy;
    for (const int16_t sample : samples) energy.push_back(std::pow(lowCut(shelf(double(sample) / INT16_MAX)), 2));
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < energy.size(); ++i) {
        // A running sum: each new sample enters as the one a window earlier leaves, so no window
        // is added up afresh.
        sum += energy[i] - (i >= window ? energy[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    // Divides by the full window even when the sound is shorter, so 0.2 s of a steady level reads
    // 3 dB below 0.4 s of it.
    return 10 * std::log10(loudest / window);
}

// Whichever gun the player holds, its shot is as loud as the pistol's, and louder than the enemies'.
TEST(ShippedSounds, ThePlayersGunsShareOneLoudnessAboveTheEnemies) {
    TestGame game;
    const double pistol = Loudness(*Assets::Load<AudioClip>("weapons/pistol/shot")->Samples());
    for (const char* gun : {"smg", "assault_rifle", "revolver", "shotgun", "hunting_rifle"}) {
        EXPECT_NEAR(Loudness(*Assets::Load<AudioClip>(fmt::format("weapons/{}/shot", gun))->Samples()), pistol, 0.5)
            << gun;
    }
    const double crossbow = Loudness(*Assets::Load<AudioClip>("weapons/crossbow/shot")->Samples());
    for (const char* enemy : {"sounds/enemy_shot", "sounds/enemy_shot_heavy"}) {
        // The crossbow isn't held to the pistol's loudness above, so enemies must stay below the
        // quieter of the two.
        EXPECT_LT(Loudness(*Assets::Load<AudioClip>(enemy)->Samples()), std::min(pistol, crossbow) - 0.5) << enemy;
    }
}

TEST(ShippedSounds, AreAudibleAndEndWithoutAClick) {
    TestGame game;
    for (const Ref<AudioClip>& clip : Assets::LoadAll<AudioClip>("")) {
        const std::vector<int16_t>& samples = *clip->Samples();
        double sum = 0, energy = 0;
        for (const double sample : samples) {
            sum += sample / INT16_MAX;
            energy += sample * sample / INT16_MAX / INT16_MAX;
        }
        const auto count = static_cast<double>(samples.size());
        SCOPED_TRACE(clip->AssetPath());
        EXPECT_NEAR(count / kSampleRate, clip->Length(), 0.001);
        EXPECT_GT(std::sqrt(energy / count), 0.015);
        // The mean must be near zero: a constant offset would make a step where the sound starts
        // or stops.
        EXPECT_NEAR(sum / count, 0, 0.002);
        if (clip->loop == 0) {
            // A loop is exempt, since its end runs on into its start.
            EXPECT_EQ(samples.back(), 0);
        }
    }
}

}  // namespace

// A steady level shows any step plainly. However a sound ends, gives way or is held, and when it is
// let go again, the mix moves by no more than a small share of its level from one frame to the next.
TEST(VoiceMixer, SoundsFadeWhereTheyAreCutOrHeld) {
    const auto steady = std::make_shared<const std::vector<int16_t>>(kSampleRate, 16000);
    std::vector<int16_t> rising(kSampleRate, 16000);
    // Climbs from 0 to 15984 and then joins the steady 16000, so this sound makes no jump of its
    // own. Each step is 0.1% of the level, well within the 1% allowed.
    for (size_t i = 0; i < 1000; ++i) rising[i] = static_cast<int16_t>(16 * i);
    const auto next = std::make_shared<const std::vector<int16_t>>(rising);
    const struct {
        const char* name;
        std::function<void(AudioOutput&)> change;
        bool heard;  ///< Afterwards.
    } cases[] = {
        {"replaced", [&](AudioOutput& output) { output.Play(0, next, true, {}); }, true},
        {"held", [](AudioOutput& output) { output.Adjust(0, {.pitch = 0}); }, false},
        {"let go", [](AudioOutput& output) { output.Adjust(0, {}); }, true},
        {"stopped", [](AudioOutput& output) { output.Stop(0); }, false},
    };
    const std::shared_ptr<AudioLoopback> output = OpenAudioLoopback();
    output->Play(0, steady, true, {});
    std::vector<float> samples(kSampleRate / 10);
    output->Render(samples);
    const float level = samples.back();
    // The cases share one output and build on each other: "let go" needs the voice that "held"
    // left at pitch 0, so their order matters.
    for (const auto& [name, change, heard] : cases) {
        change(*output);
        output->Render(samples);
        float step = 0;
        // Two floats back is the same ear one frame earlier.
        for (size_t i = 2; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 2]));
        EXPECT_LT(step, level / 100) << name;
        EXPECT_NEAR(samples.back(), heard ? level : 0, 0.001f) << name;
    }
}

// The old scene's music is stopped when the next scene starts, and the new one's begins at the end of
// that frame, which may be slow to come: the speakers go on mixing in between.
TEST_F(Audio, ASoundStoppedInAFrameIsHeardUntilTheFrameEnds) {
    const Ref<AudioSource> source = AddSource(R"(, "playOnEnable": true, "loop": true)");
    Listen();
    source->Stop();
    // Longer than a fade, and than what the limiter holds of earlier frames.
    std::vector<float> samples(2 * (Limiter::kLookahead + VoiceMixer::kFadeFrames));
    output->Render(samples);
    // The first block uses up what the limiter held and would outlast a fade, so a sound in the
    // second shows that the stop hasn't reached the mixer yet. Listen then runs the frame's end,
    // which delivers it.
    output->Render(samples);
    EXPECT_GT(*std::ranges::max_element(samples), 0.2f);
    EXPECT_LT(Listen().left, kSilence);
}
