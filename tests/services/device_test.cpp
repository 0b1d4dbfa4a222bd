#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/platform/social_network.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "foundation/shell/event_manager.h"
#include "level/enemies/enemy.h"
#include "services/device/sound_management.h"
#include "services/device/test_aids.h"
#include "services/services_game.h"

using namespace engine;

namespace {

TEST(MusicSetting, MutesTheMusicShowsOnItsButtonAndIsRemembered) {
    ServicesGame game;
    // Each pass leaves the setting opposite to how it found it, and the next launch must start
    // from that: on and switched off, off and switched on, then on again.
    for (const bool onAtLaunch : {true, false, true}) {
        game.Restart();
        game.AddServices(1);
        game.Add(R"({"components": {"Image": {},
            "MusicSwitcher": {"_image": ".", "_enabledSprite": "sprites/ui/music", "_disabledSprite": "sprites/ui/off"}}})");
        for (const bool on : {onAtLaunch, !onAtLaunch}) {
            // The first step checks the state straight after launch, so the switch is pressed only
            // in the second.
            if (on != onAtLaunch) game.Find<MusicSwitcher>()->Switch();
            game.RunFrames();
            EXPECT_EQ(game.Find<AudioSource>()->IsMuted(), !on);
            EXPECT_EQ(game.Find<Image>()->GetSprite()->AssetName(), on ? "music" : "off");
        }
    }
}

// What each voice plays, and how loud.
struct VoiceRecorder : AudioOutput {
    void Play(size_t voice, const SoundSamples& samples, bool, const Levels& levels) override {
        voices[voice] = {samples, levels.gain};
    }
    void Adjust(size_t voice, const Levels& levels) override { voices[voice].second = levels.gain; }
    // The emptied entry has gain 0, so it adds nothing to the sum in `GainOf`.
    void Stop(size_t voice) override { voices[voice] = {}; }

    /// The gain at which a clip is heard, 0 when it isn't.
    float GainOf(const char* clip) const {
        const SoundSamples& samples = Assets::Load<AudioClip>(clip)->Samples();
        float gain = 0;
        // Voices that play the same clip add up: 0.3 and 0.2 on two voices give 0.5.
        for (const auto& [playing, level] : voices) gain += playing == samples ? level : 0;
        return gain;
    }

    std::array<std::pair<SoundSamples, float>, kVoiceCount> voices;
};

TEST(MusicSetting, TheMenusHaveTheirOwnMusicUntilTheLevelStartsAndTheSwitchMutesBoth) {
    const auto output = std::make_shared<VoiceRecorder>();
    ServicesGame game({.platform = [&](Platform& platform) { platform.Provide<AudioOutput>(output); }});
    game.AddServices(1);
    const auto heard = [&] {
        game.RunFrames(2);
        return std::pair(output->GainOf("sounds/music/menu"), output->GainOf("sounds/music/desert"));
    };
    EXPECT_THAT(heard(), testing::Pair(testing::Gt(0.4f), 0));
    SoundManagement::Instance()->DisableMusic();
    EXPECT_THAT(heard(), testing::Pair(0, 0));

    // The level starts while music is off, so the change of track must stay silent, and enabling
    // it later must bring up the desert clip rather than the menu's.
    EventManager::StartLevel();
    EXPECT_THAT(heard(), testing::Pair(0, 0));
    SoundManagement::Instance()->EnableMusic();
    EXPECT_THAT(heard(), testing::Pair(0, testing::Gt(0.4f)));
}

TEST(DeviceAids, StartUpSetsTheFrameRateAndTheLagSimulationDropsItForAWhile) {
    struct Social : SocialNetwork {
        void Initialize() override { ++starts; }
        int starts = 0;
    };
    const auto social = std::make_shared<Social>();
    ServicesGame game({.platform = [&](Platform& platform) { platform.Provide<SocialNetwork>(social); }});
    // Cleared first, so that the 60 expected below has to come from the start-up template.
    Time::SetTargetFrameRate(0);
    game.Add(R"({"template": "services/startup", "components": {"LagSimulation": {}}})");
    EventManager::StartLevel();

    // The times add up to 1.9, 2.1, 11.9 and 12.2 seconds, so the drop must begin between the
    // first two and end between the last two.
    for (const auto& [seconds, rate] : {std::pair{1.9f, 60}, {0.2f, 10}, {9.8f, 10}, {0.3f, 60}}) {
        game.RunSeconds(seconds);
        EXPECT_EQ(Time::TargetFrameRate(), rate);
    }
    EXPECT_EQ(social->starts, 1);
}

TEST(DeviceAids, ATappedItemVanishesForAMomentInTheNextEffect) {
    ServicesGame game;
    game.Add(
        R"([{"name": "Coin", "tag": "Item", "position": [0, 0, 5], "components": {"SphereCollider": {"center": [0, 0.2, 0]}}},
                 {"components": {"Camera": {}, "AudioSource": {}, "ClickItem": {"camera": ".", "ItemSounds": ["sounds/ui/coin"],
                     "CollectedEffect": [{"name": "First"}, {"name": "Second"}]}}}])");
    // The third round expects the first effect again, so the list wraps around.
    for (const char* effect : {"First", "Second", "First"}) {
        game.Tap(Screen::kSize / 2);
        EXPECT_FALSE(game.Object("Coin").IsActive());
        // The effect stands at the collider's centre, (0, 0, 5) plus (0, 0.2, 0), not at the
        // object's own position.
        EXPECT_EQ(game.Object(effect).Position(), Vec3(0, 0.2f, 5));
        game.RunSeconds(1);
        EXPECT_TRUE(game.Object("Coin").IsActive());
        EXPECT_FALSE(FindObject(effect));
    }
}

TEST(DeviceAids, TheHiderKeepsMarkedObjectsOffAndHidesOlderEnemiesAtAKey) {
    ServicesGame game({.gizmos = true});
    game.Add(R"([{"name": "Marked", "components": {"ToDisable": {}}}, {"template": "enemies/veteran"},
                 {"components": {"DisablerTest": {}, "TargetSetter": {"_target": "."}, "CrossTest": {"_crossType": "Right", "_blend": 0.25}}}])");
    game.RunFrames();
    // Switching it on again after a frame shows that the hiding is repeated, not done once at the
    // start.
    game.Object("Marked").SetActive(true);
    game.RunFrames();
    EXPECT_FALSE(game.Object("Marked").IsActive());
    EXPECT_TRUE(game.Find<Enemy>()->Object().IsActive());

    game.Input().KeyDown(Key::H);
    game.RunFrames();
    EXPECT_FALSE(game.Find<Enemy>()->Object().IsActive());
    EXPECT_THAT(game.Find<CrossTest>()->CrossProduct(), IsNear(-Vec3::Right(), 1e-5f));
}

}  // namespace
