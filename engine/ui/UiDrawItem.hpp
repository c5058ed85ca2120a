#pragma once
// One graphic as the renderer should draw it, in draw order: where its corners
// are, its final colour, and the graphic itself for the kind-specific parts
// (an Image's sprite and fill, a Text's string and style).

#include <array>
#include <glm/glm.hpp>

namespace Engine::Ui {

class Canvas;
class Graphic;

struct UiDrawItem {
    const Graphic* graphic = nullptr; // an Image or a Text
    const Canvas* canvas = nullptr;   // its root canvas
    // Corners bottom-left, top-left, top-right, bottom-right of the graphic's rectangle.
    std::array<glm::vec2, 4> screenCorners{}; // pixels, origin bottom-left (overlay canvases)
    std::array<glm::vec3, 4> worldCorners{};  // metres (world-space canvases); (pixels, 0) for overlays
    glm::vec4 color{1.0f};                    // colour x tint, alpha x every canvas group's alpha above
    float pixelsPerUnit = 1.0f;               // screen pixels per canvas unit, to size text and outlines
};

} // namespace Engine::Ui
