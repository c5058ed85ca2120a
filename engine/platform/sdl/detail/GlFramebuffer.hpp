#pragma once
// The frame is drawn into an off-screen target (multisampled or not), then
// copied to the window. For screenshots of a multisampled frame a plain target
// is made on demand, since OpenGL ES cannot read multisampled pixels directly.

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

namespace Engine::detail {

class GlFramebuffer {
public:
    GlFramebuffer() = default;
    ~GlFramebuffer();
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;

    // (Re)creates the targets when the size changes; `samples` is clamped to what the GPU offers.
    bool Ensure(int width, int height, int samples);
    void BindForDrawing() const;
    // Copies the drawn frame to the window's framebuffer.
    void ResolveToWindow() const;
    // Reads the drawn frame as RGBA rows from top to bottom.
    std::vector<std::uint8_t> Read();
    int Width() const { return width; }
    int Height() const { return height; }
    int Samples() const { return samples; }
    // Frees the targets (a frame drawn straight into the window needs none); safe without any.
    void Release();

private:
    GLuint msFbo = 0;
    GLuint msColour = 0;
    GLuint msDepth = 0;
    GLuint resolveFbo = 0;
    GLuint resolveColour = 0;
    int width = 0;
    int height = 0;
    int samples = 0;
};

} // namespace Engine::detail
