#include "engine/graphics/Camera.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

namespace Engine {

glm::vec2 Camera::PixelSize() const {
    const Screen& s = GetRuntime().GetScreen();
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

float Camera::Aspect() const {
    if (aspectOverride > 0.0f) {
        return aspectOverride;
    }
    glm::vec2 size = PixelSize();
    return (size.x > 0.0f && size.y > 0.0f) ? size.x / size.y : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
    // Scale on the camera object must not skew the view, so use position and rotation only.
    glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), Owner().Position()) * glm::mat4_cast(Owner().Rotation());
    glm::mat4 flipZ = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    return flipZ * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix() const {
    float nearPlane = std::max(nearClip, 1e-4f);
    float farPlane = std::max(farClip, nearPlane * 1.001f);
    float fov = std::clamp(fieldOfView, 1e-3f, 179.0f);
    return glm::perspective(glm::radians(fov), Aspect(), nearPlane, farPlane);
}

glm::mat4 Camera::ViewProjectionMatrix() const {
    const std::uint64_t serial = Owner().WorldSerial();
    const glm::vec4 lens(fieldOfView, nearClip, farClip, Aspect());
    if (serial != viewProjectionSerial || lens != viewProjectionLens) {
        viewProjection = ProjectionMatrix() * ViewMatrix();
        viewProjectionSerial = serial;
        viewProjectionLens = lens;
    }
    return viewProjection;
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    glm::vec4 clip = ViewProjectionMatrix() * glm::vec4(world, 1.0f);
    float depth = glm::dot(world - Owner().Position(), Owner().Forward());
    if (std::abs(clip.w) < 1e-7f) {
        return {0.0f, 0.0f, depth};
    }
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    glm::vec2 size = PixelSize();
    return {(ndc.x * 0.5f + 0.5f) * size.x, (ndc.y * 0.5f + 0.5f) * size.y, depth};
}

namespace {
// Camera-local direction through a pixel, with z = 1 (one metre forward).
glm::vec3 LocalDirection(const Camera& c, glm::vec2 screen) {
    glm::vec2 size = c.PixelSize();
    glm::vec2 ndc{size.x > 0 ? screen.x / size.x * 2.0f - 1.0f : 0.0f,
                  size.y > 0 ? screen.y / size.y * 2.0f - 1.0f : 0.0f};
    float tanHalf = std::tan(glm::radians(std::clamp(c.fieldOfView, 1e-3f, 179.0f)) * 0.5f);
    return {ndc.x * tanHalf * c.Aspect(), ndc.y * tanHalf, 1.0f};
}
} // namespace

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    glm::vec3 local = LocalDirection(*this, glm::vec2(screen)) * screen.z;
    return Owner().Position() + Owner().Rotation() * local;
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    glm::vec3 local = LocalDirection(*this, screen);
    glm::vec3 direction = Owner().Rotation() * glm::normalize(local);
    return Ray{Owner().Position() + Owner().Rotation() * (local * std::max(nearClip, 0.0f)), direction};
}

Camera* Camera::Main() {
    return Main(Runtime::Current());
}

namespace {
// Every camera in the scenes, in search order, for one runtime while no camera
// has been made or freed (the hierarchy version moved too often in play to key
// on it). Enabled state and tags are read fresh on every call.
struct CameraList {
    std::uint64_t runtimeId = 0;
    std::uint64_t epoch = 0;
    bool valid = false;
    std::vector<Camera*> cameras;
};
CameraList cameraList;
std::uint64_t cameraEpoch = 0; // grows whenever a camera is made or freed
} // namespace

Camera::Camera() {
    ++cameraEpoch;
}

Camera::~Camera() {
    ++cameraEpoch;
}

Camera* Camera::Main(Runtime& runtime) {
    if (!cameraList.valid || cameraList.runtimeId != runtime.Id() || cameraList.epoch != cameraEpoch) {
        runtime.FindAllInto(cameraList.cameras);
        cameraList.runtimeId = runtime.Id();
        cameraList.epoch = cameraEpoch;
        cameraList.valid = true;
    }
    Camera* first = nullptr;
    for (Camera* c : cameraList.cameras) {
        if (!c->IsActiveAndEnabled()) {
            continue;
        }
        if (c->Owner().CompareTag("MainCamera")) {
            return c;
        }
        if (!first) {
            first = c;
        }
    }
    return first;
}

} // namespace Engine
