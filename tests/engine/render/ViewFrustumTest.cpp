/*
 * Builds one frustum from a known camera and asks it about spheres on either side of its planes.
 * The answer must lean towards drawing: a sphere that merely reaches into the view counts as not
 * outside, and so does one whose position is NaN.
 */
#include "engine/render/ViewFrustum.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <limits>

namespace {

// A camera at the origin looking down -z, 60° tall, 1:1, seeing from 0.5 to 100 m.
TEST(ViewFrustum, DropsOnlySpheresWhollyOutsideTheView) {
    const glm::mat4 viewProj = glm::perspective(glm::radians(60.0f), 1.0f, 0.5f, 100.0f) *
                               glm::lookAt(glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, -1.0f), glm::vec3(0, 1, 0));
    const auto f = Engine::ViewFrustum::FromViewProjection(viewProj);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        glm::vec3 centre;
        float radius;
        bool outside;
        const char* what;
    } cases[] = {
        {{0, 0, -10}, 1.0f, false, "straight ahead"},
        {{0, 0, 10}, 1.0f, true, "behind the camera"},
        {{0, 0, -150}, 1.0f, true, "beyond the far plane"},
        {{20, 0, -10}, 1.0f, true, "far to the right"},
        {{6.5f, 0, -10}, 1.0f, false, "half across the right edge (tan 30° × 10 = 5.77)"},
        {{0, -20, -10}, 15.0f, false, "big enough to reach in from below"},
        {{nan, 0, -10}, 1.0f, false, "a broken position is drawn"},
    };
    // The two near cases by distance from the slanted plane: (6.5 - 5.77) × cos 30° = 0.63 m, less
    // than the radius of 1, and 20 × cos 30° - 10 × sin 30° = 12.3 m, less than 15. The sphere at
    // x = 20 is also 12.3 m out, but its radius is 1.
    for (const Case& c : cases) {
        EXPECT_EQ(f.SphereOutside(c.centre, c.radius), c.outside) << c.what;
    }
}

} // namespace
