#include "engine/render/ViewFrustum.hpp"

#include <cmath>

namespace Engine {

ViewFrustum ViewFrustum::FromViewProjection(const glm::mat4& m) {
    // Each plane is the fourth row of the matrix plus or minus one of the others.
    const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    ViewFrustum f;
    f.planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (glm::vec4& p : f.planes) {
        const float length = glm::length(glm::vec3(p));
        p = length > 0.0f ? p / length : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f); // a broken plane culls nothing
    }
    return f;
}

bool ViewFrustum::SphereOutside(glm::vec3 centre, float radius) const {
    if (!std::isfinite(radius) || !std::isfinite(centre.x + centre.y + centre.z)) {
        return false; // what cannot be placed is drawn, not silently dropped
    }
    for (const glm::vec4& p : planes) {
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) {
            return true;
        }
    }
    return false;
}

} // namespace Engine
