#pragma once
// A polyline drawn as a camera-facing ribbon: the trajectory arc and similar
// guides. Holds only what the renderer reads; it draws nothing itself.

#include "engine/core/Behaviour.hpp"

#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

namespace Engine {

class LineRenderer : public Behaviour {
public:
    float startWidth = 0.1f;    // metres at the first point
    float endWidth = 0.1f;      // metres at the last point
    glm::vec4 startColor{1.0f}; // RGBA 0..1 at the first point
    glm::vec4 endColor{1.0f};   // RGBA 0..1 at the last point
    // Points are world positions; when false they are in the owner's local frame.
    bool useWorldSpace = true;
    // Joins the last point back to the first.
    bool loop = false;

    void SetPositions(std::vector<glm::vec3> points) { positions = std::move(points); }
    // Takes `points` and hands back the previous ones, so a caller that redraws
    // every frame reuses the same two buffers.
    void SwapPositions(std::vector<glm::vec3>& points) { positions.swap(points); }
    const std::vector<glm::vec3>& Positions() const { return positions; }
    std::size_t PositionCount() const { return positions.size(); }
    // Grows with copies of the last point (or the origin) or drops points from the end.
    void SetPositionCount(std::size_t count);
    // Out-of-range indices are ignored on write and read as the origin.
    void SetPosition(std::size_t index, glm::vec3 point);
    glm::vec3 GetPosition(std::size_t index) const;

    // The points in world space, whatever `useWorldSpace` says: what the renderer draws.
    std::vector<glm::vec3> WorldPositions() const;
    // Width (metres) and colour along the line, t in [0, 1] from first to last point.
    float WidthAt(float t) const;
    glm::vec4 ColorAt(float t) const;

private:
    std::vector<glm::vec3> positions;
};

} // namespace Engine
