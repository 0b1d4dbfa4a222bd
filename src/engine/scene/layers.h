#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

class Reader;

constexpr int kLayerCount = 32;
constexpr int kInterfaceLayer = 5;

/// The number of a layer named in `game.json`; -1 when there is none.
int LayerNamed(std::string_view name);
/// A layer given in content, by name or number.
int ReadLayer(const Reader& reader);

/// A set of layers; the default one is empty.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }

    constexpr bool Contains(int layer) const { return (bits >> layer) & 1u; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;

    /// "all", a list of layers, or `{"except": [layers]}`.
    void Read(const Reader& reader);
};

}  // namespace engine
