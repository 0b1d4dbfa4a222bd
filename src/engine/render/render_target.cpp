#include "engine/render/render_target.h"

namespace engine {
namespace {

constexpr int kSamples = 4;  // Every OpenGL ES 3.0 driver has this many.

}  // namespace

RenderTarget::RenderTarget(int width, int height) : _width(width), _height(height) {
    const auto attach = [&](const gl::Name& buffer, GLenum attachment, GLenum format, int samples) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    };
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved.Id());
    attach(_resolvedColors, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _samples.Id());
    attach(_sampleColors, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
    attach(_sampleDepths, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSamples);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _samples.Id());
    glViewport(0, 0, _width, _height);
}

void RenderTarget::Resolve() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _samples.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved.Id());
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved.Id());
}

void RenderTarget::CopyToWindow(int left, int bottom) const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, _width, _height, left, bottom, left + _width, bottom + _height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

Bitmap RenderTarget::ReadPixels() const {
    Bitmap bitmap(_width, _height);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());

    const auto rowSize = static_cast<std::ptrdiff_t>(bitmap.bytes.size()) / _height;
    for (auto top = bitmap.bytes.begin(), bottom = bitmap.bytes.end() - rowSize; top < bottom;
         top += rowSize, bottom -= rowSize)
        std::swap_ranges(top, top + rowSize, bottom);
    for (size_t alpha = 3; alpha < bitmap.bytes.size(); alpha += 4) bitmap.bytes[alpha] = 255;
    return bitmap;
}

}  // namespace engine
