/*
 * Damages a copy of the shipped content at random and checks that the game either refuses a
 * changed file with an error that names a file, or goes on running with it. PiecesOf cuts a file
 * into replaceable parts, Mutate or Replace writes one change, Use loads and draws the result, and
 * Attempt tells a refusal from a success. The first test makes one change of any kind at a time;
 * the second piles up changed numbers and then plays a level. Both put the original texts back
 * before the next round.
 */
#include <sys/resource.h>

#include <filesystem>
#include <fstream>

#include "app/folders.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/content_files.h"
#include "engine/content/template.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "playtest/playtest.h"
#include "support/soak.h"
#include "support/test_game.h"

namespace {

using namespace engine;

// Written as JSON text: zero, a negative, a tiny fraction, a large count, both ends of a 32-bit
// int, and a value just below the largest float.
constexpr const char* kNumbers[] = {"0", "-1", "1e-30", "1000000", "2147483647", "-2147483648", "3e38"};
constexpr const char* kOtherValues[] = {"null", "true", "[]", "{}", "[[]]", "[null]", R"("")", R"("..")", R"("/")"};

/// A scalar, a key, or a whole list or object.
struct Piece {
    size_t start;
    size_t length;
};

// Lists the parts in the order they end, so inner ones come before what encloses them: {"a": [1,
// 2]} gives "a", 1, 2, [1, 2] and then the whole object, or just 1 and 2 with numbersOnly. The
// brackets must balance, since each closing one takes the last opened from the stack. The callers
// pass original texts for that reason.
std::vector<Piece> PiecesOf(const std::string& text, bool numbersOnly) {
    std::vector<Piece> pieces;
    std::vector<size_t> open;
    // In JSON a string is one piece, found by skipping the letter after each backslash, so digits
    // inside it are not numbers. In other text, such as SVG, quotes mean nothing and the digits
    // within attributes are found.
    const bool isJson = text.starts_with('{');
    for (size_t start = 0, end = 1; start < text.size(); start = end++) {
        const char letter = text[start];
        const bool isNumber = letter == '-' || std::isdigit(static_cast<unsigned char>(letter));
        if (isNumber) {
            // An exponent isn't part of the number: 1e-30 gives the two pieces 1 and -30.
            end = text.find_first_not_of("-.0123456789", start);
        } else if (letter == '"' && isJson) {
            while (text[end++] != '"') end += text[end - 1] == '\\';
        } else if (letter == '[' || letter == '{') {
            open.push_back(start);
            continue;
        } else if (letter == ']' || letter == '}') {
            // Moves start back to the opening bracket, so the piece spans the whole list or
            // object. The end stays behind the closing one, where the loop goes on.
            start = open.back();
            open.pop_back();
        } else {
            continue;
        }
        if (isNumber || !numbersOnly) pieces.push_back({start, end - start});
    }
    return pieces;
}

/// Plays on a copy of the shipped content. Each change is printed, so that a crash or a hang shows its cause.
class SurvivalOfMutatedContent : public testing::Test {
protected:
    // A runaway allocation fails here rather than exhausting the machine that runs the tests.
    static void SetUpTestSuite() {
#ifndef __SANITIZE_ADDRESS__
        // 8 GiB of address space for the whole process. The limit is left out under
        // AddressSanitizer, which reserves far more than that for itself.
        constexpr rlim_t kMostBytes = rlim_t{8} << 30;
        const rlimit limit{kMostBytes, kMostBytes};
        setrlimit(RLIMIT_AS, &limit);
#endif
    }

    static std::string CopyContentTo(const TemporaryFolder& folder) {
        std::filesystem::copy(DefaultContentFolder(), folder.Path(), std::filesystem::copy_options::recursive);
        return folder.Path();
    }

    template <class List>
    auto OneOf(const List& list) {
        // The list must not be empty. The element is returned by value, so it may come from a list
        // that is about to go.
        return list[random.Index(std::size(list))];
    }

    std::string Original(const std::string& file) {
        // The first request must come before the file is changed, or the changed text would be
        // kept as the original. Replace and Restore keep to this by asking here before they write.
        if (!originals.contains(file)) originals[file] = ReadContentFile(file);
        return originals[file];
    }

    // Starts from the original text each time, so a second change to the same file replaces the
    // first instead of adding to it.
    void Replace(const std::string& file, Piece piece, const std::string& replacement) {
        constexpr size_t kShown = 50;
        std::string text = Original(file);
        const size_t before = std::min(piece.start, kShown);
        fmt::print("{}: after {}, {} becomes {}\n", file, Json(text.substr(piece.start - before, before)).Dump(),
                   Json(text.substr(piece.start, std::min(piece.length, kShown))).Dump(),
                   Json(replacement.substr(0, kShown)).Dump());
        // Without the flush, a crash in the code that uses the change could lose the line that
        // explains it.
        std::fflush(stdout);
        std::ofstream(folder.Path() + "/" + file) << text.replace(piece.start, piece.length, replacement);
    }

    void Restore(const std::string& file) { std::ofstream(folder.Path() + "/" + file) << Original(file); }

