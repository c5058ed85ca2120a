#include "game/frame/utility/PhysicsExtension.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/physics/Rigidbody.hpp"

#include <cmath>
#include <random>

namespace Vond::Extensions {

float PhysicsExtension::GetRandomValue(float minForce, float maxForce, Engine::Random& random) {
    float value = minForce;
    if (maxForce > minForce) {
        // Drawn in double and kept below the upper end: a float draw can round up
        // onto maxForce, which the half-open range excludes.
        std::uniform_real_distribution<double> d(minForce, maxForce);
        value = static_cast<float>(d(random.Engine()));
        if (value >= maxForce) {
            value = std::nextafter(maxForce, minForce);
        }
    }
    return random.Range(0, 2) == 0 ? -value : value;
}

float PhysicsExtension::GetRandomValue(float minForce, float maxForce) {
    return GetRandomValue(minForce, maxForce, Engine::Runtime::Current().GetRandom());
}

void PhysicsExtension::RandomDash(Engine::Rigidbody& rb, float minForce, float maxForce) {
    float x = GetRandomValue(minForce, maxForce);
    float y = GetRandomValue(minForce, maxForce);
    float z = GetRandomValue(minForce, maxForce);
    rb.AddForce(glm::vec3(x, y, z));
}

} // namespace Vond::Extensions
