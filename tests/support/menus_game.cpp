/*
 * Works a level's menus as a player would: a press waits until its target has a tap point, taps
 * there and lets some game time pass. Menu paths are looked up below `Menus` wherever that is in
 * the scene. Balance and level are written through the save system under the game's own keys, and
 * belong before `EnterEmptyLevel`, which relaunches the game on them.
 */
#include "support/menus_game.h"

#include <fstream>

#include "engine/platform/advert_view.h"
#include "engine/platform/analytics.h"
#include "engine/platform/file_system.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "foundation/shell/economics.h"
#include "foundation/shell/level_management.h"
#include "foundation/shell/save_system.h"
#include "services/ads/rewarded_ad.h"

namespace {

std::string InMenus(std::string_view path) { return fmt::format("**/Menus/{}", path); }

std::optional<engine::Vec2> TapPointOf(const std::string& scenePath) {
    // A missing object counts as one that can't be tapped, so waiting may begin before it exists;
    // `Object` would throw.
    const auto object = engine::FindObject(scenePath);
    return object ? engine::Interface::TapPoint(*object) : std::nullopt;
}

}  // namespace

void MenusGame::EnterEmptyLevel(std::string_view extra) {
    Restart();
    // `extra` is pasted into the list, so it takes one object or several with commas between them.
    // An empty text would leave a trailing comma.
    Add(fmt::format(R"([{{"template": "level/route"}}, {}])", extra));
    RunUntil([] { return Ad::ADS::RewardedAd::Instance()->Available(); });
}

bool MenusGame::CanPress(std::string_view path) const { return TapPointOf(InMenus(path)).has_value(); }
bool MenusGame::IsShown(std::string_view path) const { return engine::Interface::IsVisible(Object(InMenus(path))); }
std::string MenusGame::TextOf(std::string_view path) const { return Find<engine::Text>(InMenus(path))->GetText(); }

void MenusGame::Press(std::string_view path) { TapWhenPossible(InMenus(path)); }

void MenusGame::WatchAdvert() {
    RunUntil([] { return Find<engine::AdvertScreen>()->IsWatched(); });
    TapWhenPossible("Advert/**/Close");
}

void MenusGame::TapWhenPossible(const std::string& scenePath) {
    if (!RunUntil([&] { return TapPointOf(scenePath).has_value(); }))
        throw std::runtime_error("can't tap " + scenePath);
    Tap(*TapPointOf(scenePath));
    RunSeconds(0.3f);
}

void MenusGame::SaveBalance(int amount) { Saves::SaveSystem::Save(amount, Economics::SAVE_ID); }

void MenusGame::SaveRunningLevel(int level) {
    // Only `constant` is set here; `current` keeps its default.
    Saves::SaveSystem::Save(LevelManagement::LevelIndexesData{.constant = level}, LevelManagement::levelSaveKey);
}

int MenusGame::Balance() { return Saves::SaveSystem::Load(Economics::SAVE_ID, 0); }

std::string MenusGame::Saved(const std::string& key) const {
    const auto text = engine::DiskFileSystem().Read(DataFolder() + "/" + key + ".json");
    // Parsing and dumping puts the content on one line however the file is laid out. A missing
    // save gives an empty string.
    return text ? engine::Json::Parse(*text).Dump() : "";
}

std::vector<std::string> MenusGame::ReportedEvents() const {
    // Events still held in memory would be missing from the file without this.
    engine::Analytics::Current().Flush();
    std::vector<std::string> events;
    std::ifstream file(DataFolder() + "/analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
        const engine::Json event = engine::Json::Parse(line);
        const engine::Json& pairs = *event.Find("parameters");
        events.push_back(event.Find("event")->Text());
        for (const std::string& key : pairs.Keys())
            events.back() += fmt::format(" {}={}", key, pairs.Find(key)->Dump());
    }
    return events;
}
