#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/color.h"

/// How the trace of the enemies' state machines looks, and which of its topics are left out.
class DebugSettings : public engine::Asset {
public:
    struct IgnoreLayer {
        static void Describe(engine::Type<IgnoreLayer>& type);

        std::string id;
        bool enabled = true;
    };

    static void Describe(engine::Type<DebugSettings>& type);

    /// The shipped game never traces, whatever an asset says.
    bool IsDebug() const { return kTracingBuild && _isDebug; }
    bool HasIgnoreId(std::string_view id) const;
    /// Whether the topic is listed and switched off.
    bool ContainsIgnore(std::string_view id) const;
    void AddIgnore(std::string_view id);

    engine::Color HeaderColor = engine::Color::Red();
    engine::Color MessageColor = engine::Color::White();
    std::vector<engine::Color> Levels;
    std::vector<IgnoreLayer> Ignores;

private:
    static constexpr bool kTracingBuild = false;

    bool _isDebug = false;
};

namespace Game {

/// The trace of the enemies' state machines.
class Debugger {
public:
    /// A line comes in pieces, so that one that is discarded costs nothing.
    using Message = std::initializer_list<std::string_view>;

    static inline engine::Ref<DebugSettings> debugSettings;

    static void Header(std::string_view header, Message message, std::string_view ignoreId = {});
    static void Level(int level, Message message, std::string_view ignoreId);
};

}  // namespace Game
