#pragma once
// A perspective camera on a scene object: the object's position and rotation
// place it (it looks along the object's forward, +z), the screen gives the
// aspect. Game code maps between world and screen through it; the renderer
// reads its matrices and clear colour, and keeps its depth when asked.

#include "engine/core/Behaviour.hpp"
#include "engine/graphics/Ray.hpp"

#include <cstdint>
#include <glm/glm.hpp>

namespace Engine {

class Runtime;

class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    float fieldOfView = 60.0f;                            // vertical, degrees
    float nearClip = 0.3f;                                // metres
    float farClip = 1000.0f;                              // metres
    float aspectOverride = 0.0f;                          // width / height; 0 follows the runtime's screen
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f}; // RGBA 0..1, the clear colour
    // Keep the scene's depth in a texture after the opaque pass, for effects and tools that read it
    // (GlRenderer::DepthTextureOf). Off, the renderer makes no texture and copies nothing.
    bool depthTexture = false;

    // Width over height of the viewport (the whole screen); 1 for an empty screen.
    float Aspect() const;
    // Screen size in pixels from the runtime.
    glm::vec2 PixelSize() const;

    // World to view in the OpenGL convention: the camera looks down -z in view
    // space. Because world space has forward = +z, this mirrors z, so triangles
    // that are counter-clockwise in the world appear clockwise to OpenGL.
    glm::mat4 ViewMatrix() const;
    // OpenGL clip space, depth -1..1.
    glm::mat4 ProjectionMatrix() const;
    // Remembered while the camera neither moves nor changes its lens.
    glm::mat4 ViewProjectionMatrix() const;

    // x, y in pixels (origin bottom-left); z = distance in metres in front of the
    // camera along its forward. z <= 0 means the point is behind the camera and
    // x, y are not meaningful.
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    // Inverse of WorldToScreenPoint: screen.z is the distance along the forward.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    // The ray from the near plane through a pixel (origin bottom-left), unit direction.
    Ray ScreenPointToRay(glm::vec2 screen) const;

    // The first active, enabled camera tagged "MainCamera", else the first active,
    // enabled camera of any tag, else null. The scene search is redone only when
    // the hierarchy changes.
    static Camera* Main();
    static Camera* Main(Runtime& runtime);

private:
    mutable glm::mat4 viewProjection{1.0f};
    mutable glm::vec4 viewProjectionLens{0.0f};     // field of view, near, far, aspect it was made for
    mutable std::uint64_t viewProjectionSerial = 0; // 0: never made (world serials start at 1)
};

} // namespace Engine
