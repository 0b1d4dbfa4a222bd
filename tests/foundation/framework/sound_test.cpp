/*
 * Tests how a sound is chosen and how loud it starts. Item selection and weighted choice are
 * checked on plain lists, by fixed sequences where the result is forced and by many draws where it
 * is random. Playback is checked by putting a recording output in place of the platform's audio,
 * so that starting gains can be read without hearing anything.
 */
#include <set>
#include <span>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "foundation/framework/audio_utils.h"
#include "foundation/framework/sound_player.h"
#include "support/test_game.h"

using namespace Vantor;
using ItemSelection::Method;

namespace {

std::string Picks(std::string items, Method method, int count) {
    std::vector<char> list(items.begin(), items.end());
    std::string picks;
    // Select keeps its place in last, which nothing else here changes; -1 means that nothing has
    // been picked yet.
    for (int last = -1; count-- > 0;) picks += Select(list, last, method);
    return picks;
}

TEST(ItemSelection, FollowsItsMethod) {
    TestGame game;
    EXPECT_EQ(Picks("abc", Method::Sequence, 4), "abca");
    // Leaving out the last of two items leaves one choice, so the picks must alternate. A single
    // item has to repeat, since leaving it out would leave nothing.
    EXPECT_EQ(Picks("ab", Method::RandomExcludeLast, 4), "baba");
    EXPECT_EQ(Picks("a", Method::RandomExcludeLast, 2), "aa");
    // An empty list yields a zero character. The count constructor is needed because a literal
    // would end at that character and compare as empty.
    EXPECT_EQ(Picks("", Method::Random, 1), std::string(1, '\0'));

    const std::string picks = Picks("abcd", Method::RandomExcludeLast, 200);
    EXPECT_EQ(std::ranges::adjacent_find(picks), picks.end());
    EXPECT_EQ(std::set(picks.begin(), picks.end()).size(), 4u);
}

TEST(ProbabilityUtils, ChoosesByWeight) {
    TestGame game;
    const std::array weights = {1.0f, 0.0f, 3.0f};
    std::array<int, 3> counts = {};
    // The weights add up to 4, so the first should get a quarter of 4000 draws, about 1000, and
    // the zero weight none. An index out of range makes at() throw.
    for (int i = 0; i < 4000; ++i) ++counts.at(ProbabilityUtils::RandomChoiceFollowingDistribution(weights));
    EXPECT_NEAR(counts[0], 1000, 100);
    EXPECT_EQ(counts[1], 0);
}

struct Speaker : engine::Component {
    // Makes the list readable from scene text, where each entry may be written in a different
    // form.
    static void Describe(engine::Type<Speaker>& type) { type.Field<&Speaker::sounds>("sounds"); }
    std::vector<SoundPlayer> sounds;
};

/// Keeps the gain at which each sound started: the source's volume, 1 here, times the one-shot's.
struct GainRecorder : engine::AudioOutput {
    void Play(size_t /*voice*/, const engine::SoundSamples& /*samples*/, bool /*loop*/, const Levels& levels) override {
        gains.push_back(levels.gain);
    }
    void Adjust(size_t /*voice*/, const Levels& /*levels*/) override {}
    void Stop(size_t /*voice*/) override {}

    std::vector<float> gains;
};

TEST(SoundPlayer, PlaysEachSpellingWithinItsRanges) {
    const auto output = std::make_shared<GainRecorder>();
    TestGame game({.types = [](engine::TypeRegistry& types) { types.Add<Speaker>(); },
                   .platform = [&](engine::Platform& platform) { platform.Provide<engine::AudioOutput>(output); }});
    game.Add(R"({"components": {"AudioSource": {}, "AudioUtils": {"m_2DAudioSource": "."}, "Speaker": {"sounds": [
        "sounds/ui/click", ["sounds/ui/click", "sounds/ui/tick"], {"m_Clips": ["sounds/ui/tick"], "m_VolumeMultiplier": 1},
        {"m_Clips": ["sounds/ui/tick"], "m_VolumeRange": [0.4, 0.4], "m_VolumeMultiplier": 0.5}]}}})");
    const auto source = game.Find<engine::AudioSource>();
    // Starts reach the output during the frame, not at the Play call, so gains cleared here are
    // still filled by sounds played just before. Stopping the source keeps one round from running
    // into the next.
    const auto started = [&] {
        output->gains.clear();
        game.RunFrames();
        source->Stop();
        return output->gains;
    };
    // A player without clips must leave the source silent.
    SoundPlayer().Play(source);
    EXPECT_FALSE(source->IsPlaying());

    std::vector<SoundPlayer>& sounds = game.Find<Speaker>()->sounds;
    std::set<float> gains;
    for (SoundPlayer& sound : std::span(sounds).first(3)) {
        for (int play = 0; play < 10; ++play) {
            sound.Play(source);
            EXPECT_TRUE(source->IsPlaying());
            EXPECT_NEAR(source->Pitch(), 1, 0.1f);
            sound.Play2D();
            for (const float gain : started()) {
                // The default gain lies between 0.5 and 0.75.
                EXPECT_NEAR(gain, 0.625f, 0.125f);
                gains.insert(gain);
            }
        }
    }
    // Three sounds played ten times in two ways give up to 60 gains; more than 50 different ones
    // show that the volume is drawn anew for each play.
    EXPECT_GT(gains.size(), 50u);

    SoundPlayer& quiet = sounds.back();
    quiet.Play(source, 0.5f);
    quiet.Play2D(Method::Random, 0.5f);
    quiet.PlayAtPosition(Method::Random, {}, 0.5f);
    // The range is fixed at 0.4, so 0.4 * 0.5 from the multiplier * 0.5 from the call = 0.1,
    // whichever way the sound is played.
    const auto tenth = testing::FloatEq(0.1f);
    EXPECT_THAT(started(), testing::ElementsAre(tenth, tenth, tenth));
}

TEST(AudioUtils, ALaterFadeReplacesAnEarlierOne) {
    TestGame game;
    game.Add(R"({"components": {"AudioUtils": {}}})");
    const auto source = AudioUtils::CreateAudioSource("Loop", nullptr, {}, true, 0.5f);
    AudioUtils::Instance()->LerpVolumeOverTime(source, 1, 1);
    // Starts while the fade towards 1 is still running. If both went on, they would pull the
    // volume in opposite directions and it would not settle at 0.2.
    AudioUtils::Instance()->LerpVolumeOverTime(source, 0.2f, 1);
    game.RunSeconds(1);
    EXPECT_NEAR(source->Volume(), 0.2f, 0.011f);
}

}  // namespace