    void Mutate(const std::string& file) {
        const std::string text = Original(file);
        const std::vector<Piece> pieces = PiecesOf(text, false);
        const Piece piece = OneOf(pieces), other = OneOf(pieces);
        switch (random.Range(0, 8)) {
            case 0:
                // The length runs past the end of the text and replace clips it there, so the file
                // is cut off at the piece.
                return Replace(file, {piece.start, text.size()}, "");
            case 1:
                // The braces make a string of one letter, which may be any byte, even zero.
                return Replace(file, {random.Index(text.size()), 1}, {static_cast<char>(random.Range(0, 256))});
            case 2:
                // Makes the file refer to itself: a piece of "weapons/smg/info.json" becomes
                // "weapons/smg/info".
                return Replace(file, piece, fmt::format("\"{}\"", WithoutEnding(file)));
            case 3:
                return Replace(file, piece, OneOf(kNumbers));
            case 4:
            case 5:
                return Replace(file, piece, OneOf(kOtherValues));
            default:
                // The other piece may enclose this one, which then nests a copy of its own parent,
                // or be the same one, which changes nothing.
                return Replace(file, piece, text.substr(other.start, other.length));
        }
    }

    static std::string WithoutEnding(const std::string& file) { return file.substr(0, file.rfind('.')); }

    /// Whether it went through. If not, the error must say which file is at fault.
    static bool Attempt(const std::function<void()>& load) {
        // Other exceptions, such as a failed allocation, are not caught here and fail the test.
        try {
            load();
            return true;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::ContainsRegex(R"(\.(json|svg):)"));
            return false;
        }
    }

    /// Errors are expected of content that loads and makes no sense, but not running out of memory:
    /// a number that sizes work must be refused when it loads.
    void RunAndDraw(int frames) {
        game.RunFrames(frames);
        game.Window().Draw();
        for (const std::string& error : game.TakeErrors())
            EXPECT_THAT(error, testing::Not(testing::HasSubstr("bad_alloc")));
    }

    void Use(const std::string& file) {
        constexpr std::string_view kScenes = "scenes/";
        game.Restart();
        if (file.starts_with(kScenes)) {
            game.OpenScene(WithoutEnding(file).substr(kScenes.size()));
        } else if (file.find('/') == std::string::npos) {
            // A file outside all folders is tried by opening the first scene.
            game.OpenScene(Scenes::NameAt(0));
        } else {
            Asset& asset = Assets::LoadAny(WithoutEnding(file));
            // Goes beyond loading and asks each kind of asset for its contents. A cast to a kind
            // that doesn't fit gives null.
            if (const auto* tree = dynamic_cast<Template*>(&asset)) tree->Instantiate();
            if (auto* clip = dynamic_cast<AudioClip*>(&asset)) clip->Samples();
            if (const auto* mesh = dynamic_cast<Mesh*>(&asset)) mesh->Data();
            if (const auto* sprite = dynamic_cast<Sprite*>(&asset)) sprite->Rasterize(32, 32);
        }
        RunAndDraw(3);
    }

    // The order of these members matters: the game's initializer copies the content into folder,
    // so folder must exist before it and go after it.
    const TemporaryFolder folder;
    TestGame game{{.contentFolder = CopyContentTo(folder), .framesPerSecond = 20, .windowSize = {54, 96}}};
    const std::vector<std::string> files = ContentFilesIn("");
    std::map<std::string, std::string> originals;
    RandomStream random{Soak::Seed()};
};

TEST_F(SurvivalOfMutatedContent, AFileIsUsedOrRefusedByName) {
    int refused = 0;
    for (int round = 0; round < Soak::Amount(600, 20'000); ++round) {
        const std::string file = OneOf(files);
        Mutate(file);
        refused += !Attempt([&] { Use(file); });
        // The file is put back before the restart, so the restart doesn't meet the change.
        Restore(file);
        game.Restart();
    }
    game.TakeErrors();
    fmt::print("{} were refused\n", refused);
    EXPECT_GT(refused, 0);
}

TEST_F(SurvivalOfMutatedContent, AbsurdNumbersThatLoadCanBePlayed) {
    constexpr int kMutationsAtOnce = 60;
    for (int round = 0; round < Soak::Amount(3, 100); ++round) {
        for (int i = 0; i < kMutationsAtOnce; ++i) {
            const std::string file = OneOf(files);
            const std::vector<Piece> numbers = PiecesOf(Original(file), true);
            if (numbers.empty()) continue;
            Replace(file, OneOf(numbers), OneOf(kNumbers));
            // A change that loads stays in place, so up to 60 files are altered when the level is
            // played. A refused one is undone at once.
            if (Attempt([&] { Use(file); })) continue;
            Restore(file);
            game.Restart();
        }
        game.Restart();
        const std::string scene = Scenes::NameAt(random.Range(1, Scenes::Count()));
        fmt::print("playing {}\n", scene);
        std::fflush(stdout);
        Attempt([&] {
            const auto drawAtTimes = [&] {
                // At 20 frames per second this draws every 2.5 seconds of play. Zero frames means
                // that it draws and checks errors without advancing the game from inside its own
                // frame.
                if (Time::FrameCount() % 50 == 0) RunAndDraw(0);
            };
            Playtest(game, {.firstScene = scene, .afterFrame = drawAtTimes}).Run();
        });
        // Holds each file whose text was ever asked for, and so at least all that were changed.
        for (const auto& [file, text] : originals) Restore(file);
        game.Restart();
        game.TakeErrors();
    }
}

}  // namespace
