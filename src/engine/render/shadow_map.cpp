#include "engine/render/shadow_map.h"

#include "engine/render/projection.h"

namespace engine {
namespace {
// All as shares of the distance to be covered.
constexpr float kHalfWidth = 0.63f;
constexpr float kLead = 0.45f;  // How far ahead of the eye the map is centred.
constexpr float kReachToSun = 2;
constexpr float kReachFromSun = 1.3f;
}  // namespace

ShadowMap::ShadowMap() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.Id(), 0);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::Aim(const Pose& eye, Quat sunRotation, float distance) {
    // Moving by whole texels keeps the edges of shadows from crawling.
    const float texel = _texel = 2 * kHalfWidth * distance / kSize;
    const Quat back = sunRotation.Inverse();
    Vec3 center = back * (eye.position + eye.rotation * Vec3::Forward() * (kLead * distance));
    for (int axis = 0; axis < 3; ++axis) center[axis] = std::round(center[axis] / texel) * texel;

    _viewProjection =
        Orthographic(Vec2::One() * (kHalfWidth * distance), -kReachToSun * distance, kReachFromSun * distance) *
        Mat4::Compose(-center, back);
    _volume = FrustumOf(_viewProjection);
    _reach = (kReachToSun + kReachFromSun) * distance;
}

void ShadowMap::Draw(std::span<const MeshDraw> casters, ShaderLibrary& shaders) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glViewport(0, 0, kSize, kSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDepthRangef(0, 1);
    // The outermost texels stay clear, so that whatever lies beyond the map is lit.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, kSize - 2, kSize - 2);
    // Only the sides away from the sun are drawn: a lit face can't shade itself, and the ground costs nothing.
    glCullFace(GL_FRONT);
    for (const MeshDraw& caster : casters) {
        gl::Program& program = shaders.Use({ShaderKind::Depth, caster.IsSkinned()});
        program.Set("uViewProjection", _viewProjection);
        caster.Submit(program);
    }
    glCullFace(GL_BACK);
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMap::Invalidate() const {
    const GLenum depth = GL_DEPTH_ATTACHMENT;
    gl::Invalidate(_framebuffer.Id(), {&depth, 1});
}

Mat4 ShadowMap::WorldToMap() const { return Mat4::Compose(Vec3::One() / 2, {}, Vec3::One() / 2) * _viewProjection; }

}  // namespace engine
