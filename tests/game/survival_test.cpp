/*
 * Puts the game through random play, kills, damaged saves, a folder that can't be written and
 * uneven frame times, and expects that levels can still be won. A data folder is handled as a map
 * from file name to text, which tests copy, damage and write back under a restarted game. Play
 * gives each playtest the soak seed and fails the test on a reported failure; WinLevels and
 * LetMonkeyPlay also demand that no error was logged.
 */
#include <filesystem>
#include <fstream>
#include <regex>

#include "foundation/shell/economics.h"
#include "foundation/shell/level_management.h"
#include "playtest/playtest.h"
#include "support/menus_game.h"
#include "support/soak.h"
#include "support/watched_files.h"

namespace {

namespace fs = std::filesystem;
using engine::RandomStream;
using testing::IsEmpty;

/// The files of a data folder, by name.
using Files = std::map<std::string, std::string>;

// Reads with a DiskFileSystem of its own and not the one a test gave the game, so taking a copy
// during a watched write doesn't count as a step itself. A file that can't be read has no text to
// dereference, so the folder must hold readable files only.
Files FilesIn(const std::string& folder) {
    Files files;
    for (const fs::path& path : fs::directory_iterator(folder)) {
        files[path.filename()] = *engine::DiskFileSystem().Read(path);
    }
    return files;
}

// Works on its own copy, so the caller's map keeps its other files.
Files SavesAmong(Files files) {
    std::erase_if(files, [](const auto& file) { return !file.first.ends_with(".json"); });
    return files;
}

// Restarts first and swaps the files afterwards, so that anything written during the restart is
// wiped with the rest. Warnings are cleared last, which leaves only those that the new files
// cause.
void RelaunchOn(TestGame& game, const Files& files) {
    game.Restart();
    // FilesIn has finished listing the folder before the first removal, so nothing is deleted
    // under a running directory iterator.
    for (const auto& [name, text] : FilesIn(game.DataFolder())) fs::remove(game.DataFolder() + "/" + name);
    for (const auto& [name, text] : files) std::ofstream(game.DataFolder() + "/" + name) << text;
    game.Warnings().clear();
}

Playtest::Report Play(TestGame& game, Playtest::Plan plan) {
    // Overrides any seed in the caller's plan.
    plan.seed = Soak::Seed();
    const Playtest::Report report = Playtest(game, plan).Run();
    EXPECT_EQ(report.failure, "");
    return report;
}

void WinLevels(TestGame& game, int levels) {
    Play(game, {.levels = levels});
    EXPECT_THAT(game.TakeErrors(), IsEmpty());
}

void LetMonkeyPlay(TestGame& game, int frames) {
    Play(game, {.policy = Playtest::Policy::Monkey, .frames = frames});
    EXPECT_THAT(game.TakeErrors(), IsEmpty());
}

/// Wins a few levels and then goes on a spending spree, so that every kind of save gets written.
void MakeProgress(TestGame& game) {
    WinLevels(game, 2);
    game.Restart();
    MenusGame::SaveBalance(20'000);
    LetMonkeyPlay(game, Soak::Amount(1500, 20'000));
    game.Restart();
}

struct Stage {
    int level;
    int balance;
};

class SurvivalOfMonkey : public testing::TestWithParam<Stage> {};

TEST_P(SurvivalOfMonkey, BreaksNothingAndTheSaveStillWins) {
    TestGame game({.seed = Soak::Seed(), .framesPerSecond = 30});
    MenusGame::SaveRunningLevel(GetParam().level);
    MenusGame::SaveBalance(GetParam().balance);
    LetMonkeyPlay(game, Soak::Amount(6000, 200'000));
    EXPECT_THAT(game.Warnings(), IsEmpty());

    // The monkey wastes money that a player would have spent on being strong enough for a late level.
    game.Restart();
    // Tops up what the monkey left: with the stage {3, 500} and 120 left over, the level is tried
    // with 620. The first stage adds nothing.
    MenusGame::SaveBalance(MenusGame::Balance() + GetParam().balance);
    WinLevels(game, 1);
}

INSTANTIATE_TEST_SUITE_P(Stages, SurvivalOfMonkey,
                         testing::Values(Stage{1, 0}, Stage{3, 500}, Stage{8, 5000}, Stage{13, 50'000},
                                         Stage{40, 1'000'000}));

// A kill leaves the folder just as it is, and it changes only in the steps of a write: so a copy
// taken at such a step is what the next launch would find.
TEST(SurvivalOfKills, EverySaveParsesAndTheNextLaunchPlays) {
    // Shared, so that the test can still change onStep after the game has been given the file
    // system.
    const auto disk = std::make_shared<WatchedFiles>();
    TestGame game({.seed = Soak::Seed(), .framesPerSecond = 25, .platform = [&](engine::Platform& platform) {
                       platform.Provide<engine::FileSystem>(disk);
                   }});
    std::vector<Files> moments;
    disk->onStep = [&] {
        Files files = FilesIn(game.DataFolder());
        // A step that changed nothing adds no moment, so neighbouring moments always differ.
        if (moments.empty() || files != moments.back()) moments.push_back(std::move(files));
    };
    MakeProgress(game);
    // The relaunches below write through the same disk and would otherwise add moments while these
    // are being used. The list is also destroyed before the game, so the callback must no longer
    // refer to it.
    disk->onStep = [] {};

    // Compares each moment with the one before it, hence the start at 1. A save that was there
    // must still be there in the next moment, so a write may not remove the old file before the
    // new one is in place. Files with other endings are left out, as they may be half written.
    for (size_t i = 1; i < moments.size(); ++i) {
        for (const auto& [name, text] : SavesAmong(moments[i])) ASSERT_NO_THROW(engine::Json::Parse(text)) << name;
        for (const auto& [name, text] : SavesAmong(moments[i - 1])) ASSERT_TRUE(moments[i].contains(name)) << name;
    }
    RandomStream random(Soak::Seed());
    for (int kill = 0; kill < Soak::Amount(6, 200); ++kill) {
        const size_t moment = random.Index(moments.size());
        SCOPED_TRACE(fmt::format("moment {} of {}", moment, moments.size()));
        // The whole folder goes back, files without ".json" included, since a kill would leave
        // those behind too.
        RelaunchOn(game, moments[moment]);
        WinLevels(game, 1);
        EXPECT_THAT(game.Warnings(), IsEmpty());
    }
}

// The function gets the text of a sound save and returns the ruined one. It is a plain function
// pointer, so the lambdas in the table can't capture anything.
struct Damage {
    const char* name;
    std::string (*apply)(const std::string& save);
};

// Replaces numbers that follow white space, together with that space: with "-2147483648", the text
// "level": 12 becomes "level": -2147483648. Digits that follow a letter, quote or bracket stay, so
// names keep theirs.
std::string WithEveryNumber(const std::string& save, const char* number) {
    return std::regex_replace(save, std::regex(R"(\s-?[0-9][-+.e0-9]*)"), fmt::format(" {}", number));
}

// Seeded by the length of the save, so the same save is ruined in the same way in each run. The
// result is ten times as long, and an empty save stays empty.
std::string RandomBytes(const std::string& save) {
    RandomStream random(save.size());
    std::string bytes(save.size() * 10, 0);
    for (char& byte : bytes) byte = static_cast<char>(random.Range(0, 256));
    return bytes;
}

// The names also end up as the names of the test cases, so they must be unique and free of spaces
// and punctuation.
const Damage kDamages[] = {
    {"Empty", [](const std::string&) { return std::string(); }},
    {"CutShort", [](const std::string& save) { return save.substr(0, save.size() / 2); }},
    {"RandomBytes", RandomBytes},
    {"DeeplyNested", [](const std::string&) { return R"({"Value": )" + std::string(1'000'000, '['); }},
    {"WrongType", [](const std::string&) { return std::string(R"({"Value": [{}], "Items": "many"})"); }},
    {"Largest", [](const std::string& save) { return WithEveryNumber(save, "2147483647"); }},
    {"Smallest", [](const std::string& save) { return WithEveryNumber(save, "-2147483648"); }},
    {"Astronomical", [](const std::string& save) { return WithEveryNumber(save, "3e38"); }},
};

class SurvivalOfDamagedSaves : public testing::TestWithParam<Damage> {
protected:
    /// What is saved once the game has come up on `files`.
    Files LaunchOn(const Files& files) {
        RelaunchOn(game, files);
        game.OpenScene("Splash");
        EXPECT_TRUE(game.RunUntil([&] { return game.CanPress("Start/Play"); }));
        return SavesAmong(FilesIn(game.DataFolder()));
    }

    // Relaunches on the same files twice, because the won level may have overwritten the damage
    // before the monkey gets its turn.
    void PlayOn(const Files& files) {
        RelaunchOn(game, files);
        WinLevels(game, 1);
        RelaunchOn(game, files);
        LetMonkeyPlay(game, Soak::Amount(1500, 1500));
    }

    MenusGame game;
};

TEST_P(SurvivalOfDamagedSaves, TheGamePlaysAndKeepsEveryOtherValue) {
    MakeProgress(game);
    // Passes through a launch as well, so that whatever a launch itself writes is already in the
    // baseline and isn't blamed on the damage later.
    const Files sound = LaunchOn(SavesAmong(FilesIn(game.DataFolder())));

    RandomStream random(Soak::Seed());
    Files untried = sound;
    for (int tries = Soak::Amount(6, 1000); tries > 0 && !untried.empty(); --tries) {
        // Taking the entry out of the map keeps a save from being tried twice, and the loop ends
        // early once none is left.
        const auto victim = untried.extract(std::next(untried.begin(), random.Index(untried.size())));
        SCOPED_TRACE(victim.key());
        Files damaged = sound;
        damaged[victim.key()] = GetParam().apply(victim.mapped());
        Files kept = LaunchOn(damaged);
        for (const auto& [name, text] : sound) {
            if (name != victim.key()) {
                // A save that has gone missing reads as an empty text here, so it shows up as a
                // difference too.
                EXPECT_EQ(kept[name], text) << name;
            }
        }
        // Used as a switch: the damaged folder is also played only when the amount comes out above
        // 0.
        if (Soak::Amount(0, 1) > 0) PlayOn(damaged);
    }

    // All saves are damaged at once, so there is nothing left to compare and only the play counts.
    Files ruins = sound;
    for (auto& [name, text] : ruins) text = GetParam().apply(text);
    PlayOn(ruins);
}

INSTANTIATE_TEST_SUITE_P(Damages, SurvivalOfDamagedSaves, testing::ValuesIn(kDamages),
                         [](const auto& test) { return test.param.name; });

TEST(SurvivalOfUnwritableFolder, ErrorsAreLoggedAndProgressLastsForTheRun) {
    const TemporaryFolder folder;
    std::ofstream(folder.Path() + "/file") << "not even root can make a folder in here";
    TestGame game({.dataFolder = folder.Path() + "/file/saves", .framesPerSecond = 30});
    // Calls Play and not WinLevels, which would fail on the very errors that are expected here.
    Play(game, {.levels = 2});
    EXPECT_EQ(LevelManagement::RunningLevel(), 3);
    EXPECT_GT(Economics::Instance()->Currency(), 0);
    game.Restart();
    // Each would also hold for an empty list, so the list has to be checked for errors as well.
    EXPECT_THAT(game.TakeErrors(),
                testing::AllOf(testing::Not(IsEmpty()), testing::Each(testing::StartsWith("Couldn't save"))));
}

class SurvivalOfFrameRates : public testing::TestWithParam<int> {};

TEST_P(SurvivalOfFrameRates, LevelsAreWon) {
    TestGame game({.seed = Soak::Seed(), .framesPerSecond = GetParam()});
    WinLevels(game, Soak::Amount(3, 15));
}

INSTANTIATE_TEST_SUITE_P(Rates, SurvivalOfFrameRates, testing::Values(10, 30, 144));

TEST(SurvivalOfStalls, LevelsAreWon) {
    constexpr float kShareOfFrames = 0.02f;
    TestGame game({.seed = Soak::Seed(), .framesPerSecond = 30});
    RandomStream random(Soak::Seed());
    const auto stallAtTimes = [&] {
        // Value falls below 0.02 in about one frame of fifty, and only then does the clock stall.
        if (random.Value() < kShareOfFrames) game.Clock().Stall(random.Range(1.0f, 8.0f));
    };
    Play(game, {.levels = Soak::Amount(3, 15), .afterFrame = stallAtTimes});
}

}  // namespace
