/*
 * Converts between screen pixels, canvas points and world positions, and registers the canvas with
 * the UI system while it is enabled. An overlay needs only the scale factor; a world-space canvas
 * goes through the event camera and its owner's transform. Canvas points count from the root
 * rectangle's minimum corner, so RootOffset shifts them to and from local space.
 */
#include "engine/ui/Canvas.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"
#include "engine/ui/detail/Frame.hpp"

#include <cmath>

namespace Engine::Ui {

float Canvas::ScaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) {
        return 1.0f;
    }
    const Screen& s = GetRuntime().GetScreen();
    if (s.width <= 0 || s.height <= 0 || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) {
        return 1.0f;
    }
    // The check above keeps both ratios positive for the logarithm. A 2160 x 1920 screen against
    // 1080 x 1920 gives logs 1 and 0; match 0.5 blends them to 0.5, a factor of about 1.41.
    float logW = std::log2(static_cast<float>(s.width) / referenceResolution.x);
    float logH = std::log2(static_cast<float>(s.height) / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logW + (logH - logW) * match);
}

glm::vec2 Canvas::Size() const {
    if (renderMode == RenderMode::WorldSpace) {
        const RectTransform* rt = Owner().GetComponent<RectTransform>();
        return rt ? rt->sizeDelta : referenceResolution;
    }
    const Screen& s = GetRuntime().GetScreen();
    // An empty screen has scale factor 1, so this divides safely and gives zero for the missing
    // side.
    return glm::vec2(static_cast<float>(std::max(s.width, 0)), static_cast<float>(std::max(s.height, 0))) /
           ScaleFactor();
}

bool Canvas::IsRootCanvas() const {
    return detail::RootCanvasOf(Owner()) == this;
}

namespace {
// Canvas point to the canvas object's local space: the root rectangle's pivot sits at the origin.
glm::vec2 RootOffset(const Canvas& c) {
    return detail::RootFrame(c).localRect.min;
}
} // namespace

bool Canvas::ScreenToCanvasPoint(glm::vec2 screen, glm::vec2& canvasPoint) const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) {
        canvasPoint = screen / ScaleFactor();
        return true;
    }
    Camera* camera = EventCamera();
    if (!camera) {
        return false;
    }
    Ray ray = camera->ScreenPointToRay(screen);
    glm::vec3 origin = Owner().InverseTransformPoint(ray.origin);
    // Transforming two points and subtracting carries the owner's rotation and scale into the
    // direction. The canvas plane is then local z = 0: origin.z -10 and along.z 2 meet it at t =
    // 5.
    glm::vec3 along = Owner().InverseTransformPoint(ray.origin + ray.direction) - origin;
    if (std::abs(along.z) < 1e-7f) {
        return false; // looking along the plane
    }
    float t = -origin.z / along.z;
    if (t < 0.0f) {
        return false; // the plane is behind the camera
    }
    glm::vec3 hit = origin + along * t;
    canvasPoint = glm::vec2(hit) - RootOffset(*this);
    return true;
}

glm::vec2 Canvas::CanvasToScreenPoint(glm::vec2 canvasPoint) const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) {
        return canvasPoint * ScaleFactor();
    }
    Camera* camera = EventCamera();
    return camera ? glm::vec2(camera->WorldToScreenPoint(CanvasToWorldPoint(canvasPoint))) : glm::vec2(0.0f);
}

glm::vec3 Canvas::CanvasToWorldPoint(glm::vec2 canvasPoint) const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) {
        return glm::vec3(CanvasToScreenPoint(canvasPoint), 0.0f);
    }
    return Owner().TransformPoint(glm::vec3(canvasPoint + RootOffset(*this), 0.0f));
}

Camera* Canvas::EventCamera() const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) {
        return nullptr;
    }
    if (Camera* c = worldCamera.Get()) {
        return c;
    }
    return Camera::Main(GetRuntime());
}

void Canvas::FaceCamera() {
    if (renderMode != RenderMode::WorldSpace) {
        return;
    }
    if (Camera* c = EventCamera()) {
        Owner().SetRotation(c->Owner().Rotation());
    }
}

void Canvas::OnEnable() {
    GetRuntime().Get<UiSystem>().AddCanvas(*this);
}

void Canvas::OnDisable() {
    // Does nothing when there is no UI system to leave.
    if (auto* ui = GetRuntime().Find<UiSystem>()) {
        ui->RemoveCanvas(*this);
    }
}

} // namespace Engine::Ui
