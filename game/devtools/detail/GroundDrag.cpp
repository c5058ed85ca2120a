#include "game/devtools/detail/GroundDrag.hpp"

#include "engine/graphics/Camera.hpp"

#include <glm/geometric.hpp>

namespace Vond::DevTools::detail {

namespace {

constexpr float kIndicatorDistanceFactor = 0.75f; // the indicators' own scale on the drag length
constexpr float kProbe = 0.25f;                   // m along the ground to find the drag's screen direction

} // namespace

std::optional<glm::vec3> GroundUnder(const Engine::Camera& camera, glm::vec2 screen) {
    const Engine::Ray ray = camera.ScreenPointToRay(screen);
    if (ray.direction.y > -1e-4f) {
        return std::nullopt;
    }
    const float distance = -ray.origin.y / ray.direction.y;
    if (distance < 0.0f) {
        return std::nullopt;
    }
    return ray.GetPoint(distance);
}

std::optional<glm::vec2> DragEnd(const Engine::Camera& camera, glm::vec2 start, glm::vec3 aim, float pixels) {
    const std::optional<glm::vec3> ground = GroundUnder(camera, start);
    const glm::vec2 flat(aim.x, aim.z);
    const float length = glm::length(flat);
    if (!ground || length < 1e-5f) {
        return std::nullopt;
    }
    const glm::vec3 direction(flat.x / length, 0.0f, flat.y / length);
    const glm::vec3 ahead = camera.WorldToScreenPoint(*ground + direction * kProbe);
    const glm::vec2 along = glm::vec2(ahead.x, ahead.y) - start;
    if (ahead.z <= 0.0f || glm::length(along) < 1e-4f) {
        return std::nullopt;
    }
    // A ground line is a straight line on the screen, so every pixel of this
    // one that still sees the sand gives the same ground direction; past the
    // horizon the indicators keep the last ground point, so the drag may run
    // on into the sky to get its length.
    return start + glm::normalize(along) * pixels;
}

float DragPixelsFor(float metres, float shotDistanceMultiplier, float screenHeight) {
    if (shotDistanceMultiplier <= 0.0f) {
        return 0.0f;
    }
    return metres * screenHeight / (shotDistanceMultiplier * kIndicatorDistanceFactor);
}

} // namespace Vond::DevTools::detail
