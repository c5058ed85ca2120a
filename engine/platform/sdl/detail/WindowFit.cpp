#include "engine/platform/sdl/detail/WindowFit.hpp"

#include <algorithm>
#include <cmath>

namespace Engine::detail {

glm::ivec2 FitWindowToArea(glm::ivec2 size, glm::ivec2 area) {
    const glm::ivec2 room(area.x, area.y - kWindowFrameAllowance);
    if (size.x <= 0 || size.y <= 0 || room.x <= 0 || room.y <= 0 || (size.x <= room.x && size.y <= room.y)) {
        return size;
    }
    const double scale = std::min(static_cast<double>(room.x) / size.x, static_cast<double>(room.y) / size.y);
    // Floor, so rounding never takes the window past the room it was shrunk for.
    return {std::max(1, static_cast<int>(std::floor(size.x * scale))),
            std::max(1, static_cast<int>(std::floor(size.y * scale)))};
}

} // namespace Engine::detail
