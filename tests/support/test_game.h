#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "harness/virtual_game.h"

/// A running game for one test, which fails if an error is logged that it doesn't take.
class TestGame : public VirtualGame {
public:
    explicit TestGame(Options options = {});
    ~TestGame() override;

    /// Adds objects to the scene and wakes them: one object or a list, written as in a scene file.
    void Add(std::string_view json);

    /// The errors logged so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors() { return std::exchange(Errors(), {}); }

    /// By a path from the top of the scene, such as "Enemy/Head" or "**/Head". Throws when missing.
    static engine::SceneObject& Object(std::string_view path);

    /// The first component of a type in the scene, or in and below an object; active or not.
    template <class T>
    static engine::Ref<T> Find() {
        return engine::FindInScene<T>(engine::Inactive::Include);
    }
    template <class T>
    static engine::Ref<T> Find(std::string_view path) {
        return Object(path).GetInChildren<T>(engine::Inactive::Include);
    }
};

/// Counts how often an event is raised.
class EventCounter : public engine::Tracked {
public:
    template <class... Args>
    explicit EventCounter(engine::Event<Args...>& event) {
        event.Add(this, [this] { ++_count; });
    }
    int Count() const { return _count; }

private:
    int _count = 0;
};

MATCHER_P2(IsNear, expected, tolerance, "") { return Distance(arg, expected) <= tolerance; }

namespace engine {
void PrintTo(Vec2 v, std::ostream* out);
void PrintTo(Vec3 v, std::ostream* out);
}  // namespace engine
