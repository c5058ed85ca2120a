#include "engine/platform/sdl/detail/GlFramebuffer.hpp"

#include <algorithm>
#include <cstring>

namespace Engine::detail {

GlFramebuffer::~GlFramebuffer() {
    Release();
}

void GlFramebuffer::Release() {
    // Nothing made means possibly no GL context either: GL must not be called then.
    if (msFbo == 0 && msColour == 0 && msDepth == 0 && resolveFbo == 0 && resolveColour == 0) {
        width = height = 0;
        return;
    }
    glDeleteFramebuffers(1, &msFbo);
    glDeleteRenderbuffers(1, &msColour);
    glDeleteRenderbuffers(1, &msDepth);
    glDeleteFramebuffers(1, &resolveFbo);
    glDeleteRenderbuffers(1, &resolveColour);
    msFbo = msColour = msDepth = resolveFbo = resolveColour = 0;
    width = height = 0;
}

bool GlFramebuffer::Ensure(int w, int h, int wantSamples) {
    if (w <= 0 || h <= 0) {
        return false;
    }
    if (w == width && h == height && msFbo != 0) {
        return true;
    }
    Release();
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    samples = std::clamp(wantSamples, 0, static_cast<int>(maxSamples));

    glGenRenderbuffers(1, &msColour);
    glBindRenderbuffer(GL_RENDERBUFFER, msColour);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
    glGenRenderbuffers(1, &msDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, msDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, w, h);
    glGenFramebuffers(1, &msFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, msFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, msDepth);
    const bool msOk = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!msOk) {
        Release();
        return false;
    }
    width = w;
    height = h;
    return true;
}

void GlFramebuffer::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, msFbo);
}

void GlFramebuffer::ResolveToWindow() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<std::uint8_t> GlFramebuffer::Read() {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (rgba.empty()) {
        return rgba;
    }
    if (samples > 0) {
        // Multisampled pixels cannot be read back: resolve into a plain target first, made on the
        // first screenshot only, since a 1080 × 1920 target is 8 MB nobody else needs.
        if (resolveFbo == 0) {
            glGenRenderbuffers(1, &resolveColour);
            glBindRenderbuffer(GL_RENDERBUFFER, resolveColour);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
            glGenFramebuffers(1, &resolveFbo);
            glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColour);
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo);
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo);
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL rows run bottom up; images top down.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> swap(row);
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = rgba.data() + row * static_cast<std::size_t>(y);
        std::uint8_t* b = rgba.data() + row * static_cast<std::size_t>(height - 1 - y);
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    // The window shows an opaque frame; the blended alpha channel means nothing in a picture.
    for (std::size_t i = 3; i < rgba.size(); i += 4) {
        rgba[i] = 255;
    }
    return rgba;
}

} // namespace Engine::detail
