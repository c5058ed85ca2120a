#include "engine/platform/sdl/detail/GlDepthTexture.hpp"

#include "engine/core/Log.hpp"
#include "engine/platform/sdl/detail/GlErrors.hpp"

#include <array>
#include <cstdint>

namespace Engine::detail {

namespace {

struct DepthFormat {
    GLenum internal = 0;
    GLenum format = 0;
    GLenum type = 0;
    GLenum attachment = 0;
};

// The texture format that matches the bound framebuffer's depth (and stencil) exactly; internal 0 when it
// has no depth.
DepthFormat FormatOfBoundDepth(GLint framebuffer) {
    // The window's own framebuffer names its buffers, every other one its attachments.
    const GLenum depthName = framebuffer == 0 ? GL_DEPTH : GL_DEPTH_ATTACHMENT;
    const GLenum stencilName = framebuffer == 0 ? GL_STENCIL : GL_STENCIL_ATTACHMENT;
    GLint objectType = GL_NONE;
    glGetFramebufferAttachmentParameteriv(GL_READ_FRAMEBUFFER, depthName,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &objectType);
    if (objectType == GL_NONE) {
        return {};
    }
    GLint depthBits = 0;
    GLint stencilBits = 0;
    GLint componentType = GL_UNSIGNED_NORMALIZED;
    glGetFramebufferAttachmentParameteriv(GL_READ_FRAMEBUFFER, depthName,
                                          GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
    glGetFramebufferAttachmentParameteriv(GL_READ_FRAMEBUFFER, depthName,
                                          GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE, &componentType);
    GLint stencilType = GL_NONE;
    glGetFramebufferAttachmentParameteriv(GL_READ_FRAMEBUFFER, stencilName,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &stencilType);
    if (stencilType != GL_NONE) {
        glGetFramebufferAttachmentParameteriv(GL_READ_FRAMEBUFFER, stencilName,
                                              GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &stencilBits);
    }
    const bool floating = componentType == GL_FLOAT;
    if (stencilBits > 0) {
        return floating ? DepthFormat{GL_DEPTH32F_STENCIL8, GL_DEPTH_STENCIL,
                                      GL_FLOAT_32_UNSIGNED_INT_24_8_REV, GL_DEPTH_STENCIL_ATTACHMENT}
                        : DepthFormat{GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8,
                                      GL_DEPTH_STENCIL_ATTACHMENT};
    }
    if (floating) {
        return {GL_DEPTH_COMPONENT32F, GL_DEPTH_COMPONENT, GL_FLOAT, GL_DEPTH_ATTACHMENT};
    }
    if (depthBits > 0 && depthBits <= 16) {
        return {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, GL_DEPTH_ATTACHMENT};
    }
    return {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, GL_DEPTH_ATTACHMENT};
}

// A full-screen triangle whose pixels fetch the depth texel under them and write it as a 24-bit
// integer over red, green and blue, so an RGBA8 read gives it back exactly.
constexpr const char* kReadVertex = R"(#version 300 es
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

constexpr const char* kReadFragment = R"(#version 300 es
precision highp float;
precision highp int;
uniform highp sampler2D uDepth;
out vec4 fragColour;
void main() {
    float depth = texelFetch(uDepth, ivec2(gl_FragCoord.xy), 0).r;
    // 16777215.5 rounds up to 2^24 in a float: the far plane would wrap to 0 without the min.
    uint bits = min(uint(clamp(depth, 0.0, 1.0) * 16777215.0 + 0.5), 16777215u);
    fragColour = vec4(float((bits >> 16) & 255u), float((bits >> 8) & 255u), float(bits & 255u), 255.0) / 255.0;
}
)";

} // namespace

GlDepthTexture::~GlDepthTexture() {
    Release();
}

void GlDepthTexture::Release() {
    // Nothing made means possibly no GL context either: GL must not be called then.
    if (texture != 0 || fbo != 0 || readVao != 0) {
        glDeleteTextures(1, &texture);
        glDeleteFramebuffers(1, &fbo);
        glDeleteVertexArrays(1, &readVao);
    }
    readProgram.reset();
    texture = fbo = readVao = 0;
    format = 0;
    width = height = 0;
}

bool GlDepthTexture::Capture(int w, int h, std::string& error) {
    GLint drawn = 0;
    GLint read = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(drawn));
    const DepthFormat depth = FormatOfBoundDepth(drawn);
    const auto restore = [&] {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawn));
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
    };
    if (depth.internal == 0) {
        restore();
        Release();
        error = "the frame has no depth buffer to keep";
        return false;
    }
    if (w != width || h != height || depth.internal != format || texture == 0) {
        Release();
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(depth.internal), w, h, 0, depth.format, depth.type,
                     nullptr);
        // Depth is not filterable in OpenGL ES without a comparison: nearest, one texel per pixel.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, depth.attachment, GL_TEXTURE_2D, texture, 0);
        // A target with depth alone draws no colour.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        const GLenum status = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER);
        if (status != GL_FRAMEBUFFER_COMPLETE) {
            restore();
            Release();
            error = "the depth texture (" + std::to_string(w) + " x " + std::to_string(h) +
                    ") is incomplete: " + GlFramebufferStatusName(status);
            return false;
        }
        width = w;
        height = h;
        format = depth.internal;
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo);
    // Depth is copied sample by sample, never blended: nearest, which also resolves a multisampled frame.
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    restore();
    return true;
}

std::vector<float> GlDepthTexture::Read() {
    if (texture == 0) {
        return {};
    }
    if (!readProgram) {
        readProgram = std::make_unique<GlProgram>();
        if (!readProgram->Build(kReadVertex, kReadFragment)) {
            Log::Error("The depth read-back program does not build: " + readProgram->Error());
        }
        glGenVertexArrays(1, &readVao);
    }
    if (!readProgram->Ok()) {
        return {};
    }
    // Left as found: this runs between frames, on a context the renderer goes on using.
    GLint drawn = 0, read = 0, program = 0, vao = 0, bound = 0, unit = 0;
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    const std::array<GLenum, 4> switches{GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST};
    std::array<GLboolean, 4> wasOn{};
    for (std::size_t i = 0; i < switches.size(); ++i) {
        wasOn[i] = glIsEnabled(switches[i]);
        glDisable(switches[i]);
    }

    GLuint colour = 0;
    GLuint target = 0;
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    std::vector<float> depths;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        glViewport(0, 0, width, height);
        readProgram->Use();
        readProgram->Set("uDepth", 0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBindVertexArray(readVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                                         4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        depths.resize(pixels.size() / 4);
        for (std::size_t i = 0; i < depths.size(); ++i) {
            const std::uint32_t bits = (std::uint32_t{pixels[i * 4]} << 16) |
                                       (std::uint32_t{pixels[i * 4 + 1]} << 8) |
                                       std::uint32_t{pixels[i * 4 + 2]};
            depths[i] = static_cast<float>(bits) / 16777215.0f;
        }
    }
    glDeleteFramebuffers(1, &target);
    glDeleteRenderbuffers(1, &colour);

    for (std::size_t i = 0; i < switches.size(); ++i) {
        if (wasOn[i]) {
            glEnable(switches[i]);
        }
    }
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    glActiveTexture(static_cast<GLenum>(unit));
    glBindVertexArray(static_cast<GLuint>(vao));
    glUseProgram(static_cast<GLuint>(program));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawn));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
    return depths;
}

} // namespace Engine::detail
