#include "engine/platform/sdl/detail/ReadFrame.hpp"

#include <algorithm>
#include <cstring>

namespace Engine::detail {

std::vector<std::uint8_t> ReadFrame(GLuint framebuffer, int width, int height) {
    const std::size_t w = static_cast<std::size_t>(std::max(width, 0));
    const std::size_t h = static_cast<std::size_t>(std::max(height, 0));
    std::vector<std::uint8_t> rgba(w * h * 4);
    if (rgba.empty()) {
        return rgba;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL rows run bottom up; images top down.
    const std::size_t row = w * 4;
    std::vector<std::uint8_t> swap(row);
    for (std::size_t y = 0; y < h / 2; ++y) {
        std::uint8_t* a = rgba.data() + row * y;
        std::uint8_t* b = rgba.data() + row * (h - 1 - y);
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    // The window shows an opaque frame; whatever its alpha channel holds means nothing in a picture.
    for (std::size_t i = 3; i < rgba.size(); i += 4) {
        rgba[i] = 255;
    }
    return rgba;
}

} // namespace Engine::detail
