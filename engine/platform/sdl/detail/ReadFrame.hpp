#pragma once
// Reads a finished frame back for a screenshot. The platform reads the window
// itself (framebuffer 0), after the frame was copied to it and before the swap,
// so a picture shows what the window was given, in the window's own format.

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

namespace Engine::detail {

// The framebuffer's colour as RGBA rows from top to bottom, alpha set opaque; width × height pixels.
std::vector<std::uint8_t> ReadFrame(GLuint framebuffer, int width, int height);

} // namespace Engine::detail
