/*
 * Checks how JSON files on disk turn into assets, templates and scenes. The fixture writes a small
 * set of files into a temporary folder and then starts a game on it, and tests add scene files of
 * their own before they open them. Rings passed between `Bell` components show which objects the
 * loaded references and listeners really reached. A table of broken scenes pins down the error
 * texts, and the last tests cover scene switches and the save format, which is looser than
 * content.
 */
#include <filesystem>
#include <fstream>

#include "engine/content/template.h"
#include "support/test_game.h"

namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Paint : public Asset {
public:
    static void Describe(Type<Paint>& type) {
        // `Range` applies to the field named just before it, so 1 to 5 bounds `coats` and not
        // `color`.
        type.Field<&Paint::color>("color").Field<&Paint::coats>("coats").Range(1, 5);
    }

    Color color;
    int coats = 1;
};

class Bell : public Component {
public:
    // The gap before 4 tells a value from a position in the list: saves must hold 4 for `High`,
    // while content writes the name.
    enum class Tone { Low, High = 4 };

    struct Swing {
        static void Describe(Type<Swing>& type) { type.Field<&Swing::angle>("angle").Field<&Swing::tone>("tone"); }

        // A record that leaves out `angle` keeps this 10, which the save test relies on.
        float angle = 10;
        Tone tone = Tone::Low;
    };

    static void Describe(Type<Bell>& type) {
        type.Field<&Bell::swing>("swing")
            .Field<&Bell::next>("next")
            .Field<&Bell::paint>("paint")
            .Field<&Bell::spare>("spare")
            .Field<&Bell::onRung>("onRung")
            .Operation<&Bell::Ring>("Ring")
            .Operation<&Bell::Follow>("Follow");
    }

    void OnSceneLoaded() override { ++scenesSeen; }
    void Ring(int times) { rung.push_back(times); }
    void Follow(Ref<Bell> other) { next = other; }

    Swing swing;
    Ref<Bell> next;
    Ref<Paint> paint;
    Ref<Template> spare;
    Event<int> onRung;
    std::vector<int> rung;
    int scenesSeen = 0;
};

class Rope : public Component {
public:
    static void Describe(Type<Rope>& type) { type.Field<&Rope::bell>("bell").Required(); }

    // Reads through `bell` without testing it, so the check for required references has to come
    // first. An angle of exactly 45 still passes, and the 60 in the fault table does not.
    std::string ContentProblem() const override {
        return bell->swing.angle > 45 ? "is too short for its bell's swing" : "";
    }

    Ref<Bell> bell;
};

class ContentTest : public testing::Test {
protected:
    ContentTest() {
        // The order of the scenes gives their indices, so "Second [Town]" is scene 1 for
        // `LoadInBackground`.
        Write("game", R"({"scenes": ["First", "Second [Town]"], "layers": {"Night": 9}})");
        Write("paints/red", R"({"type": "Paint", "color": "#f00", "coats": 2})");
        // Paths count from the object that holds the component, and "/" stands for the root of the
        // copy. `Ring` has no "with" and so takes the raised number, while `Follow` is given the
        // root whatever is raised.
        Write("parts/tower", R"({"components": {"Bell": {"next": "Top", "paint": "paints/red", "spare": "parts/town",
            "onRung": [{"target": "Top", "call": "Ring"}, {"target": "Top", "call": "Follow", "with": "/"}]}},
            "children": [{"name": "Top", "components": {"Bell": {"swing": {"angle": 20}}}}]})");
        // Town contains a tower whose `spare` names town again. That is a reference and not a
        // child, so it doesn't count as a template containing itself.
        Write("parts/town", R"({"children": [{"name": "Tower", "template": "parts/tower"}]})");
        // Started last, so that the scene list, the layers and the assets are on disk before the
        // game can look for them.
        game.emplace(TestGame::Options{.contentFolder = folder.Path(),
                                       .types = [](TypeRegistry& types) { types.Add<Paint, Bell, Rope>(); }});
    }

    void Write(const std::string& path, std::string_view json) {
        const std::filesystem::path file = folder.Path() + "/" + path + ".json";
        std::filesystem::create_directories(file.parent_path());
        // Opening the stream empties an existing file, which lets one test rewrite the same scene
        // again and again. The temporary stream closes at the end of the statement, so the text is
        // complete before anything loads it.
        std::ofstream(file) << json;
    }

    // Takes the objects as JSON separated by commas, without the brackets around the list.
    void WriteScene(const std::string& name, const std::string& objects) {
        Write("scenes/" + name, R"({"objects": [)" + objects + "]}");
    }

    // Declared before `game` so that it is destroyed after it, and the files outlast the game that
    // reads them.
    TemporaryFolder folder;
    std::optional<TestGame> game;
};

