#pragma once
#include <optional>

#include "engine/render/gl.h"

namespace engine {

enum class ShaderKind { Surface, Textured, Water, Depth, Sky, StarrySky, Quads };

/// The most point lights that reach one draw call.
constexpr size_t kMaxPointLights = 6;
constexpr int kMainTextureUnit = 0;
constexpr int kShadowTextureUnit = 1;

/// The scene's programs, each built when it is first needed.
///
/// Lighting is done on the colours as they are shown, and for each vertex wherever it can be: faces
/// are flat, and pixels are what a weak processor pays for.
class ShaderLibrary {
public:
    /// Makes it the program in use.
    gl::Program& Use(ShaderKind kind, bool skinned = false);
    void BuildAll();

private:
    static constexpr size_t kKindCount = static_cast<size_t>(ShaderKind::Quads) + 1;

    std::array<std::array<std::optional<gl::Program>, 2>, kKindCount> _programs;
};

}  // namespace engine
