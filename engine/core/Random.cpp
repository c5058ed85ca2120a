/*
 * Draws numbers from one seeded engine, so the same seed and the same order of calls repeat the
 * same sequence.
 */
#include "engine/core/Random.hpp"

#include <chrono>

namespace Engine {

Random Random::FromClock() {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Folds the upper half of the clock count into the lower 32 bits, so both affect the seed.
    return Random(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // The distribution includes its upper bound, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(engine);
}

float Random::Range(float min, float max) {
    if (max <= min) {
        return min;
    }
    // 24 bits mapped onto [0, 1] inclusive so both ends can be drawn.
    std::uint32_t bits = engine() >> 8;
    float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
    return min + (max - min) * t;
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

// Draws points in the enclosing cube until one lies in the sphere, about two tries on average, so
// the number of draws used varies.
glm::vec3 Random::InsideUnitSphere() {
    for (;;) {
        glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) {
            return p;
        }
    }
}

} // namespace Engine
