#pragma once
// The frame is drawn into an off-screen target (multisampled or not) and then
// copied to the window. A multisampled frame is first resolved into a plain
// RGBA8 target of our own, and only that plain target is copied to the window:
// OpenGL ES refuses a multisample resolve into a target of another format, and
// the window's format (RGB without alpha, RGB565, ...) is the driver's choice,
// while a copy between single-sample targets may convert formats. Screenshots
// are read from the window after the copy (see ReadFrame.hpp).

#include <epoxy/gl.h>

#include <string>

namespace Engine::detail {

class GlFramebuffer {
public:
    GlFramebuffer() = default;
    ~GlFramebuffer();
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;

    // (Re)creates the targets when the size or sample count changes; `samples` is clamped to what the
    // GPU offers. False (and `error` set) when a target is incomplete.
    bool Ensure(int width, int height, int samples, std::string& error);
    void BindForDrawing() const;
    // Resolves a multisampled frame into the plain target; nothing to do without samples.
    void Resolve() const;
    // Copies the plain frame to the window's framebuffer (0; a test may stand in one of its own);
    // call after Resolve.
    void CopyToWindow(GLuint windowFramebuffer = 0) const;
    // The same, stretched (bilinear) over `windowWidth` × `windowHeight` pixels of the window: a scene
    // drawn at a lower internal scale.
    void StretchToWindow(int windowWidth, int windowHeight, GLuint windowFramebuffer = 0) const;
    int Width() const { return width; }
    int Height() const { return height; }
    int Samples() const { return samples; }
    // True until the first frame of the current targets has been checked (see MarkChecked).
    bool Fresh() const { return fresh; }
    void MarkChecked() { fresh = false; }
    // Frees the targets (a frame drawn straight into the window needs none); safe without any.
    void Release();

private:
    // The single-sample frame: the resolve target, or the draw target itself without samples.
    GLuint PlainFbo() const { return samples > 0 ? resolveFbo : drawFbo; }

    GLuint drawFbo = 0;
    GLuint drawColour = 0;
    GLuint drawDepth = 0;
    GLuint resolveFbo = 0;
    GLuint resolveColour = 0;
    int width = 0;
    int height = 0;
    int samples = 0;
    int requestedSamples = -1;
    bool fresh = false;
};

} // namespace Engine::detail
