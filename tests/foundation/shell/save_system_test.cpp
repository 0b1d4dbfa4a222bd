/*
 * Checks that saved values survive a restart, and what remains of them when the disk fails, a file
 * is damaged or a key is awkward. A test saves through SaveSystem, then restarts the game to drop
 * what the run holds in memory, so that the next Load shows what reached the disk. WatchedFiles
 * calls a hook at the steps of its file work, and a hook that throws stands for a failing disk.
 * Errors and warnings are counted as well: damage is set aside with a warning, while a failed read
 * or write is reported as an error.
 */
#include "foundation/shell/save_system.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/platform/file_system.h"
#include "foundation/shell/level_management.h"
#include "foundation/shell/save_action.h"
#include "support/test_game.h"
#include "support/watched_files.h"

using engine::DiskFileSystem;
using Saves::SaveSystem;
using Record = LevelManagement::LevelIndexesData;

namespace {

// Reads straight from the disk, past SaveSystem and past any hook in WatchedFiles, so it shows the
// file as it is even while reads are made to fail.
std::optional<std::string> TextOf(const std::string& path) { return DiskFileSystem().Read(path); }

TEST(SaveSystem, KeepsOneReadableFileForEachKey) {
    TestGame game;
    // Neither loading nor clearing a key that was never saved may create a file.
    EXPECT_EQ(SaveSystem::Load("@economics", 7), 7);
    SaveSystem::Clear("@economics");
    EXPECT_TRUE(std::filesystem::is_empty(game.DataFolder()));

    SaveSystem::Save(1, "@economics");
    SaveSystem::Save(250, "@economics");
    SaveSystem::SaveArray<std::string>({"a", "b"}, "names");
    SaveSystem::Save(engine::LogType::Warning, "kind");
    // Without the restart the loads below could be answered from memory.
    game.Restart();
    EXPECT_EQ(TextOf(game.DataFolder() + "/@economics.json"), "{\n    \"Value\": 250\n}");
    EXPECT_THAT(SaveSystem::LoadArray<std::string>("names", {}), testing::ElementsAre("a", "b"));
    // An enumerator is stored as its number, so it can be read as an int; likewise the whole
    // number 250 can be read as a float.
    EXPECT_EQ(SaveSystem::Load("kind", 0), 2);
    EXPECT_EQ(SaveSystem::Load("@economics", 0.0f), 250);

    SaveSystem::Clear("@economics");
    EXPECT_EQ(SaveSystem::Load("@economics", 7), 7);
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // A directory is listed in no particular order, so the names are sorted to be comparable.
    // Leftover temporary files show up here too.
    std::ranges::sort(names);
    return names;
}

// The Nth file operation fails, for every N: the old file stays whole and alone, the new value lasts for the
// run, and the next save that goes through writes it as well as its own.
TEST(SaveSystem, ASaveThatFailsAtAnyStepLastsForTheRunAndIsWrittenByTheNextSave) {
    // Shared with the platform, so that the test can change the hook while the game runs, and
    // across restarts.
    const auto files = std::make_shared<WatchedFiles>();
    TestGame game({.platform = [&](engine::Platform& platform) { platform.Provide<engine::FileSystem>(files); }});
    const Record before{1, 1, 0, 1}, after{2, 2, 0, 3};
    // Puts `before` on disk, lets step number `operation` of the next save fail, and tells whether
    // an error was reported. Taking the errors also empties the list for the next round.
    const auto failSave = [&](int operation) {
        SaveSystem::Save(before, "@level");
        SaveSystem::Save(false, "@vibration_enabled");
        // With `operation` at 2 the steps see 2, 1 and 0, and the third throws. The count then
        // goes below zero, so only one step fails and any cleaning up after it goes through.
        files->onStep = [stepsLeft = operation]() mutable {
            if (stepsLeft-- == 0) throw engine::FileError("no space left");
        };
        SaveSystem::Save(after, "@level");
        // Disarmed before the checks, so that they can't set off the fault.
        files->onStep = [] {};
        EXPECT_EQ(FilesIn(game.DataFolder()), (std::vector<std::string>{"@level.json", "@vibration_enabled.json"}));
        EXPECT_EQ(SaveSystem::Load("@level", Record()), after);
        return !game.TakeErrors().empty();
    };

    int failures = 0;
    // Goes on until a save has fewer steps than the number asked to fail. Steps 0 to 5 fail and
    // number 6 is never reached, which is why the count ends at 6.
    for (;; ++failures) {
        const bool failed = failSave(failures);
        game.Restart();
        // The restart has dropped the value held in memory, so a failed save must show the old
        // one, whole.
        ASSERT_EQ(SaveSystem::Load("@level", Record()), failed ? before : after) << "operation " << failures;

        // Fails the same step again, but now another key is saved before the restart, and that
        // save must bring "@level" to disk too.
        failSave(failures);
        SaveSystem::Save(true, "@vibration_enabled");
        game.Restart();
        EXPECT_EQ(SaveSystem::Load("@level", Record()), after) << "operation " << failures;
        EXPECT_TRUE(SaveSystem::Load("@vibration_enabled", false));
        if (!failed) break;
    }
    EXPECT_EQ(failures, 6);

    // Now each step fails, so clearing and saving report one error apiece.
    files->onStep = [] { throw engine::FileError("read-only"); };
    SaveSystem::Clear("@vibration_enabled");
    SaveSystem::Save(5, "@economics");
    files->onStep = [] {};
    EXPECT_EQ(game.TakeErrors().size(), 2u);
    EXPECT_THAT(game.Warnings(), testing::IsEmpty()) << "one message for each failure";
    // A clearing that failed is made up for like a failed save: "@vibration_enabled" was true on
    // disk and must be gone after this one.
    SaveSystem::Save(before, "@level");
    game.Restart();
    EXPECT_FALSE(SaveSystem::Load("@vibration_enabled", false));
    EXPECT_THAT(game.Warnings(), testing::IsEmpty());
}

TEST(SaveSystem, AnUnusableFileGivesTheDefaultAndIsSetAside) {
    TestGame game;
    const Record fallback{9, 9, 9, 9};
    const std::string path = SaveSystem::CreatePath("@level");
    // In turn: nothing at all, text cut short, a root that is no object, a value that is no
    // record, a field of the wrong type, and a number too large for its field. One bad field
    // spoils the whole record, so even a readable `current` of 3 is not used.
    for (const std::string text : {"", "{\"Value\": {\"current\": 3", "[1]", "{\"Value\": 4}",
                                   R"({"Value": {"current": 3, "constant": "x"}})", R"({"Value": {"loop": 1e40}})"}) {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before Load runs.
        std::ofstream(path) << text;
        game.Warnings().clear();
        EXPECT_EQ(SaveSystem::Load("@level", fallback), fallback) << text;
        EXPECT_EQ(game.Warnings().size(), 1u) << text;
        // Each round finds its own text here, so a newer damaged file replaces the one set aside
        // before it.
        EXPECT_EQ(TextOf(path + ".corrupt"), text);
    }

    // Missing fields are no damage: they come from the fallback, and unknown names are passed
    // over.
    std::ofstream(path) << R"({"Value": {"constant": 4, "extra": true}, "Version": 2})";
    EXPECT_EQ(SaveSystem::Load("@level", fallback), (Record{9, 4, 9, 9}));

    // Numbers that match no enumerator of LogType are refused, with one warning, in favour of the
    // fallback.
    for (const int number : {-1, 5, 9}) {
        SaveSystem::Save(number, "kind");
        game.Warnings().clear();
        EXPECT_EQ(SaveSystem::Load("kind", engine::LogType::Log), engine::LogType::Log) << number;
        EXPECT_EQ(game.Warnings().size(), 1u) << number;
    }
    SaveSystem::Save(engine::LogType::Exception, "kind");
    EXPECT_EQ(SaveSystem::Load("kind", engine::LogType::Log), engine::LogType::Exception);
}

// Names the step, the file and the system's reason for `code` in its message.
engine::FileError FaultOf(std::string_view step, const std::string& path, int code) {
    return engine::FileError(fmt::format("can't {} {}: {}", step, path, std::strerror(code)));
}

// A file that is there but can't be read just now is no damage: it is neither set aside nor written over with a
// value built on the default, and once it can be read again its value is back.
TEST(SaveSystem, AFileThatCantBeReadNowKeepsItsValue) {
    const auto files = std::make_shared<WatchedFiles>();
    TestGame game({.platform = [&](engine::Platform& platform) { platform.Provide<engine::FileSystem>(files); }});
    const std::string path = SaveSystem::CreatePath("@economics");
    int faultsLeft = 0, code = 0;
    std::string_view faultyStep;
    files->onRead = [&](std::string_view step, const std::string& file) {
        // The count is tested last, so only a read of this file at the chosen step uses up a
        // fault.
        if (step == faultyStep && file == path && faultsLeft-- > 0) throw FaultOf(step, file, code);
    };

    struct Fault {
        std::string_view step;
        int code;
    };
    for (const Fault fault : {Fault{"examine", EACCES}, {"open", EACCES}, {"open", EMFILE}, {"read", EIO}}) {
        SCOPED_TRACE(fmt::format("{}: {}", fault.step, std::strerror(fault.code)));
        faultyStep = fault.step;
        code = fault.code;
        SaveSystem::Save(250, "@economics");
        game.Restart();
        // A single fault is absorbed by the second attempt and leaves no error.
        faultsLeft = 1;
        EXPECT_EQ(SaveSystem::Load("@economics", 0), 250) << "tried again at once";
        EXPECT_THAT(game.Errors(), testing::IsEmpty());

        // More faults than the attempts of one round use up, so the file stays unreadable until
        // the count is reset.
        faultsLeft = 1000;
        EXPECT_EQ(SaveSystem::Load("@economics", 0), 0);
        EXPECT_EQ(game.TakeErrors().size(), 1u);
        // The 40 is kept for the run only, as the file may hold something newer than the default
        // it was built on. The other key is still written, and the two saves report one error
        // between them.
        SaveSystem::Save(40, "@economics");
        SaveSystem::Save(true, "@vibration_enabled");
        EXPECT_EQ(SaveSystem::Load("@economics", 0), 40) << "the run goes on with what it saved";
        EXPECT_EQ(game.TakeErrors().size(), 1u);
        EXPECT_EQ(TextOf(path), "{\n    \"Value\": 250\n}");
        EXPECT_EQ(FilesIn(game.DataFolder()), (std::vector<std::string>{"@economics.json", "@vibration_enabled.json"}));

        faultsLeft = 0;
        // Once readable, the file wins over the 40 held in memory, and saving works again.
        EXPECT_EQ(SaveSystem::Load("@economics", 0), 250);
        SaveSystem::Save(300, "@economics");
        game.Restart();
        EXPECT_EQ(SaveSystem::Load("@economics", 0), 300);
    }

    // Clearing builds on no value, so it goes through, and so do the saves after it.
    faultsLeft = 1000;
    // The last fault of the loop, a failing read, is still the chosen one.
    EXPECT_EQ(SaveSystem::Load("@economics", 0), 0);
    EXPECT_EQ(game.TakeErrors().size(), 1u);
    SaveSystem::Clear("@economics");
    SaveSystem::Save(60, "@economics");
    EXPECT_EQ(TextOf(path), "{\n    \"Value\": 60\n}");
    EXPECT_THAT(game.Warnings(), testing::IsEmpty());
}

// However it got that long, it would take many times its length in memory to parse.
TEST(SaveSystem, AFileLongerThanAnySaveIsSetAsideUnread) {
    const auto files = std::make_shared<WatchedFiles>();
    TestGame game({.platform = [&](engine::Platform& platform) { platform.Provide<engine::FileSystem>(files); }});
    const std::string path = SaveSystem::CreatePath("@economics");
    int opened = 0;
    // Counts opened files, to show that the length is judged before any of the content is read.
    files->onRead = [&](std::string_view step, const std::string&) { opened += step == "open"; };

    constexpr size_t kLongest = 1 << 20;
    const std::string head = "{\"Value\": 250", tail = "}";
    for (const size_t length : {kLongest, kLongest + 1}) {
        const bool fits = length <= kLongest;
        // Spaces before the closing brace fill the file to the exact length and keep it valid, so
        // only its length can be the reason to refuse it. For 1'048'576 characters that is
        // 1'048'562 spaces between the 13 of the head and the 1 of the tail.
        std::ofstream(path) << head << std::string(length - head.size() - tail.size(), ' ') << tail;
        opened = 0;
        game.Warnings().clear();
        EXPECT_EQ(SaveSystem::Load("@economics", 0), fits ? 250 : 0) << length;
        EXPECT_EQ(opened, fits ? 1 : 0) << length;
        EXPECT_EQ(game.Warnings().size(), fits ? 0u : 1u) << length;
        EXPECT_EQ(std::filesystem::exists(path + ".corrupt"), !fits) << length;
    }
}

enum class Senses { None = 0, Sight = 1, Hearing = 2, Touch = 4 };
// Sight | Touch is 5, which is no enumerator by itself.
constexpr Senses operator|(Senses a, Senses b) { return Senses(static_cast<int>(a) | static_cast<int>(b)); }

// A set of flags is saved as the union of its members; only a bit that none of them has is damage.
TEST(SaveSystem, ASetOfFlagsLoadsAsItWasSaved) {
    TestGame game;
    SaveSystem::Save(Senses::Sight | Senses::Touch, "senses");
    game.Restart();
    EXPECT_EQ(SaveSystem::Load("senses", Senses::None), Senses::Sight | Senses::Touch);
    EXPECT_THAT(game.Warnings(), testing::IsEmpty());

    // 9 holds the known bit 1 and the unknown bit 8. The known part is not rescued: the whole
    // value gives way to the fallback.
    SaveSystem::Save(8 | 1, "senses");
    EXPECT_EQ(SaveSystem::Load("senses", Senses::Hearing), Senses::Hearing);
    EXPECT_EQ(game.Warnings().size(), 1u);
}

TEST(SaveSystem, NoKeyLeavesTheDataFolderOrSharesAFile) {
    TestGame game;
    // "..%2Fescape" is what percent-encoding makes of "../escape", so the two must not end up in
    // one file. The length given with "a\0b" keeps the null character and what follows, without
    // which the key would equal "a".
    const std::vector<std::string> keys = {"../escape", "..%2Fescape",          "/tmp/x", "a\\b", "..",
                                           "",          std::string("a\0b", 3), "a"};
    for (const std::string& key : keys) SaveSystem::Save(static_cast<int>(key.size()), key);
    for (const std::string& key : keys) EXPECT_EQ(SaveSystem::Load(key, -1), static_cast<int>(key.size())) << key;
    // Counting the files catches a shared one even where two keys have the same length and so the
    // same value, such as "a\b" and "a\0b".
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(game.DataFolder())), std::ssize(keys));
}

TEST(SaveAction, RemembersAcrossARestart) {
    TestGame game;
    for (const bool firstRun : {true, false}) {
        game.Add(R"({"components": {"SaveAction": {"_id": "tutorial"}}})");
        SaveAction& action = *game.Find<SaveAction>();
        // Made anew in each run, as they count the events of that run's component.
        const EventCounter done(action.onActionDone), otherwise(action.onElse);
        action.DoElse();
        action.Check();
        action.Check();
        action.DoAction();
        // The same four calls raise onElse twice and onActionDone once in the first run. After the
        // restart the saved mark turns that into no onElse and two onActionDone.
        EXPECT_EQ(otherwise.Count(), firstRun ? 2 : 0);
        EXPECT_EQ(done.Count(), firstRun ? 1 : 2);
        game.Restart();
    }
}

}  // namespace
