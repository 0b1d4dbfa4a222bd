/*
 * Covers small helpers that share no state: rounding and text conversion, searching and resetting
 * a hierarchy, components that follow, bounce, delay or hide objects, user interface creation and
 * restartable routines. The pure functions are called directly with chosen values. The components
 * are set up from scene text and then observed after a known number of frames or seconds. Expected
 * values that depend on time assume the test game's sixty frames a second.
 */
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/framework/enum_flags.h"
#include "foundation/framework/gui_utils.h"
#include "foundation/framework/hierarchy.h"
#include "foundation/framework/id_generator.h"
#include "foundation/framework/number_rounding.h"
#include "foundation/framework/restartable_routine.h"
#include "foundation/framework/text_forms.h"
#include "foundation/framework/vector_utils.h"
#include "support/test_game.h"

using engine::Vec3;
using namespace Vantor;

namespace {

TEST(NumberRounding, CutsTowardsZeroWithoutLosingExactHundredths) {
    // Cutting gives -1.23, where rounding to the nearest hundredth would give -1.24.
    EXPECT_EQ(FloatRounder::Round(-1.239f), -1.23f);
    // Many hundredths have no exact float and lie slightly below their decimal value, so a bare
    // cut would turn some into the hundredth before. The loop covers -5.00 to 199.99.
    for (int hundredths = -500; hundredths < 20000; ++hundredths) {
        ASSERT_EQ(FloatRounder::Round(hundredths / 100.0f), hundredths / 100.0f);
    }
    EXPECT_EQ(ExtensionMethods::PercentOf(1, 3), 33);
    // A whole of zero gives 0 percent instead of a division by zero.
    EXPECT_EQ(ExtensionMethods::PercentOf(1, 0), 0);
}

TEST(TextForms, ColoursLabelsIdsAndFlags) {
    TestGame game;
    // Reading accepts lower case, no leading hash and an alpha part; writing adds the hash, uses
    // capitals and drops the alpha.
    EXPECT_EQ(ColorUtils::ColorToHex(ColorUtils::HexToColor("ff7e2900")), "#FF7E29");
    EXPECT_THROW(ColorUtils::HexToColor("#fff"), std::invalid_argument);
    EXPECT_EQ(Extensions::DoNiceNameFormat("m_MaxAmmo12"), "Max Ammo 12");
    EXPECT_THAT(IdGenerator::GenerateStringId(), testing::MatchesRegex("[A-Za-z0-9+/]{5}"));
    EXPECT_NE(IdGenerator::GenerateIntegerId(), IdGenerator::GenerateIntegerId());
    // Bits 0, 2, 5 and 6 are set but just two names come back, so bits that match no value are
    // skipped.
    EXPECT_THAT(EnumFlagsAttribute::GetSelectedStrings<engine::LogType>(0b1100101),
                testing::ElementsAre("Error", "Warning"));
    EXPECT_NO_THROW(EnumExtensions::CheckIsEnum<engine::LogType>(false));
    // Passing true makes a further demand that this enum does not meet, while int is refused even
    // without it.
    EXPECT_THROW(EnumExtensions::CheckIsEnum<engine::LogType>(true), std::invalid_argument);
    EXPECT_THROW(EnumExtensions::CheckIsEnum<int>(false), std::invalid_argument);
}

TEST(Hierarchy, ADirectChildComesBeforeAnEarlierGrandchild) {
    TestGame game;
    game.Add(R"({"name": "Root", "position": 5, "children": [
        {"name": "Arm", "children": [{"name": "Tip"}, {"name": "Hand", "position": 1, "scale": 2}]}, {"name": "Tip"}]})");
    // Arm's Tip would be found first in a plain depth-first walk. The direct child must win, so
    // the addresses are compared, not the names.
    EXPECT_EQ(Extensions::FindDeepChild(game.Object("Root"), "Tip"), &game.Object("Root/Tip"));
    EXPECT_FALSE(Extensions::FindDeepChild(game.Object("Root"), "Foot"));

    engine::SceneObject& hand = *Extensions::FindDeepChild(game.Object("Root"), "Hand");
    // Root is away from the origin, so clearing Hand's local position would not be enough to bring
    // it to the world origin.
    Extensions::ResetWorld(hand);
    EXPECT_EQ(hand.Position(), Vec3());
    EXPECT_EQ(hand.LocalScale(), Vec3::One());
    EXPECT_EQ(Vector3Utils::JitterVector({1, 2, 3}, 0, 0, 0), Vec3(1, 2, 3));
}

