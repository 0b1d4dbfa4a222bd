#pragma once
#include <map>

#include "engine/render/gl.h"

namespace engine {

enum class ShaderKind { Surface, Textured, Water, Depth, Sky, StarrySky, Quads };

/// The most point lights that reach one draw call. Programs are built for each number of them: a light
/// without colour would cost every pixel as much as one with.
constexpr int kMaxPointLights = 4;
constexpr int kMainTextureUnit = 0;
constexpr int kShadowTextureUnit = 1;

/// A program has only the features that its draw call needs: a software renderer pays for every
/// branch, taken or not.
struct ShaderVariant {
    ShaderKind kind;
    bool skinned = false;
    bool shadowed = false;
    int pointLights = 0;
    bool lightsEachPixel = false;  ///< Otherwise point lights are worked out for each vertex.

    auto operator<=>(const ShaderVariant&) const = default;
};

/// The scene's programs, each built when it is first needed.
///
/// Lighting is done on the colours as they are shown, and for each vertex wherever it can be: faces
/// are flat, and pixels are what a weak processor pays for.
class ShaderLibrary {
public:
    /// Makes it the program in use.
    gl::Program& Use(ShaderVariant variant);
    /// Builds those that a fight is going to ask for.
    void WarmUp();

private:
    std::map<ShaderVariant, gl::Program> _programs;
};

}  // namespace engine
