#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/analytics.h"
#include "foundation/framework/singleton.h"

/// Builds the game's analytics events and hands them to the analytics service.
class CustomEvents {
public:
    struct KeyValue {
        static void Describe(engine::Type<KeyValue>& type);

        std::string key;
        std::string value;
    };

    enum class NavigationType { menu, game, shop };

    static void SendLevelEvent(int level);
    static void SendLevelStart(int level, int levelCount, int loopCount, bool isBonus);
    static void SendLevelEnd(int level, int levelCount, int loopCount, const std::string& result, bool isBonus,
                             int time);
    static void SendNavigation(NavigationType navigationType);
    static void SendUpgrade(const std::string& itemId, int level);
    static void SendBuyItem(const std::string& itemId, int level);
    static void SendEquipItem(const std::string& itemId, int level);
    static void SendUseBooster(const std::string& boosterId, int level);
    static void SendNamePlacement(const std::string& name, const std::string& placement);
    /// A repeated key is an error, and keeps its first value.
    static void SendNamePlacementParams(const std::string& name, const std::vector<KeyValue>& parameter);

    /// Sends what the service has buffered, then reports the event.
    static void SendEvent(const std::string& eventName, const engine::AnalyticsParameters& parameters);

private:
    /// Switch it on in a developer's build to see the pairs of an event in the log.
    static constexpr bool _isDebug = false;
};

/// Echoes analytics events to the log. It outlives its scene.
class CustomAnalyticsBehaviour : public SceneSingleton<CustomAnalyticsBehaviour, SecondCopy::DestroysItsObject> {
public:
    static void Describe(engine::Type<CustomAnalyticsBehaviour>& type);

    void Log(std::string_view eventName, const std::vector<std::string>& parameters) const;

private:
    void WakeAsInstance() override { Object().KeepAcrossScenes(); }

    bool _isDebug = false;
};
