/*
 * Builds the framebuffers that a frame is drawn into with several samples per pixel, and brings
 * the averaged picture to the window or into a bitmap. The constructor picks one of two layouts: a
 * texture that the driver resolves into by itself, or multisampled renderbuffers that a blit
 * resolves. A frame goes through `Bind`, drawing, `Resolve`, and then `CopyToWindow` or
 * `ReadPixels`, which both read from the framebuffer that `Resolve` leaves bound. `EndOf` gives up
 * attachments along the way, as the plan lists them for the layout.
 */
#include "engine/render/render_target.h"

#include <GLES2/gl2ext.h>
#include <SDL.h>

#include <array>

namespace engine {
namespace {

constexpr int kSamples = 4;  // Every OpenGL ES 3.0 driver has this many.

std::vector<std::string_view> Extensions() {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    std::vector<std::string_view> names;
    // A negative count would turn into a huge size in the cast.
    names.reserve(static_cast<size_t>(std::max(count, 0)));
    for (GLint i = 0; i < count; ++i)
        names.emplace_back(reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i))));
    return names;
}

/// The extension's entry points, where the driver has them all.
struct OnChipCalls {
    PFNGLRENDERBUFFERSTORAGEMULTISAMPLEEXTPROC storage = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DMULTISAMPLEEXTPROC attach = nullptr;

    static std::optional<OnChipCalls> Find() {
        const std::vector<std::string_view> extensions = Extensions();
        // Asked before the entry points are, because a driver may return an address even for a
        // function that it doesn't support.
        if (ChooseSampleStore(extensions) != SampleStore::OnChip) return {};
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES_EXT, &most);
        const OnChipCalls calls{reinterpret_cast<PFNGLRENDERBUFFERSTORAGEMULTISAMPLEEXTPROC>(
                                    SDL_GL_GetProcAddress("glRenderbufferStorageMultisampleEXT")),
                                reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DMULTISAMPLEEXTPROC>(
                                    SDL_GL_GetProcAddress("glFramebufferTexture2DMultisampleEXT"))};
        if (most < kSamples || !calls.storage || !calls.attach) return {};
        return calls;
    }
};

}  // namespace

RenderTarget::RenderTarget(int width, int height) : _width(width), _height(height) {
    // Attaches to whichever framebuffer is bound, so each use follows a bind.
    const auto attach = [&](const gl::Name& buffer, GLenum attachment, GLenum format, int samples) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    };
    const std::optional<OnChipCalls> onChip = OnChipCalls::Find();
    // Follows what is built here, not what the extension list promised: `Find` also gives up for
    // too few samples or a missing entry point.
    _store = onChip ? SampleStore::OnChip : SampleStore::Buffers;
    if (onChip) {
        _picture.emplace(width, height, GL_RGBA8);
        glBindFramebuffer(GL_FRAMEBUFFER, _resolved.Id());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture->Id(), 0);
        glBindFramebuffer(GL_FRAMEBUFFER, _samples.Id());
        // Both framebuffers share one texture: drawing through `_samples` is multisampled and
        // resolved into it by the driver, and `_resolved` reads it as an ordinary texture.
        onChip->attach(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture->Id(), 0, kSamples);
        glBindRenderbuffer(GL_RENDERBUFFER, _sampleDepths.Id());
        // The sample count has to match the color attachment's, or the framebuffer is incomplete.
        onChip->storage(GL_RENDERBUFFER, kSamples, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _sampleDepths.Id());
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved.Id());
    // Zero samples make a plain buffer. Its format equals that of `_sampleColors`, as a resolving
    // blit demands in OpenGL ES 3.0.
    attach(_resolvedColors, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _samples.Id());
    attach(_sampleColors, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
    attach(_sampleDepths, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSamples);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _samples.Id());
    glViewport(0, 0, _width, _height);
}

void RenderTarget::EndOf(FramePass::Kind passes) const {
    // A framebuffer has at most these two attachments to let go of.
    std::array<GLenum, 2> samples{}, resolved{};
    size_t sampleCount = 0, resolvedCount = 0;
    // Sorts the attachments by the framebuffer that owns them, as each is invalidated separately.
    for (const Attachment attachment : InvalidatedAfter(_store, passes)) {
        if (attachment == Attachment::SampleColors) samples.at(sampleCount++) = GL_COLOR_ATTACHMENT0;
        if (attachment == Attachment::SampleDepths) samples.at(sampleCount++) = GL_DEPTH_ATTACHMENT;
        if (attachment == Attachment::Picture) resolved.at(resolvedCount++) = GL_COLOR_ATTACHMENT0;
    }
    gl::Invalidate(_samples.Id(), std::span(samples).first(sampleCount));
    gl::Invalidate(_resolved.Id(), std::span(resolved).first(resolvedCount));
}

void RenderTarget::Resolve() const {
    if (_store == SampleStore::Buffers) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _samples.Id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved.Id());
        // A multisampled source allows no scaling or offset, hence the equal rectangles.
        glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        // Must follow the blit, since invalidated contents are undefined.
        EndOf(FramePass::Kind::Resolve);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved.Id());
}

void RenderTarget::CopyToWindow(int left, int bottom) const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    // Paints the bars; the blit then covers the rest. A picture 720 rows high with `bottom` at 40
    // fills rows 40 up to 760.
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, _width, _height, left, bottom, left + _width, bottom + _height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    EndOf(FramePass::Kind::Deliver);
}

Bitmap RenderTarget::ReadPixels() const {
    Bitmap bitmap(_width, _height);
    // Reads what `Resolve` left bound, so that has to come first.
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    EndOf(FramePass::Kind::Deliver);

    const auto rowSize = static_cast<std::ptrdiff_t>(bitmap.bytes.size()) / _height;
    // OpenGL's first row is the lowest, the bitmap's the highest. Rows swap from the outside in:
    // of five, 0 with 4 and 1 with 3, while row 2 stays.
    for (auto top = bitmap.bytes.begin(), bottom = bitmap.bytes.end() - rowSize; top < bottom;
         top += rowSize, bottom -= rowSize)
        std::swap_ranges(top, top + rowSize, bottom);
    // Blending can leave any alpha in the picture; the bitmap is to be opaque.
    for (size_t alpha = 3; alpha < bitmap.bytes.size(); alpha += 4) bitmap.bytes[alpha] = 255;
    return bitmap;
}

}  // namespace engine
