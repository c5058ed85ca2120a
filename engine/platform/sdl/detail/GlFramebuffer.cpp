/*
 * Owns the off-screen targets a frame is drawn into and moves the finished picture to the window.
 * A frame runs Ensure, BindForDrawing, the drawing itself, Resolve, and then CopyToWindow or
 * StretchToWindow. With samples there are two framebuffers and Resolve fills the second; without
 * them the draw target is itself the source of the copy. Ensure, when it builds, and the copying
 * steps leave framebuffer 0 bound, so drawing off screen needs a fresh BindForDrawing. All of this
 * needs the GL context that made the objects to be current.
 */
#include "engine/platform/sdl/detail/GlFramebuffer.hpp"

#include "engine/platform/sdl/detail/GlErrors.hpp"

#include <algorithm>

namespace Engine::detail {

namespace {

// A sample count of 0 gives ordinary single-sample storage, so one helper serves both kinds of
// target. The new renderbuffer stays bound on return.
GLuint MakeRenderbuffer(int samples, GLenum format, int w, int h) {
    GLuint rb = 0;
    glGenRenderbuffers(1, &rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, w, h);
    return rb;
}

} // namespace

GlFramebuffer::~GlFramebuffer() {
    Release();
}

void GlFramebuffer::Release() {
    // Nothing made means possibly no GL context either: GL must not be called then.
    if (drawFbo != 0 || drawColour != 0 || drawDepth != 0 || resolveFbo != 0 || resolveColour != 0) {
        // The delete calls ignore the name 0, so a half-built set, such as one without a resolve
        // target, goes through the same five calls.
        glDeleteFramebuffers(1, &drawFbo);
        glDeleteRenderbuffers(1, &drawColour);
        glDeleteRenderbuffers(1, &drawDepth);
        glDeleteFramebuffers(1, &resolveFbo);
        glDeleteRenderbuffers(1, &resolveColour);
    }
    drawFbo = drawColour = drawDepth = resolveFbo = resolveColour = 0;
    width = height = 0;
    // No longer matches an earlier request, and with drawFbo at 0 the next Ensure has to build
    // again.
    requestedSamples = -1;
    fresh = false;
}

// Builds into the members first and records the size only once both framebuffers are complete. A
// failed build is released in full, so the next call tries again from nothing. A size of zero or
// less is refused before anything is touched, which leaves existing targets as they were.
bool GlFramebuffer::Ensure(int w, int h, int wantSamples, std::string& error) {
    if (w <= 0 || h <= 0) {
        error = "no pixels to draw into (" + std::to_string(w) + " x " + std::to_string(h) + ")";
        return false;
    }
    // Compares with the requested count, not the clamped one. If 16 samples are wanted and the GPU
    // offers 4, `samples` is 4 but the next request for 16 still matches; comparing with `samples`
    // would rebuild the targets every frame.
    if (w == width && h == height && wantSamples == requestedSamples && drawFbo != 0) {
        return true;
    }
    Release();
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // A negative request becomes 0, which means no multisampling and no resolve target.
    samples = std::clamp(wantSamples, 0, static_cast<int>(maxSamples));

    drawColour = MakeRenderbuffer(samples, GL_RGBA8, w, h);
    // Needs the same size and sample count as the colour buffer, since OpenGL ES calls a
    // framebuffer with mixed sample counts incomplete.
    drawDepth = MakeRenderbuffer(samples, GL_DEPTH24_STENCIL8, w, h);
    glGenFramebuffers(1, &drawFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, drawColour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, drawDepth);
    const GLenum drawStatus = glCheckFramebufferStatus(GL_FRAMEBUFFER);

    // Starts as complete so that the check below passes when no resolve target is made.
    GLenum resolveStatus = GL_FRAMEBUFFER_COMPLETE;
    if (samples > 0) {
        // Same format as the draw target, as a resolve requires; the copy on to the window converts.
        resolveColour = MakeRenderbuffer(0, GL_RGBA8, w, h);
        glGenFramebuffers(1, &resolveFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColour);
        resolveStatus = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (drawStatus != GL_FRAMEBUFFER_COMPLETE || resolveStatus != GL_FRAMEBUFFER_COMPLETE) {
        // If both targets failed, the draw target is the one reported. The resolve target is
        // reported with 0 samples, because that is how it was made.
        const bool drawBad = drawStatus != GL_FRAMEBUFFER_COMPLETE;
        error = std::string(drawBad ? "the draw target" : "the resolve target") + " (" + std::to_string(w) +
                " x " + std::to_string(h) + ", " + std::to_string(drawBad ? samples : 0) +
                " samples) is incomplete: " + GlFramebufferStatusName(drawBad ? drawStatus : resolveStatus);
        Release();
        return false;
    }
    width = w;
    height = h;
    requestedSamples = wantSamples;
    fresh = true;
    return true;
}

void GlFramebuffer::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
}

// Without samples the drawn frame is already the plain one, so there is nothing to average and the
// bindings stay untouched. Otherwise both rectangles must be identical, as OpenGL ES demands of a
// multisample blit.
void GlFramebuffer::Resolve() const {
    if (samples == 0) {
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Source and destination rectangles are equal, so each pixel lands on its own place, counted from
// the window's lower left corner.
void GlFramebuffer::CopyToWindow(GLuint windowFramebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, PlainFbo());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, windowFramebuffer);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlFramebuffer::StretchToWindow(int windowWidth, int windowHeight, GLuint windowFramebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, PlainFbo());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, windowFramebuffer);
    // The whole frame is spread over the given window size: a 960 × 540 frame on 1920 × 1080
    // doubles each axis. Here the linear filter does matter, as it blends neighbouring pixels.
    glBlitFramebuffer(0, 0, width, height, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace Engine::detail
