#include "foundation/shell/vibration.h"

#include <fmt/ranges.h>

#include "engine/platform/android_bridge.h"
#include "support/test_game.h"

using engine::AndroidArguments;
using engine::AndroidObject;
using engine::AndroidValue;

namespace {

/// Writes down what is asked of the vibrator and of the effect class.
class RecordingPhone : public engine::AndroidBridge {
public:
    int apiLevel = 30;
    bool amplitudeControl = true;
    std::string calls;

    std::string ActivityClass() const override { return "Host"; }

    AndroidValue GetStatic(std::string_view className, std::string_view field) override {
        // Answered first, since the other lookups are judged by the API level.
        if (field == "SDK_INT") return apiLevel;
        if (className == ActivityClass()) return AndroidObject{1};
        // Reading a constant that the chosen API level doesn't have fails the test:
        // DEFAULT_AMPLITUDE needs 26, the predefined effects 29.
        EXPECT_GE(apiLevel, field == "DEFAULT_AMPLITUDE" ? 26 : 29) << field;
        // The length of its name serves as an effect's number, so EFFECT_TICK, with 11 characters,
        // appears as "createPredefined 11".
        return field == "DEFAULT_AMPLITUDE" ? -1 : static_cast<int>(field.size());
    }
    AndroidValue CallStatic(std::string_view, std::string_view method, AndroidArguments arguments) override {
        return Call({}, method, arguments);
    }
    AndroidValue Call(AndroidObject, std::string_view method, AndroidArguments arguments) override {
        // Questions about abilities and the service lookup are answered but not written down,
        // which leaves just the requests themselves in `calls`.
        if (method.starts_with("has")) return method == "hasVibrator" || amplitudeControl;
        if (method == "getSystemService") return AndroidObject{2};
        calls += method;
        for (const AndroidValue& argument : arguments) {
            std::visit(
                [this]<class T>(const T& value) {
                    // Numbers and lists are written out, but object handles are skipped, so
                    // vibrating with an effect object reads "vibrate;".
                    if constexpr (std::is_integral_v<T> || std::ranges::range<T>) calls += fmt::format(" {}", value);
                },
                argument);
        }
        calls += ';';
        return AndroidObject{3};
    }
};

class Vibrator : public testing::Test {
protected:
    // Must stay above `game`, whose platform callback hands it over.
    std::shared_ptr<RecordingPhone> phone = std::make_shared<RecordingPhone>();
    TestGame game{{.platform = [this](engine::Platform& platform) { platform.Provide<engine::AndroidBridge>(phone); }}};
};

TEST_F(Vibrator, UsesWhatTheDeviceOffers) {
    using namespace Vibration;
    const auto waveform = [] { Vibrate({0, 50, 20}, std::vector{0, 90, 300}); };
    const auto tick = [] { VibratePredefined(PredefinedEffects().EFFECT_TICK, true); };
    // An amplitude is brought into 1 to 255, so 0 becomes 1 and 300 becomes 255, while a negative
    // one, or a phone without amplitude control, gives 255. Below API 26 the plain duration or
    // pattern is sent. A predefined effect on API 26 sends nothing, not even the cancel.
    const struct {
        int apiLevel;
        bool amplitudeControl;
        std::function<void()> request;
        std::string calls;
    } cases[] = {
        {30, true, VibrateEasy, "createOneShot 40 127;vibrate;"},
        {26, false, VibrateEasy, "createOneShot 40 255;vibrate;"},
        {25, true, VibrateMedium, "vibrate 100;"},
        {26, true, [] { Vibrate(10, 0, true); }, "cancel;createOneShot 10 1;vibrate;"},
        {26, true, [] { Vibrate(10, -7); }, "createOneShot 10 255;vibrate;"},
        {26, true, waveform, "createWaveform [0, 50, 20] [1, 90, 255] -1;vibrate;"},
        {26, false, waveform, "createWaveform [0, 50, 20] -1;vibrate;"},
        {30, true,
         [] {
             // Two amplitudes can't be matched to three timings, so they are dropped and the
             // pattern is sent without them; the closing 0 is the index to repeat from.
             Vibrate({0, 50, 20}, std::vector{1, 2}, 0);
         },
         "createWaveform [0, 50, 20] 0;vibrate;"},
        {25, true, waveform, "vibrate [0, 50, 20] -1;"},
        {30, true, tick, "cancel;createPredefined 11;vibrate;"},
        {26, true, tick, ""},
    };
    for (const auto& [apiLevel, amplitudeControl, request, calls] : cases) {
        // Each case starts in a new run, with the abilities set before its first request, so
        // nothing learned about the previous phone can carry over.
        game.Restart();
        phone->apiLevel = apiLevel;
        phone->amplitudeControl = amplitudeControl;
        phone->calls.clear();
        request();
        EXPECT_EQ(phone->calls, calls);
    }
}

TEST_F(Vibrator, TheSwitchSilencesThePresetsAndSurvivesARestart) {
    const auto tapSwitch = [this] {
        // The switch's state has to come from the save, not from memory.
        game.Restart();
        game.Add(
            R"({"components": {"Canvas": {}, "Image": {}, "Button": {"onClick": [{"call": "VibrateMedium"}]}, "VibrationInvoker": {},
            "VibrationSwitcher": {"_image": ".", "_button": "."}, "VibrateButton": {}}})");
        phone->apiLevel = 25;
        game.RunFrames();
        game.Tap({500, 500});
        // Hands over the calls and empties the string, so the second tap is judged by itself.
        return std::exchange(phone->calls, {});
    };
    EXPECT_EQ(tapSwitch(), "vibrate 100;") << "on before the click, off after it";
    EXPECT_EQ(tapSwitch(), "vibrate 40;") << "off before the click, on after it";
}

TEST(Vibration, WithoutAPhoneItOnlyWarnsWhenAskedTo) {
    TestGame game;
    Vibration::VibrateEasy();
    Vibration::SetLogLevel(Vibration::logLevel::Warning);
    Vibration::VibrateEasy();
    // Two requests but one warning: the first came before the log level was raised.
    EXPECT_THAT(game.Warnings(), testing::ElementsAre("Vibrate (40, 127, false): Not initialized"));
    // Negative or unreadable entries become 0 instead of being dropped, so the later ones keep
    // their places in the alternation of pause and vibration.
    EXPECT_THAT(Vibration::ParsePattern(" 10, -5 ,x,20ms, 7"), testing::ElementsAre(10, 0, 0, 0, 7));
}

}  // namespace
