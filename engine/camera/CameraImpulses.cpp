/*
 * Stamps each accepted shake with the unscaled clock, sums what the running ones displace at this
 * moment and drops those whose time is up.
 */
#include "engine/camera/CameraImpulses.hpp"

#include "engine/core/Runtime.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

double CameraImpulses::Now() const {
    return runtime.GetTime().UnscaledTimeD();
}

void CameraImpulses::Add(CameraImpulse impulse) {
    const bool finite = std::isfinite(impulse.velocity.x) && std::isfinite(impulse.velocity.y) &&
                        std::isfinite(impulse.velocity.z) && std::isfinite(impulse.frequency) &&
                        std::isfinite(impulse.duration);
    // A single infinite or NaN velocity would spread through the sum into the camera's position.
    if (!finite || impulse.duration <= 0.0f) {
        return;
    }
    impulse.startTime = Now();
    impulses.push_back(impulse);
}

glm::vec3 CameraImpulses::Displacement() {
    const double now = Now();
    glm::vec3 sum(0.0f);
    for (const CameraImpulse& impulse : impulses) {
        sum += impulse.At(now - impulse.startTime);
    }
    OnLateFrame();
    return sum;
}

void CameraImpulses::OnLateFrame() {
    const double now = Now();
    // A 0.4 s shake goes once 0.4 s have passed, when At already gives zero.
    std::erase_if(impulses, [now](const CameraImpulse& i) { return now - i.startTime >= i.duration; });
}

} // namespace Engine
