#include "engine/camera/CameraImpulse.hpp"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace Engine {

glm::vec3 CameraImpulse::At(double seconds) const {
    if (seconds < 0.0 || seconds >= duration || duration <= 0.0f) {
        return glm::vec3(0.0f);
    }
    // Rises at once and decays to zero with a zero slope at the end, so the
    // camera lands softly back where it was.
    const double left = 1.0 - seconds / duration;
    const double swing = std::sin(glm::two_pi<double>() * frequency * seconds + glm::half_pi<double>());
    return velocity * static_cast<float>(swing * left * left);
}

} // namespace Engine
