#pragma once
// The six planes of a camera's view volume, for dropping what it cannot see before it costs a draw
// or a vertex: on a software rasteriser every vertex sent is shaded on the main thread, seen or not.

#include <array>
#include <glm/glm.hpp>

namespace Engine {

class ViewFrustum {
public:
    // From a view-projection matrix (clip = viewProj × world), GL's -w..w clip volume.
    static ViewFrustum FromViewProjection(const glm::mat4& viewProj);
    // True when the sphere lies wholly outside one of the planes: nothing of it can be on screen.
    bool SphereOutside(glm::vec3 centre, float radius) const;

private:
    std::array<glm::vec4, 6> planes{}; // xyz inward normal (unit), w offset
};

} // namespace Engine
