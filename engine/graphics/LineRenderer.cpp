/*
 * Keeps a line's points and works out what is drawn from them: world positions, and width and
 * colour blended between the two ends.
 */
#include "engine/graphics/LineRenderer.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/VMath.hpp"

namespace Engine {

void LineRenderer::SetPositionCount(std::size_t count) {
    glm::vec3 fill = positions.empty() ? glm::vec3(0.0f) : positions.back();
    positions.resize(count, fill);
}

void LineRenderer::SetPosition(std::size_t index, glm::vec3 point) {
    if (index < positions.size()) {
        positions[index] = point;
    }
}

glm::vec3 LineRenderer::GetPosition(std::size_t index) const {
    return index < positions.size() ? positions[index] : glm::vec3(0.0f);
}

std::vector<glm::vec3> LineRenderer::WorldPositions() const {
    // Points already in world space are returned as a copy, without touching the owner's
    // transform.
    if (useWorldSpace) {
        return positions;
    }
    std::vector<glm::vec3> out;
    out.reserve(positions.size());
    glm::mat4 m = Owner().LocalToWorld();
    for (const glm::vec3& p : positions) {
        // w = 1 makes the owner's translation apply as well as its rotation and scale.
        out.emplace_back(m * glm::vec4(p, 1.0f));
    }
    return out;
}

float LineRenderer::WidthAt(float t) const {
    return Math::Lerp(startWidth, endWidth, t);
}

glm::vec4 LineRenderer::ColorAt(float t) const {
    // Outside 0..1 the end colours hold, as Lerp does for the width.
    t = Math::Clamp01(t);
    return startColor + (endColor - startColor) * t;
}

} // namespace Engine
