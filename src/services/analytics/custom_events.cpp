/*
 * Turns game happenings into named events with keyed parameters and reports them to the analytics
 * service. The Send methods assemble the parameters and end in SendEvent. Except for the one that
 * takes ready-made pairs, they first echo a readable form to the log through the
 * CustomAnalyticsBehaviour singleton. The echo and the reported parameters are built separately,
 * so a new parameter has to be added to both.
 */
#include "services/analytics/custom_events.h"

#include "engine/core/log.h"

namespace {

// Each value is followed by a space, so "3" and "10" are logged as "3 10 " inside the colour tags.
void WriteLine(std::string_view eventName, const std::vector<std::string>& parameters) {
    std::string values;
    for (const std::string& parameter : parameters) values += parameter + ' ';
    engine::Log("> CustomAnalytics <b>{}</b>: <color=#48f>{}</color>", eventName, values);
}

// Formats each pair as (key/value), for instance (level_number/3), and logs them as one line.
void WritePairs(std::string_view eventName, const std::vector<CustomEvents::KeyValue>& pairs) {
    std::vector<std::string> texts;
    texts.reserve(pairs.size());
    for (const auto& [key, value] : pairs) texts.push_back(fmt::format("({}/{})", key, value));
    WriteLine(eventName, texts);
}

// Without an instance nothing is echoed, but the event itself is still sent. The instance then
// decides by its own _isDebug, which is a different flag from the constant in CustomEvents.
void Echo(std::string_view eventName, const std::vector<std::string>& parameters) {
    if (const auto echo = CustomAnalyticsBehaviour::Instance()) echo->Log(eventName, parameters);
}

// Shared by the start and the end of a level, so that both events carry the same four keys.
engine::AnalyticsParameters LevelParameters(int level, int levelCount, int loopCount, bool isBonus) {
    return {{"level_number", level},
            {"level_count", levelCount},
            {"level_loop", loopCount},
            {"level_type", isBonus ? "bonus" : "normal"}};
}

// The values 3, 20 and 1 become level_3, levelCount_20 and loopCount_1. The bonus flag is not
// echoed.
std::vector<std::string> LevelEcho(int level, int levelCount, int loopCount) {
    return {fmt::format("level_{}", level), fmt::format("levelCount_{}", levelCount),
            fmt::format("loopCount_{}", loopCount)};
}

// The common shape of the item events. The caller chooses the key for the id, such as upgrade_id
// or booster_id, while the level always goes under level_number.
void SendAboutItem(const std::string& eventName, const char* idKey, const std::string& id, int level) {
    Echo(eventName, {id, std::to_string(level)});
    CustomEvents::SendEvent(eventName, {{"level_number", level}, {idKey, id}});
}

}  // namespace

void CustomEvents::KeyValue::Describe(engine::Type<KeyValue>& type) {
    type.Field<&KeyValue::key>("key").Field<&KeyValue::value>("value");
}

void CustomEvents::SendLevelEvent(int level) {
    const std::string name = "no_loop_level_started";
    Echo(name, {std::to_string(level)});
    SendEvent(name, {{"level_number", level}});
}

void CustomEvents::SendLevelStart(int level, int levelCount, int loopCount, bool isBonus) {
    const std::string name = "level_start";
    Echo(name, LevelEcho(level, levelCount, loopCount));
    // The flag is a compile-time constant: while it is false this block never runs, but it still
    // has to compile.
    if (_isDebug) {
        WritePairs(name, {{"level_number", std::to_string(level)},
                          {"level_count", std::to_string(levelCount)},
                          {"level_loop", std::to_string(loopCount)}});
    }
    SendEvent(name, LevelParameters(level, levelCount, loopCount, isBonus));
}

void CustomEvents::SendLevelEnd(int level, int levelCount, int loopCount, const std::string& result, bool isBonus,
                                int time) {
    const std::string name = "level_finish";
    std::vector<std::string> echo = LevelEcho(level, levelCount, loopCount);
    echo.insert(echo.end(), {"result_" + result, fmt::format("time_{}", time)});
    Echo(name, echo);

    // The shared level keys come first, then the two that only a finished level has. The time goes
    // out as a number, the result as text.
    engine::AnalyticsParameters parameters = LevelParameters(level, levelCount, loopCount, isBonus);
    parameters.insert(parameters.end(), {{"result", result}, {"time", time}});
    SendEvent(name, parameters);
}

void CustomEvents::SendNavigation(NavigationType navigationType) {
    const std::string name = "ui_navigation";
    // The log shows the enumerator's name, but the service receives its number: menu is 0, game 1
    // and shop 2. Reordering the enumerators would change what the reported numbers mean.
    Echo(name, {fmt::format("passType_{}", engine::EnumName(navigationType))});
    SendEvent(name, {{"to", static_cast<int>(navigationType)}});
}

void CustomEvents::SendUpgrade(const std::string& itemId, int level) {
    SendAboutItem("upgrade", "upgrade_id", itemId, level);
}
void CustomEvents::SendBuyItem(const std::string& itemId, int level) {
    SendAboutItem("buy_item", "item_id", itemId, level);
}
void CustomEvents::SendEquipItem(const std::string& itemId, int level) {
    SendAboutItem("equip_item", "item_id", itemId, level);
}
void CustomEvents::SendUseBooster(const std::string& boosterId, int level) {
    SendAboutItem("get_booster", "booster_id", boosterId, level);
}

void CustomEvents::SendNamePlacement(const std::string& name, const std::string& placement) {
    Echo(name, {placement});
    engine::AnalyticsParameters parameters;
    // An empty placement is left out instead of being sent as an empty value, so the event then
    // has no parameters.
    if (!placement.empty()) parameters.push_back({"placement", placement});
    SendEvent(name, parameters);
}

void CustomEvents::SendNamePlacementParams(const std::string& name, const std::vector<KeyValue>& parameter) {
    if (_isDebug) WritePairs(name, parameter);
    engine::AnalyticsParameters parameters;
    for (const auto& [key, value] : parameter) {
        // Each key is looked up among those already accepted. Of (a, 1), (b, 2), (a, 3) the first
        // two are sent and the third is logged as an error; the event still goes out.
        if (std::ranges::count(parameters, key, &engine::AnalyticsParameter::key) > 0) {
            engine::LogError("analytics event '{}' repeats the key '{}'", name, key);
        } else {
            parameters.push_back({key, value});
        }
    }
    SendEvent(name, parameters);
}

// The Send methods above all end here. A direct call from elsewhere reports the event without an
// echo.
void CustomEvents::SendEvent(const std::string& eventName, const engine::AnalyticsParameters& parameters) {
    engine::Analytics& service = engine::Analytics::Current();
    service.Flush();
    service.Report(eventName, parameters);
}

void CustomAnalyticsBehaviour::Describe(engine::Type<CustomAnalyticsBehaviour>& type) {
    type.Field<&CustomAnalyticsBehaviour::_isDebug>("_isDebug");
}

// This flag is a described field of the component, so it can differ between instances, unlike the
// constant in CustomEvents.
void CustomAnalyticsBehaviour::Log(std::string_view eventName, const std::vector<std::string>& parameters) const {
    if (_isDebug) WriteLine(eventName, parameters);
}
