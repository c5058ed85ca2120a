#pragma once
// The root of a tree of UI elements: either an overlay on the whole screen or a
// rectangle placed in the world. An overlay canvas is laid out at a reference
// resolution (1080 x 1920 portrait) and scaled to the actual screen; canvases
// draw and take touches in sort order.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"

#include <glm/glm.hpp>

namespace Engine {
class Camera;
}

namespace Engine::Ui {

enum class RenderMode {
    ScreenSpaceOverlay, // covers the screen, drawn over the 3D scene
    WorldSpace,         // a rectangle in the scene; 1 canvas unit = 1 unit of the owner's local space
};

class Canvas : public Behaviour {
public:
    Canvas() { SetUpdatePhases(0); } // laid out by the UI system
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Higher draws later (on top) and is hit first. Ties: the canvas enabled later is on top.
    int sortOrder = 0;
    glm::vec2 referenceResolution{1080.0f, 1920.0f}; // canvas units the layout was made for
    // Blend between fitting the reference width (0) and height (1), in log space;
    // see ScaleFactor.
    float matchWidthOrHeight = 0.5f;
    // World-space canvases: the camera touches are cast from and the billboard faces
    // (the main camera when empty).
    Ref<Camera> worldCamera;
    // World-space canvases: turn to face the camera after every frame.
    bool faceCamera = false;

    // Screen pixels per canvas unit. Overlay: 2^lerp(log2(w / refW), log2(h / refH), match),
    // so a screen of the reference aspect gets the plain ratio and other aspects a geometric
    // blend. 1 for world-space canvases and for an empty screen.
    float ScaleFactor() const;
    // The canvas's size in canvas units: the screen divided by the scale factor for an
    // overlay, the root RectTransform's size for a world-space canvas.
    glm::vec2 Size() const;
    bool IsRootCanvas() const;

    // Screen pixel to canvas point. Overlay: always succeeds. World space: casts through
    // the event camera onto the canvas plane; false when there is no camera or the ray
    // misses the plane.
    bool ScreenToCanvasPoint(glm::vec2 screen, glm::vec2& canvasPoint) const;
    glm::vec2 CanvasToScreenPoint(glm::vec2 canvasPoint) const;
    // World position of a canvas point: overlay gives (screen pixels, 0).
    glm::vec3 CanvasToWorldPoint(glm::vec2 canvasPoint) const;
    // The camera a world-space canvas is seen through; null for an overlay.
    Camera* EventCamera() const;
    // Turns a world-space canvas so it faces the event camera (its forward along the
    // camera's forward, as camera-facing labels do). Called by the UI system after each frame.
    void FaceCamera();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine::Ui
