#pragma once
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParameter {
    std::string key;
    std::variant<int, bool, std::string> value;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// Where events about play are sent. A failure is never reported back.
class Analytics {
public:
    /// The built-in one writes `analytics.jsonl` in the data folder, or posts to the set address.
    static Analytics& Current();

    virtual ~Analytics() = default;

    /// Adds an event to the buffer.
    virtual void Report(const std::string& name, const AnalyticsParameters& parameters) = 0;
    /// Sends what is in the buffer.
    virtual void Flush() = 0;
};

}  // namespace engine
