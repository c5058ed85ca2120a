#pragma once
// GL error flags and framebuffer states as the names a developer searches for,
// so a failed step can be logged in one readable line.

#include <epoxy/gl.h>

#include <string>

namespace Engine::detail {

// "GL_INVALID_OPERATION", ...; an unknown value as hex ("0x1234").
std::string GlErrorName(GLenum error);
// "GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT", ...; an unknown value as hex.
std::string GlFramebufferStatusName(GLenum status);
// Every error flag GL has raised since the last call, comma-separated; empty when there is none.
std::string TakeGlErrors();

} // namespace Engine::detail
