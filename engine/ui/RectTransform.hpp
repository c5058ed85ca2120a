#pragma once
// The rectangle layout of one UI element relative to its parent's rectangle:
// anchors (fractions of the parent), pivot (fraction of itself), the pivot's
// offset from the anchors and the size beyond the anchors' span, all in canvas
// units. The owner object's local z rotation and x/y scale turn and scale the
// rectangle about its pivot; its local position is not used.
//
// Canvas space: canvas units, origin at the canvas's lower-left, y up. Screen
// space: pixels, origin bottom-left like Engine::Input.

#include "engine/core/Component.hpp"
#include "engine/ui/Rect.hpp"

#include <array>
#include <glm/glm.hpp>

namespace Engine {
class Object;
class Camera;
} // namespace Engine

namespace Engine::Ui {

class Canvas;

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};        // lower-left anchor, fraction of the parent's rectangle
    glm::vec2 anchorMax{0.5f};        // upper-right anchor, fraction of the parent's rectangle
    glm::vec2 pivot{0.5f};            // fraction of own rectangle that stays put when it scales or turns
    glm::vec2 anchoredPosition{0.0f}; // pivot offset from the anchor point, canvas units
    glm::vec2 sizeDelta{100.0f};      // size minus the anchors' span, canvas units

    // The object's RectTransform, added when it has none.
    static RectTransform& Of(Object& object);

    // Own rectangle with the pivot at the origin (what Unity calls `rect`), canvas units.
    Rect LocalRect() const;
    glm::vec2 Size() const { return LocalRect().size; }
    // Local (pivot-relative) to canvas space, including rotation and scale of parents.
    glm::mat3 LocalToCanvas() const;
    // Corners in canvas space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec2, 4> CanvasCorners() const;
    // Bounds of the corners in canvas space (the rectangle itself when nothing turns).
    Rect CanvasRect() const;
    // Corners and bounds in screen pixels. A world-space canvas projects through its
    // camera; without one the corners are all zero.
    std::array<glm::vec2, 4> ScreenCorners() const;
    Rect ScreenRect() const;
    // Corners in world space: for an overlay canvas, (screen pixels, 0).
    std::array<glm::vec3, 4> WorldCorners() const;

    // Screen pixel to this element's local point (relative to its pivot, canvas units).
    // False when the point cannot be mapped: no canvas, a world-space canvas whose
    // camera does not see its plane, or a collapsed (zero-scale) element.
    bool ScreenPointToLocalPoint(glm::vec2 screen, glm::vec2& local) const;
    bool ContainsScreenPoint(glm::vec2 screen) const;
    // Where the pivot is on screen, and moving it there by changing anchoredPosition.
    glm::vec2 PivotScreenPosition() const;
    void SetPivotScreenPosition(glm::vec2 screen);

    // Sets the size of one axis while keeping the anchors (width: axis 0, height: axis 1).
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The topmost canvas above this element, or null when it is not on a canvas.
    Canvas* RootCanvas() const;
};

} // namespace Engine::Ui
