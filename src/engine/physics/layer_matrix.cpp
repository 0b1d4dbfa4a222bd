/*
 * Builds a symmetric table of which layers meet, from entries that need to name only one side of a
 * pair.
 */
#include "engine/physics/layer_matrix.h"

namespace engine {
namespace {
constexpr std::string_view kAssetPath = "physics";
}

void LayerMatrix::Describe(Type<LayerMatrix>& type) { type.Field<&LayerMatrix::_meets>("meets"); }

void LayerMatrix::OnEdited() {
    for (const auto& entry : _meets) {
        if (LayerNamed(entry.first) < 0) throw ContentError("unknown layer " + entry.first);
    }
}

LayerMatrix::Rows LayerMatrix::Load() {
    Rows rows;
    rows.fill(LayerMask::All());
    if (!Assets::Exists(kAssetPath)) return rows;
    for (const auto& [name, others] : Assets::Load<LayerMatrix>(kAssetPath)->_meets) {
        const int layer = LayerNamed(name);
        rows[layer] = rows[layer] & others;
        // If the entry of layer 3 leaves out 5, row 3 has lost 5 above and row 5 loses 3 here, so
        // asking either row gives the same answer.
        for (int other = 0; other < kLayerCount; ++other) {
            if (!others.Contains(other)) rows[other] = rows[other] & ~LayerMask::Of(layer);
        }
    }
    return rows;
}

}  // namespace engine
