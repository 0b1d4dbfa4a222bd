/*
 * Materials keep their loose shader settings in tables by name. Reading a name that isn't there
 * gives the caller's fallback and adds nothing; writing one adds or replaces it. Keywords are a
 * plain list that is searched from the front.
 */
#include "engine/render/material.h"

namespace engine {
namespace {

template <class Map, class Value>
Value Get(const Map& properties, std::string_view name, Value fallback) {
    // The maps compare with `std::less<>`, so a `string_view` is looked up without making a string
    // of it.
    const auto entry = properties.find(name);
    return entry == properties.end() ? fallback : entry->second;
}

template <class Map, class Value>
void Set(Map& properties, std::string_view name, Value value) {
    if (const auto entry = properties.find(name); entry != properties.end()) {
        entry->second = value;
    } else {
        // Only a new name pays for a string of its own as the key.
        properties.emplace(name, value);
    }
}

}  // namespace

void Material::Describe(Type<Material>& type) {
    type.Field<&Material::_shader>("shader")
        .Field<&Material::_blend>("blend")
        .Field<&Material::_color>("color")
        .Field<&Material::_vertexColors>("vertexColors")
        .Field<&Material::_mainTexture>("mainTexture")
        .Field<&Material::_tiling>("tiling")
        .Field<&Material::_floats>("floats")
        .Field<&Material::_colors>("colors")
        .Field<&Material::_keywords>("keywords");
}

const Material& Material::Default() {
    static const Material* const plain = new Material();  // Never destroyed: it would outlast the table of references.
    return *plain;
}

std::string Material::Name() const { return _name.empty() ? std::string(AssetName()) : _name; }

float Material::GetFloat(std::string_view name, float fallback) const { return Get(_floats, name, fallback); }
void Material::SetFloat(std::string_view name, float value) { Set(_floats, name, value); }
Color Material::GetColor(std::string_view name, Color fallback) const { return Get(_colors, name, fallback); }
void Material::SetColor(std::string_view name, Color value) { Set(_colors, name, value); }

bool Material::HasKeyword(std::string_view keyword) const {
    return std::ranges::find(_keywords, keyword) != _keywords.end();
}

void Material::EnableKeyword(std::string_view keyword) {
    // Enabling a keyword twice leaves one entry, so the list doesn't grow when this is called
    // again and again.
    if (!HasKeyword(keyword)) _keywords.emplace_back(keyword);
}

}  // namespace engine
