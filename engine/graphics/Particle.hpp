#pragma once
// One live particle of a ParticleEmitter, in world space. The renderer reads
// position, size and colour; the rest is simulation state.

#include <glm/glm.hpp>

namespace Engine {

struct Particle {
    glm::vec3 position{0.0f}; // metres, world space
    glm::vec3 velocity{0.0f}; // metres per second
    float size = 0.1f;        // metres across
    glm::vec4 color{1.0f};    // RGBA 0..1, at the particle's current age
    float age = 0.0f;         // game seconds since birth
    float lifetime = 1.0f;    // game seconds it lives
};

} // namespace Engine
