#include "game/devtools/detail/GroundDrag.hpp"

#include "engine/graphics/Camera.hpp"

#include <cmath>
#include <glm/geometric.hpp>

namespace Vond::DevTools::detail {

namespace {

constexpr float kIndicatorDistanceFactor = 0.75f; // the indicators' own scale on the drag length
constexpr float kMaxReach = 200.0f;               // m along the ground before giving up growing the drag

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
    auto pixelAt = [&](float metres) {
        const glm::vec3 p = camera.WorldToScreenPoint(*ground + direction * metres);
        return glm::vec2(p.x, p.y);
    };
    auto reach = [&](float metres) {
        const glm::vec3 p = camera.WorldToScreenPoint(*ground + direction * metres);
        return p.z > 0.0f ? glm::length(glm::vec2(p.x, p.y) - start) : INFINITY;
    };
    // Grow the step until the drag is long enough, then halve the bracket:
    // along a ground line the screen distance grows with the ground distance.
    float low = 0.0f;
    float high = 0.25f;
    while (reach(high) < pixels && high < kMaxReach) {
        low = high;
        high *= 2.0f;
    }
    for (int i = 0; i < 30; ++i) {
        const float mid = 0.5f * (low + high);
        (reach(mid) < pixels ? low : high) = mid;
    }
    const glm::vec3 end = camera.WorldToScreenPoint(*ground + direction * low);
    if (end.z <= 0.0f) {
        return std::nullopt;
    }
    // Keep the drag's length exact even where the ground line bends on screen.
    const glm::vec2 along = pixelAt(low) - start;
    const float got = glm::length(along);
    return got > 1e-3f ? start + along * (pixels / got) : start;
}

float DragPixelsFor(float metres, float shotDistanceMultiplier, float screenHeight) {
    if (shotDistanceMultiplier <= 0.0f) {
        return 0.0f;
    }
    return metres * screenHeight / (shotDistanceMultiplier * kIndicatorDistanceFactor);
}

} // namespace Vond::DevTools::detail
