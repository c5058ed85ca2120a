#pragma once
// A window that would not fit on its display is shrunk, keeping its shape, so
// that all of it shows: a portrait 540 x 960 window on a 768-pixel-high screen
// would otherwise hang off its top and bottom edges.

#include <glm/vec2.hpp>

namespace Engine::detail {

// Room kept above the window for the frame's title bar, which the display's
// usable area does not count.
inline constexpr int kWindowFrameAllowance = 48;

// The size to open a window asked to be `size` on a display whose usable area is
// `area` (both in points). A window that fits, or an area that is unknown
// (zero or less), keeps its size.
glm::ivec2 FitWindowToArea(glm::ivec2 size, glm::ivec2 area);

} // namespace Engine::detail
