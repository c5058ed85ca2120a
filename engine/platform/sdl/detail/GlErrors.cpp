/*
 * Turns OpenGL status codes into text for log lines. Two switch tables map known error and
 * framebuffer status values to their own spelling, and anything else falls through to one shared
 * hex formatter. TakeGlErrors reads the error flags of the current context and joins their names,
 * so calling it consumes those flags and a second call straight after starts afresh.
 */
#include "engine/platform/sdl/detail/GlErrors.hpp"

#include <cstdio>

namespace Engine::detail {

namespace {

// Pads to at least four digits, so 0x507 becomes "0x0507". The widest 32-bit value needs two
// prefix characters, eight digits and the terminator, 11 bytes in all, which fits the buffer.
std::string Hex(GLenum value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(value));
    return text;
}

} // namespace

// GL_NO_ERROR has no case of its own and would come out as "0x0000"; TakeGlErrors stops before
// passing it here.
std::string GlErrorName(GLenum error) {
    switch (error) {
    case GL_INVALID_ENUM:
        return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE:
        return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION:
        return "GL_INVALID_OPERATION";
    case GL_INVALID_FRAMEBUFFER_OPERATION:
        return "GL_INVALID_FRAMEBUFFER_OPERATION";
    case GL_OUT_OF_MEMORY:
        return "GL_OUT_OF_MEMORY";
    default:
        return Hex(error);
    }
}

std::string GlFramebufferStatusName(GLenum status) {
    switch (status) {
    case GL_FRAMEBUFFER_COMPLETE:
        return "GL_FRAMEBUFFER_COMPLETE";
    case GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT:
        return "GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT";
    case GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT:
        return "GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT";
    case GL_FRAMEBUFFER_INCOMPLETE_DIMENSIONS:
        return "GL_FRAMEBUFFER_INCOMPLETE_DIMENSIONS";
    case GL_FRAMEBUFFER_INCOMPLETE_MULTISAMPLE:
        return "GL_FRAMEBUFFER_INCOMPLETE_MULTISAMPLE";
    case GL_FRAMEBUFFER_UNSUPPORTED:
        return "GL_FRAMEBUFFER_UNSUPPORTED";
    default:
        return Hex(status);
    }
}

std::string TakeGlErrors() {
    std::string names;
    // A lost context reports GL_CONTEXT_LOST forever on some drivers: stop after a handful.
    for (int i = 0; i < 8; ++i) {
        // glGetError returns one flag and clears it, so several pending flags need several calls.
        // At most eight are taken per call.
        const GLenum e = glGetError();
        if (e == GL_NO_ERROR) {
            break;
        }
        // The separator goes in front of each name but the first, so two flags give
        // "GL_INVALID_ENUM, GL_OUT_OF_MEMORY" with no trailing comma.
        names += (names.empty() ? "" : ", ") + GlErrorName(e);
    }
    return names;
}

} // namespace Engine::detail
