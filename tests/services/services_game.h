#pragma once
#include <fstream>

#include "engine/platform/analytics.h"
#include "engine/ui/interface.h"
#include "foundation/shell/level_management.h"
#include "foundation/shell/save_system.h"
#include "support/test_game.h"

/// A game with the outside services, whose analytics events are read back from their file.
class ServicesGame : public TestGame {
public:
    using TestGame::TestGame;

    /// As a level scene has them, on that running level.
    void AddServices(int runningLevel) {
        Saves::SaveSystem::Save(LevelManagement::LevelIndexesData{.current = runningLevel, .constant = runningLevel},
                                LevelManagement::levelSaveKey);
        Add(R"([{"template": "shell/level_order"}, {"template": "services/level"}])");
    }

    void Write(const std::string& file, std::string_view text) const {
        std::ofstream(DataFolder() + "/" + file) << text;
    }

    /// The lines written so far.
    std::vector<std::string> EventLines() const {
        engine::Analytics::Current().Flush();
        std::vector<std::string> lines;
        std::ifstream file(DataFolder() + "/analytics.jsonl");
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    /// Those since the last call, each as its name and its values.
    std::vector<std::string> TakeEvents() {
        const std::vector<std::string> lines = EventLines();
        std::vector<std::string> events;
        for (; _taken < lines.size(); ++_taken) {
            const engine::Json event = engine::Json::Parse(lines[_taken]);
            events.push_back(event.Find("event")->Text());
            for (const engine::Json& value : event.Find("parameters")->Items()) {
                events.back() += " " + (value.IsText() ? value.Text() : value.Dump());
            }
        }
        return events;
    }

    /// Waits until the object can be tapped, and taps it.
    void TapOn(std::string_view path) {
        const auto point = [&] { return engine::Interface::TapPoint(Object(path)); };
        ASSERT_TRUE(RunUntil([&] { return point().has_value(); }, 10)) << path;
        Tap(*point());
    }

private:
    size_t _taken = 0;
};
