/*
 * Runs one particle effect from birth to removal. Enabling registers the emitter with the
 * ParticleSimulator, whose frame step calls Simulate; that ages and removes particles first and
 * then walks the emission cycle. Bursts, the steady stream and direct calls all create particles
 * through Emit, which enforces the cap. Two flags track progress: emitting ends with the last
 * cycle, while playing lasts until the remaining particles are gone.
 */
#include "engine/graphics/ParticleEmitter.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"
#include "engine/graphics/ParticleSimulator.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
constexpr float kGravity = 9.81f; // m/s²
}

void ParticleEmitter::OnEnable() {
    GetRuntime().Get<ParticleSimulator>().Add(*this);
    if (playOnEnable) {
        Play();
    }
}

void ParticleEmitter::OnDisable() {
    // Disabled effects vanish rather than freeze mid-air.
    Stop(true);
    if (auto* sim = GetRuntime().Find<ParticleSimulator>()) {
        sim->Remove(*this);
    }
}

void ParticleEmitter::Play() {
    // Only an emitting effect ignores Play; one whose cycle has ended starts again and keeps its
    // remaining particles.
    if (emitting) {
        return;
    }
    playing = true;
    emitting = true;
    cycleTime = 0.0f;
    rateCarry = 0.0f;
    Emit(burstCount);
}

void ParticleEmitter::Stop(bool clear) {
    playing = false;
    emitting = false;
    if (clear) {
        particles.clear();
    }
}

glm::vec3 ParticleEmitter::DrawDirection() {
    // Uniform over the spherical cap within coneAngle of the forward axis.
    float angle = glm::radians(Math::Clamp(coneAngle, 0.0f, 180.0f));
    // Equal steps in cosine cover equal areas of a sphere, so drawing the cosine spreads
    // directions evenly; drawing the angle itself would crowd them around the axis.
    float cosTheta = random.Range(std::cos(angle), 1.0f);
    float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    float phi = random.Range(0.0f, 2.0f * glm::pi<float>());
    glm::vec3 local{sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
    return Owner().Rotation() * local;
}

void ParticleEmitter::Emit(int count) {
    // With 995 of 1000 particles alive, a burst of 10 yields 5.
    int room = std::max(0, maxParticles - static_cast<int>(particles.size()));
    count = std::min(std::max(count, 0), room);
    // Seeding happens once, so a replay continues the random sequence and later changes to
    // randomSeed have no effect.
    if (count > 0 && !seeded) {
        random.Seed(randomSeed);
        seeded = true;
    }
    glm::vec3 origin = Owner().Position();
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = origin;
        p.velocity = DrawDirection() * startSpeed;
        p.size = startSize;
        p.color = startColor;
        p.lifetime = std::max(startLifetime, 0.0f);
        particles.push_back(p);
    }
}

void ParticleEmitter::Simulate(float seconds) {
    if (seconds <= 0.0f) {
        return; // paused game time: nothing ages, nothing is born
    }
    glm::vec3 gravity{0.0f, -kGravity * gravityModifier, 0.0f};
    for (Particle& p : particles) {
        p.age += seconds;
        // Velocity is updated before position, so gravity already affects the movement of the same
        // step.
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        // A zero lifetime counts as fully aged, which avoids dividing by zero.
        float t = p.lifetime > 0.0f ? Math::Clamp01(p.age / p.lifetime) : 1.0f;
        // Reads the emitter's present colours, so changing them also recolours live particles.
        p.color = startColor + (endColor - startColor) * t;
    }
    // Removal comes before emission so that the freed places count as room for this step's births.
    particles.erase(std::remove_if(particles.begin(), particles.end(),
                                   [](const Particle& p) { return p.age >= p.lifetime; }),
                    particles.end());

    if (emitting) {
        // Walk the step in cycle-sized pieces so a long step that crosses a cycle
        // end starts the next cycle's burst instead of skipping it.
        float left = seconds;
        while (left > 0.0f && emitting) {
            // The minimum length guarantees progress; a looping cycle of zero length would never
            // use up the step.
            float cycle = std::max(duration, 1e-3f);
            float slice = std::min(left, cycle - cycleTime);
            // Whole particles are born and the fraction is kept: 30 per second over 0.05 s gives
            // 1.5, so one is born now and two in the next equal step.
            rateCarry += std::max(rateOverTime, 0.0f) * slice;
            int born = static_cast<int>(rateCarry);
            rateCarry -= static_cast<float>(born);
            Emit(born);
            cycleTime += slice;
            left -= slice;
            if (cycleTime >= cycle) {
                // With duration 1, a looping step of 2.5 s from the start of a cycle runs slices
                // of 1, 1 and 0.5 and fires two further bursts.
                if (looping) {
                    cycleTime = 0.0f;
                    Emit(burstCount);
                } else {
                    emitting = false;
                }
            }
        }
    }
    if (playing && !emitting && particles.empty()) {
        playing = false;
    }
}

} // namespace Engine