TEST_F(ContentTest, EachCopyOfATemplateIsWiredToItselfAndSharesItsAssets) {
    const Ref<Template> tower = Assets::Load<Template>("parts/tower");
    SceneObject& first = tower->Instantiate();
    SceneObject& second = first.Clone(Pose{{1, 2, 3}});
    const Ref<Bell> bell = second.Get<Bell>(), top = second.Child(0).Get<Bell>();

    bell->onRung.Raise(3);
    EXPECT_THAT(top->rung, ElementsAre(3));
    EXPECT_EQ(top->next, bell);
    EXPECT_EQ(bell->next, top);
    // If cloning kept the old wiring, the 3 would have arrived here, at the child of the copy that
    // was cloned.
    EXPECT_TRUE(first.Child(0).Get<Bell>()->rung.empty());
    EXPECT_EQ(bell->paint, Assets::Load<Paint>("paints/red"));
    EXPECT_EQ(bell->spare->Instantiate().Find("Tower/Top")->Path(), "/town/Tower/Top");
}

TEST_F(ContentTest, OverridesChangeOnlyWhatTheyName) {
    // A key in "set" is an object path, a colon, then component and field. The "+" after `onRung`
    // appends to the template's listeners instead of replacing them, and an object with a "base"
    // makes a variant: red with 3 coats in place of 2.
    WriteScene("First", R"({"name": "Town", "template": "parts/town", "layer": "Night",
        "set": {"**/Top:Bell.swing.tone": "High", "Tower:Bell.paint": {"base": "paints/red", "coats": 3},
                "Tower:Bell.onRung+": [{"target": "/Far", "call": "Bell.Ring", "with": 9}]},
        "edit": {"Tower/Top": {"position": [0, 5, 0], "children": [{"name": "Flag"}]}}},
        {"name": "Far", "components": {"Bell": {"enabled": false}}})");
    game->OpenScene("First");
    // Town's root has no `Bell`, so the search goes down to the one on Tower.
    const Ref<Bell> bell = game->Find<Bell>("Town"), top = game->Find<Bell>("**/Top");

    EXPECT_EQ(top->swing.angle, 20);
    EXPECT_EQ(top->swing.tone, Bell::Tone::High);
    EXPECT_EQ(bell->paint->color, Color::Red());
    EXPECT_EQ(bell->paint->coats, 3);
    // Flag has no position or layer of its own. It sits at the origin of Top, which was moved to
    // height 5, and takes layer 9 from the "Night" set on Town.
    EXPECT_EQ(game->Object("**/Flag").Position(), Vec3(0, 5, 0));
    EXPECT_EQ(game->Object("**/Flag").Layer(), 9);
    // One raise reaches both the template's listener, which passes on the 1, and the appended one,
    // which sends its fixed 9. Far hears it although its `Bell` is disabled.
    bell->onRung.Raise(1);
    EXPECT_THAT(top->rung, ElementsAre(1));
    EXPECT_THAT(game->Find<Bell>("Far")->rung, ElementsAre(9));
    // The variant made inside the scene belongs to no file and isn't listed, so only paints/red
    // counts.
    EXPECT_EQ(Assets::LoadAll<Paint>("").size(), 1u);
}

