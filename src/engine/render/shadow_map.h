#pragma once
#include "engine/core/geometry.h"
#include "engine/render/mesh_draw.h"
#include "engine/render/shaders.h"

namespace engine {

/// The scene's depth as the sun sees it, over the stretch in front of the camera.
class ShadowMap {
public:
    static constexpr int kSize = 2048;  ///< Texels.

    ShadowMap();

    /// Covers what is seen up to `distance` from the eye.
    void Aim(const Pose& eye, Quat sunRotation, float distance);
    /// Whatever lies outside casts no shadow on the map.
    const std::array<Plane, 6>& Volume() const { return _volume; }
    /// How deep the volume is along the light, in metres.
    float Reach() const { return _reach; }
    /// The side of a texel, in metres.
    float Texel() const { return _texel; }
    /// Leaves its own framebuffer bound.
    void Draw(std::span<const MeshDraw> casters, ShaderLibrary& shaders);

    /// From the world to the map's coordinates and depth, each 0 to 1.
    Mat4 WorldToMap() const;
    void Bind() const { _depth.Bind(kShadowTextureUnit); }
    /// Once nothing reads it again before it is next drawn.
    void Invalidate() const;

private:
    gl::Texture _depth{kSize, kSize, GL_DEPTH_COMPONENT16};
    gl::Name _framebuffer{glGenFramebuffers, glDeleteFramebuffers};
    Mat4 _viewProjection;
    std::array<Plane, 6> _volume;
    float _reach = 0;
    float _texel = 0;
};

}  // namespace engine