TEST(Followers, ABounceStaysJustAboveItsPlaceWhetherOrNotThatIsSetEveryFrame) {
    TestGame game;
    game.Add(R"([{"name": "Lead", "position": [3, 1, 0]},
        {"name": "Bound", "components": {"BindedTransform": {"_reference": "/Lead", "_offset": [0, 1, 0]}, "BlendedBounce": {}}},
        {"name": "Free", "position": [0, 2, 0], "components": {"BlendedBounce": {}}},
        {"name": "Trailing", "components": {"CopyPosition": {"_targetTransform": "/Lead", "_smooth": true, "_speed": 5}}}])");
    game.RunFrames();
    // One frame covers speed times frame time of the distance: 3 * 5 / 60 = 0.25.
    EXPECT_NEAR(game.Object("Trailing").Position().x, 0.25f, 1e-3f);

    float highest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        game.RunFrames();
        // Both rest at height 2, Bound as 1 from Lead plus its offset of 1, and may swing between
        // 2 and 2.1. Bound's place is written anew each frame and Free's is not, so a bounce that
        // added to its own last result would drift out of this band.
        for (const char* name : {"Bound", "Free"}) ASSERT_NEAR(game.Object(name).Position().y, 2.05f, 0.0501f) << name;
        highest = std::max(highest, game.Object("Free").Position().y);
    }
    // Staying within the band would also pass without any movement; reaching 2.1 shows that the
    // bounce really happens.
    EXPECT_NEAR(highest, 2.1f, 1e-3f);
}

TEST(ActionInvoker, DelaysAddUpInRealTime) {
    TestGame game;
    game.Add(R"([{"name": "A"}, {"name": "B"}, {"components": {"ActionInvoker": {"_actions": [
        {"delay": 1, "action": [{"target": "/A", "call": "Destroy"}]}, {"delay": 2, "action": [{"target": "/B", "call": "Destroy"}]}]}}}])");
    // At a tenth of normal speed, delays counted in game time would last ten times too long. Each
    // delay starts after the one before, so A goes at 1 and B at 1 + 2 = 3.
    engine::Time::SetScale(0.1f);
    for (const auto& [name, due] : {std::pair("A", 1), std::pair("B", 3)}) {
        game.RunUntil([name] { return !engine::FindObject(name); });
        EXPECT_NEAR(engine::Time::RealNow(), due, 0.06f);
    }
}

TEST(SceneAids, DoTheirOneThing) {
    TestGame game;
    game.Add(R"([{"name": "Panel"}, {"name": "Brief", "components": {"DestroyWithDelay": {"m_Delay": 0.3}}},
        {"name": "Pivot", "components": {"PivotDisplayer": {}}},
        {"name": "Aids", "components": {"DontDestroyOnLoad": {}, "DisableAtStartBehaviour": {"m_Objects": ["/Panel"]},
            "InstructionsToggle": {"m_Panel": "/Panel"}, "Text": {}, "FPSCounter": {"m_Text": "."}}}])");
    // Long enough for the 0.3 second delay to run out and for the frame counter to show its text.
    game.RunSeconds(0.6f);
    EXPECT_FALSE(engine::FindObject("Brief") || engine::FindObject("Pivot") || game.Object("Panel").IsActive());
    EXPECT_EQ(game.Find<engine::Text>()->GetText(), "60 Avg FPS");

    // The panel was hidden at the start, so the key has to bring it back.
    game.Input().KeyDown(engine::Key::H);
    game.RunFrames();
    EXPECT_TRUE(game.Object("Panel").IsActive());
}

TEST(GUIUtils, PlacesNewElementsFromTheParentsPivot) {
    TestGame game;
    game.Add(
        R"({"components": {"Canvas": {}}, "children": [{"name": "Slot", "components": {"RectTransform": {"size": 80}}}]})");
    // The canvas object has no name, so the slot is found by pattern instead of a full path.
    engine::SceneObject& slot = game.Object("**/Slot");
    const auto text = UserInterface::GUIUtils::CreateTextUnder("Key", slot, engine::Alignment::Left, {5, 6});
    const auto image = UserInterface::GUIUtils::CreateImageUnder("Dot", slot, {}, {10, 20});
    game.RunFrames();
    EXPECT_EQ(text->Object().LocalPosition(), Vec3(5, 6, 0));
    // No size was given for the text, so it takes the slot's 80 by 80; the image keeps the size it
    // was given.
    EXPECT_EQ(text->GetRectTransform().Size(), engine::Vec2(80, 80));
    EXPECT_EQ(image->GetRectTransform().Size(), engine::Vec2(10, 20));
}

struct Ticker : engine::Component {
    engine::Routine Tick() {
        co_await engine::Seconds(1);
        // Reached only when a run has waited its full second, so this counts completed runs and
        // not starts.
        ++ticks;
    }

    int ticks = 0;
    // The routine gets a function that makes the coroutine, since a coroutine object can run
    // through only once and each start needs a new one.
    Ad::Tools::IEnum routine{this, [this] { return Tick(); }};
};

TEST(IEnum, StartingTwiceLeavesOneRun) {
    TestGame game;
    Ticker& ticker = engine::SceneObject::Create("Ticker").Add<Ticker>();
    ticker.routine.Start();
    // If both starts stayed alive, each would add a tick within the two seconds run below.
    ticker.routine.Start();
    EXPECT_TRUE(ticker.routine.IsProcessing());
    game.RunSeconds(2);
    EXPECT_EQ(ticker.ticks, 1);
    EXPECT_FALSE(ticker.routine.IsProcessing());
}

}  // namespace
