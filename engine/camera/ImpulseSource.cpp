/*
 * Builds a shake from this source's settings and hands it to the runtime's CameraImpulses, which
 * stamps its start time.
 */
#include "engine/camera/ImpulseSource.hpp"

#include "engine/camera/CameraImpulses.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"

namespace Engine {

void ImpulseSource::GenerateImpulse(glm::vec3 velocity) {
    Runtime& runtime = GetRuntime();
    if (randomAngle > 0.0f) {
        Random& random = runtime.GetRandom();
        // Each axis draws its own angle: a randomAngle of 10 gives three values between -10 and
        // 10.
        const glm::vec3 turn{random.Range(-randomAngle, randomAngle), random.Range(-randomAngle, randomAngle),
                             random.Range(-randomAngle, randomAngle)};
        velocity = Math::Euler(turn) * velocity;
    }
    CameraImpulse impulse;
    impulse.velocity = velocity;
    impulse.duration = duration;
    impulse.frequency = frequency;
    runtime.Get<CameraImpulses>().Add(impulse);
}

} // namespace Engine
