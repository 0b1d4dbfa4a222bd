#pragma once
#include <map>

#include "engine/content/asset.h"
#include "engine/render/sprite.h"

namespace engine {

/// How a mesh is shaded. It is shared: a change shows on everything that uses it.
/// `Assets::Copy` makes one of its own.
class Material : public Asset {
public:
    enum class Shader { Lit, Unlit, Water, Sky };
    enum class Blend { Opaque, Alpha, Additive };

    /// The float that, when not 0, is the material's own vertical field of view, in front of the world.
    static constexpr std::string_view kFieldOfView = "_FOV";

    static void Describe(Type<Material>& type);

    /// What draws a mesh whose renderer has no material: plain, lit vertex colours.
    static const Material& Default();

    /// The asset's name, unless it has been given another.
    std::string Name() const;
    void SetName(std::string name) { _name = std::move(name); }

    Shader GetShader() const { return _shader; }
    Blend GetBlend() const { return _blend; }
    bool UsesVertexColors() const { return _vertexColors; }
    Color MainColor() const { return _color; }
    void SetMainColor(Color color) { _color = color; }
    Ref<Texture> MainTexture() const { return _mainTexture; }
    void SetMainTexture(Ref<Texture> texture) { _mainTexture = texture; }
    /// Repeats of the texture in a metre.
    float Tiling() const { return _tiling; }

    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name, Color fallback = Color::Black()) const;
    void SetColor(std::string_view name, Color value);

    bool HasKeyword(std::string_view keyword) const;
    void EnableKeyword(std::string_view keyword);

private:
    std::string _name;
    Shader _shader = Shader::Lit;
    Blend _blend = Blend::Opaque;
    Color _color;
    bool _vertexColors = true;
    Ref<Texture> _mainTexture;
    float _tiling = 1;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Color, std::less<>> _colors;
    std::vector<std::string> _keywords;
};

}  // namespace engine
