/*
 * Describes the members of `game.json` and loads them into the settings. `Load` parses the file,
 * reads it through these descriptions and only then checks what the types can't express.
 */
#include "engine/content/game_settings.h"

#include "engine/content/content_files.h"
#include "engine/scene/layers.h"

namespace engine {

void InputAxis::Describe(Type<InputAxis>& type) {
    type.Field<&InputAxis::source>("source")
        .Field<&InputAxis::negative>("negative")
        .Field<&InputAxis::positive>("positive")
        .Field<&InputAxis::scale>("scale");
}

void GameSettings::Describe(Type<GameSettings>& type) {
    type.Field<&GameSettings::scenes>("scenes")
        .Field<&GameSettings::layers>("layers")
        .Field<&GameSettings::axes>("axes")
        .Field<&GameSettings::buttons>("buttons");
}

void GameSettings::Load() {
    const Json json = ParseContentFile("game.json");
    const Reader::Context context{.place = "game.json:"};
    const Reader reader(json, context);
    // Members missing from the file keep their values, and map entries are merged into those
    // already there.
    reader.Into(*this);
    if (scenes.empty()) reader.Fail("\"scenes\" must name a scene to start in");
    for (const auto& [name, layer] : layers) {
        // Any `int` passes the read, so the range is checked here: 31 is accepted, 32 and -1 are
        // not.
        if (layer < 0 || layer >= kLayerCount) reader.Fail("layer \"" + name + "\" is not from 0 to 31");
    }
}

}  // namespace engine