TEST_F(ContentTest, EveryFaultIsReportedWithItsFileAndPlace) {
    Write("parts/loop", R"({"children": [{"template": "parts/loop"}]})");
    Write("parts/torn", R"({"children": [)");
    Write("paints/own", R"({"base": "paints/own"})");
    // Left open on purpose: each row adds the value of the `Bell` and the two braces that close
    // "components" and the object.
    const std::string bell = R"({"name": "A", "components": {"Bell": )";
    const std::string inScene = R"(scenes/First.json: objects["A"])";
    const struct {
        std::string object, place, problem;
    } cases[] = {
        {R"({"name": "A", "colour": 1})", inScene + ".colour", "no such key"},
        {R"({"name": "A", "components": {"Gong": {}}})", inScene + ".components.Gong", "unknown component type"},
        {R"({"name": "A", "position": [1, 2]})", inScene + ".position", "expected a list of 3"},
        {R"({"name": "A", "layer": "Day"})", inScene + ".layer", "unknown layer"},
        {R"({"name": "A", "name": "B"})", "scenes/First.json", "repeated"},
        {R"({"name": "A", "template": "parts/none"})", inScene + ".template", "no template"},
        {R"({"name": "A", "template": "../parts/tower"})", inScene + ".template", "no template"},
        {R"({"name": "A", "template": "parts/tower", "set": {"Bell.swing.angel": 1}})", ".set.Bell.swing.angel",
         "no such field"},
        {R"({"template": "parts/loop"})", "parts/loop.json: children[0].template", "contains itself"},
        {R"({"template": "parts/torn"})", "parts/torn.json", "line 1"},
        {R"({"name": "A", "components": {"Rope": {}}})", "/A (Rope)", "needs its \"bell\""},
        {R"({"name": "A", "components": {"Bell": {"swing": {"angle": 60}}, "Rope": {"bell": "."}}})", "/A (Rope)",
         "too short"},
        {bell + R"({"swing": {"angle": "wide"}}}})", inScene + ".components.Bell.swing.angle", "expected a number"},
        {bell + R"({"swing": {"tone": "Middle"}}}})", ".swing.tone", "none of: Low High"},
        {bell + R"({"next": "B"}}})", ".next", "no object at \"B\""},
        {bell + R"({"paint": "parts/tower"}}})", ".paint", "is not a"},
        {bell + R"({"paint": {"coats": 6}}}})", ".paint.coats", "from 1 to 5"},
        {bell + R"({"paint": "paints/own"}}})", "paints/own.json", "depends on itself"},
        {bell + R"({"onRung": [{"call": "Toll"}]}}})", ".onRung[0]", "no operation \"Toll\""},
        {bell + R"({"onRung": [{"call": "SetActive"}]}}})", ".onRung[0]", "needs a bool"},
    };
    for (const auto& [object, place, problem] : cases) {
        WriteScene("First", object);
        // Place and problem must stand in the same message. The game has to survive each throw,
        // since the next row opens its scene in the same one.
        EXPECT_THAT([&] { game->OpenScene("First"); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(place), HasSubstr(problem))))
            << object;
    }
}

TEST_F(ContentTest, AHeldLoadWaitsAndASwitchKeepsOnlyWhatWasKept) {
    WriteScene(
        "First",
        R"({"name": "Kept", "components": {"Bell": {"paint": {}}}}, {"name": "Gone", "components": {"Bell": {"paint": {}}}})");
    WriteScene("Second [Town]", R"({"template": "parts/town"})");
    game->OpenScene("First");
    const Ref<Bell> kept = game->Find<Bell>("Kept"), gone = game->Find<Bell>("Gone");
    // Only Gone's bell uses this paint, so nothing that is kept holds on to it.
    const Ref<Paint> unusedPaint = gone->paint;
    kept->Object().KeepAcrossScenes();

    const Ref<SceneLoad> load = Scenes::LoadInBackground(1);
    // Must come before any frame runs, or the load could finish and switch scenes by itself.
    load->AllowActivation(false);
    game->RunFrames(30);
    EXPECT_EQ(load->Progress(), SceneLoad::kReady);
    EXPECT_TRUE(gone);

    load->AllowActivation(true);
    game->RunFrames();
    EXPECT_EQ(Scenes::ActiveIndex(), 1);
    // The switch ends the old object, the paint that only it used and the finished load, and the
    // references to all three turn false.
    EXPECT_FALSE(gone || unusedPaint || load);
    EXPECT_TRUE(kept->paint);
    // One call for First and one for the scene it was carried into.
    EXPECT_EQ(kept->scenesSeen, 2);

    // A load that fails during play is logged and not thrown, and the current scene stays active.
    Scenes::Load("Missing");
    game->RunFrames();
    EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("Missing.json")));
    EXPECT_EQ(Scenes::ActiveName(), "Second [Town]");
}

TEST(SaveJsonTest, RecordsKeepTheirOrderAndLoadWhatTheyHave) {
    EXPECT_EQ(ToSaveJson(Bell::Swing{0.1f, Bell::Tone::High}).DumpPretty(),
              "{\n    \"angle\": 0.1,\n    \"tone\": 4\n}");
    Bell::Swing swing;
    // Unlike content, a save may hold unknown keys and lack known ones: "extra" is skipped and
    // `angle` stays at 10.
    FromSaveJson(Json::Parse(R"({"tone": 4, "extra": []})"), swing);
    EXPECT_EQ(swing.tone, Bell::Tone::High);
    EXPECT_EQ(swing.angle, 10);
    // Nesting this deep must end in an error before a recursive parser could use up the stack.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[')), ContentError);
}

}  // namespace
