/*
 * Reads layers from content, by name or number, into layer numbers and bit masks.
 */
#include "engine/scene/layers.h"

#include "engine/content/game_settings.h"

namespace engine {

int LayerNamed(std::string_view name) {
    const auto& layers = GameSettings::Current().layers;
    const auto found = layers.find(name);
    return found == layers.end() ? -1 : found->second;
}

int ReadLayer(const Reader& reader) {
    const int layer = reader.Value().IsText() ? LayerNamed(reader.Value().Text()) : reader.As<int>();
    // An unknown name arrives as -1, so this catches it too, before `Of` shifts by it.
    if (layer < 0 || layer >= kLayerCount) reader.Fail("unknown layer " + reader.Value().Dump());
    return layer;
}

void LayerMask::Read(const Reader& reader) {
    if (reader.Value().Text() == "all") {
        *this = All();
    } else if (reader.Has("except") && reader.Value().Keys().size() == 1) {
        *this = ~reader.Member("except").As<LayerMask>();
    } else {
        // A list replaces what the mask held: [0, 5] gives 1 | 32 = 33.
        bits = 0;
        for (const Reader& item : reader.Items()) *this = *this | Of(ReadLayer(item));
    }
}

}  // namespace engine
