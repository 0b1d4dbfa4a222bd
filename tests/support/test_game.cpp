/*
 * Ties the virtual game to GoogleTest: objects come in as JSON, and errors still in the log at
 * destruction fail the test.
 */
#include "support/test_game.h"

#include "engine/core/log.h"

TestGame::TestGame(Options options) : VirtualGame(std::move(options)) { engine::SetLogPrinting(false); }

TestGame::~TestGame() {
    // Comes first, so that errors logged while quitting are reported too.
    Quit();
    constexpr size_t kMostShown = 10;
    Errors().resize(std::min(Errors().size(), kMostShown));
    for (const std::string& error : Errors()) ADD_FAILURE() << "logged error: " << error;
}

void TestGame::Add(std::string_view json) {
    engine::Json objects = engine::Json::Parse(json);
    // A single object is wrapped, so `AddObjects` gets a list either way.
    if (objects.IsObject()) objects = engine::Json::Array().Append(objects);
    engine::Scenes::AddObjects(objects);
}

engine::SceneObject& TestGame::Object(std::string_view path) {
    if (const auto object = engine::FindObject(path)) return *object;
    throw std::runtime_error(fmt::format("no object at '{}'", path));
}

namespace engine {
// GoogleTest finds these by argument-dependent lookup, so they must be in the vectors' namespace.
void PrintTo(Vec2 v, std::ostream* out) { *out << fmt::format("({}, {})", v.x, v.y); }
void PrintTo(Vec3 v, std::ostream* out) { *out << fmt::format("({}, {}, {})", v.x, v.y, v.z); }
}  // namespace engine
