#pragma once
// A seedable random source with the draws the game uses: whole numbers in
// [min, max) (upper bound excluded), floats in [min, max] (both ends included).

#include <cstdint>
#include <glm/vec3.hpp>
#include <random>

namespace Engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 0x5eed) : engine(seed) {}

    void Seed(std::uint32_t seed) { engine.seed(seed); }
    // A generator seeded from the clock, for the places that want a fresh sequence per run.
    static Random FromClock();

    // Whole number in [min, max); returns min when max <= min.
    int Range(int min, int max);
    // Float in [min, max], both ends included.
    float Range(float min, float max);
    // Float in [0, 1].
    float Value();
    glm::vec3 InsideUnitSphere();
    // True with probability percent / 100, as "percent >= r for r drawn from 0..99".
    bool Percent(float percent) { return percent >= static_cast<float>(Range(0, 100)); }

    std::mt19937& Engine() { return engine; }

private:
    std::mt19937 engine;
};

} // namespace Engine
