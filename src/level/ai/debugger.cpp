/*
 * Filters debug messages by settings and by an id, then writes them to the log. Both output
 * methods ask `IsShown` first and join the pieces only if the message will appear.
 */
#include "level/ai/debugger.h"

#include <algorithm>

#include "engine/core/log.h"

using namespace engine;

void DebugSettings::IgnoreLayer::Describe(Type<IgnoreLayer>& type) {
    type.Field<&IgnoreLayer::id>("id").Field<&IgnoreLayer::enabled>("enabled");
}

void DebugSettings::Describe(Type<DebugSettings>& type) {
    type.Field<&DebugSettings::_isDebug>("_isDebug")
        .Field<&DebugSettings::HeaderColor>("HeaderColor")
        .Field<&DebugSettings::MessageColor>("MessageColor")
        .Field<&DebugSettings::Levels>("Levels")
        .Field<&DebugSettings::Ignores>("Ignores");
}

// True for a listed id whether its entry is on or off.
bool DebugSettings::HasIgnoreId(std::string_view id) const {
    return std::ranges::find(Ignores, id, &IgnoreLayer::id) != Ignores.end();
}

bool DebugSettings::ContainsIgnore(std::string_view id) const {
    const auto layer = std::ranges::find(Ignores, id, &IgnoreLayer::id);
    // An entry's `enabled` means its messages are shown, so only a listed entry that is off counts
    // as ignored. An id not in the list is shown.
    return layer != Ignores.end() && !layer->enabled;
}

void DebugSettings::AddIgnore(std::string_view id) {
    // Adding an id again keeps the existing entry and its flag.
    if (!HasIgnoreId(id)) Ignores.push_back({.id = std::string(id)});
}

namespace Game {
namespace {

bool IsShown(std::string_view ignoreId) {
    const Ref<DebugSettings>& settings = Debugger::debugSettings;
    // Without settings nothing is logged.
    return settings && settings->IsDebug() && !settings->ContainsIgnore(ignoreId);
}

std::string Joined(Debugger::Message message) {
    std::string line;
    // No separator is put in: "hp " and "5" give "hp 5".
    for (const std::string_view piece : message) line += piece;
    return line;
}

}  // namespace

void Debugger::Header(std::string_view header, Message message, std::string_view ignoreId) {
    if (IsShown(ignoreId)) Log("[{}] {}", header, Joined(message));
}

void Debugger::Level(int level, Message message, std::string_view ignoreId) {
    // One tab per level, so 2 indents by two. The level is used as a string length and must not be
    // negative.
    if (IsShown(ignoreId)) Log("{}{}", std::string(level, '\t'), Joined(message));
}

}  // namespace Game
