#pragma once
// The touch contract between the UI system and behaviours: one event record and
// the four handler interfaces a behaviour implements to take touches. They are
// kept in one header because they are one contract and always used together.
//
// Routing rules (UiSystem): a touch-down goes to the topmost raycast-target
// graphic under the pointer, then bubbles up the parents to the first object
// with a handler of that kind; every active, enabled handler on that object is
// called. Drag and up go to the objects found the same way from the graphic hit
// at touch-down, wherever the pointer is by then. Click goes to the click handler
// found from the touch-down hit when the touch-up hit finds the same one.

#include <glm/vec2.hpp>

namespace Engine {
class Object;
class Camera;
} // namespace Engine

namespace Engine::Ui {

class Canvas;

struct PointerEventData {
    int pointerId = 0;             // touch id from Engine::Input
    glm::vec2 position{0.0f};      // screen pixels, origin bottom-left
    glm::vec2 delta{0.0f};         // screen pixels moved since the previous event of this touch
    glm::vec2 pressPosition{0.0f}; // screen pixels where the touch went down
    Object* hitObject = nullptr;   // graphic hit at touch-down (for click: at touch-up)
    Canvas* canvas = nullptr;      // root canvas of that graphic
    Camera* eventCamera = nullptr; // camera of a world-space canvas; null for an overlay
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    // Every frame the touch moved while held.
    virtual void OnDrag(const PointerEventData& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

} // namespace Engine::Ui
