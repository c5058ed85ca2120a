#pragma once
// The system that steps every enabled ParticleEmitter once per frame, after
// behaviours' Update, by the frame's scaled (game) time.

#include "engine/core/System.hpp"

#include <vector>

namespace Engine {

class ParticleEmitter;
class Runtime;

class ParticleSimulator : public System {
public:
    // Room for the emitters a level keeps, so enabling one in play never grows the lists.
    explicit ParticleSimulator(Runtime& runtime) : runtime(runtime) {
        emitters.reserve(kEmitterRoom);
        simulating.reserve(kEmitterRoom);
    }
    SystemOrder Order() const override { return SystemOrder::Particles; }
    void OnFrame() override;

    // Emitters join while active and enabled.
    void Add(ParticleEmitter& emitter);
    void Remove(ParticleEmitter& emitter);
    const std::vector<ParticleEmitter*>& Emitters() const { return emitters; }

private:
    Runtime& runtime;
    static constexpr std::size_t kEmitterRoom = 64;
    std::vector<ParticleEmitter*> emitters;
    std::vector<ParticleEmitter*> simulating; // this frame's copy of `emitters`
};

} // namespace Engine
