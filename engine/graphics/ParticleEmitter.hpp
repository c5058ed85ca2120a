#pragma once
// A particle effect on a scene object: emits a burst when played and,
// optionally, a steady stream for `duration`. Simulated on the CPU by the
// ParticleSimulator system in game time, so a time scale of 0 freezes it; the
// renderer only reads Particles().

#include "engine/core/Behaviour.hpp"
#include "engine/core/Random.hpp"
#include "engine/graphics/Particle.hpp"

#include <cstdint>
#include <vector>

namespace Engine {

class ParticleEmitter : public Behaviour {
public:
    // Settings, read when particles are born (changes affect later particles).
    float duration = 1.0f;        // game seconds of one emission cycle
    bool looping = false;         // start a new cycle (with a new burst) when one ends
    bool playOnEnable = false;    // Play() whenever the emitter becomes active and enabled
    int burstCount = 10;          // particles born at the start of every cycle
    float rateOverTime = 0.0f;    // particles per game second during a cycle
    float startLifetime = 1.0f;   // game seconds
    float startSpeed = 5.0f;      // metres per second
    float startSize = 0.1f;       // metres
    glm::vec4 startColor{1.0f};   // RGBA 0..1 at birth
    glm::vec4 endColor{1.0f};     // RGBA 0..1 at death; colour blends linearly over life
    float gravityModifier = 0.0f; // multiple of 9.81 m/s² downward
    float coneAngle = 25.0f;      // degrees off the owner's forward; 180 emits in all directions
    int maxParticles = 1000;      // births beyond this are dropped
    // Each emitter draws from its own generator so effects never shift the game's random draws.
    std::uint32_t randomSeed = 0xf1a5;

    // Starts a cycle with its burst now, unless one is already emitting.
    void Play();
    // Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles.clear(); }
    // Births `count` particles now, whether or not the emitter is playing.
    void Emit(int count);

    // Played and neither stopped nor finished (a finished cycle still plays until its particles die).
    bool IsPlaying() const { return playing; }
    bool IsEmitting() const { return emitting; }
    bool IsAlive() const { return !particles.empty(); }
    const std::vector<Particle>& Particles() const { return particles; }

    // Advances by `seconds` of game time: ages, moves and retires particles, then emits.
    // The simulator calls this every frame; tests and tools may call it directly.
    void Simulate(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 DrawDirection();
    Random random;
    bool seeded = false; // seeded from randomSeed at the first birth, after set-up code ran
    std::vector<Particle> particles;
    float cycleTime = 0.0f; // game seconds into the current cycle
    float rateCarry = 0.0f; // fractional particles owed by the stream
    bool playing = false;
    bool emitting = false;
};

} // namespace Engine
