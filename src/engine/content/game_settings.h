/*
 * Holds the settings that the whole game shares: scenes, layers and input bindings. They start out
 * empty until `Load` fills them.
 */
#pragma once
#include "engine/content/type.h"
#include "engine/input/input_source.h"
#include "engine/scene/system.h"

namespace engine {

struct InputAxis {
    enum class Source { Keys, PointerX, PointerY, Wheel };

    static void Describe(Type<InputAxis>& type);

    // The default lets an axis in the file list its keys without naming a source.
    Source source = Source::Keys;
    std::vector<Key> negative;
    std::vector<Key> positive;
    float scale = 1;  ///< For each key, reference pixel or notch.
};

/// `game.json`.
struct GameSettings : System {
    // `std::less<>` allows lookups by `std::string_view` without building a string.
    template <class T>
    using Named = std::map<std::string, T, std::less<>>;

    static void Describe(Type<GameSettings>& type);
    static const GameSettings& Current() { return Use<GameSettings>(); }

    /// Throws `ContentError`.
    void Load();

    std::vector<std::string> scenes;  ///< The build order.
    Named<int> layers;
    Named<InputAxis> axes;
    Named<std::vector<Key>> buttons;
};

}  // namespace engine
