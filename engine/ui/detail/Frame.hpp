#pragma once
// The geometry and inherited group state of one UI element, as the canvas
// tree walk computes it. Shared by RectTransform queries and the UI system.

#include "engine/ui/Rect.hpp"

#include <glm/mat3x3.hpp>

namespace Engine {
class Object;
}

namespace Engine::Ui {
class Canvas;
}

namespace Engine::Ui::detail {

struct Frame {
    // From the element's local space (origin at its pivot, canvas units) to canvas space
    // (origin at the canvas's lower-left corner, canvas units, y up).
    glm::mat3 localToCanvas{1.0f};
    Rect localRect; // the element's rectangle in its local space
};

struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// The topmost Canvas among the object and its parents, or null.
Canvas* RootCanvasOf(const Object& object);
// Frame of the root canvas object itself.
Frame RootFrame(const Canvas& canvas);
// Frame of a child given its parent's frame; objects without a RectTransform fill their parent.
Frame ChildFrame(const Frame& parent, const Object& child);
// Frame of any object, walking up to its root canvas; identity outside any canvas.
Frame FrameOf(const Object& object);
// Group state after applying the object's own CanvasGroup, if any.
GroupState ApplyGroup(GroupState parent, const Object& object);
// Group state inherited from every CanvasGroup on the object and its parents.
GroupState GroupStateOf(const Object& object);

glm::vec2 Apply(const glm::mat3& m, glm::vec2 p);

} // namespace Engine::Ui::detail
