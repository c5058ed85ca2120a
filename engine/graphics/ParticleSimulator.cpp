#include "engine/graphics/ParticleSimulator.hpp"

#include "engine/core/PointerList.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/graphics/ParticleEmitter.hpp"

#include <algorithm>

namespace Engine {

void ParticleSimulator::Add(ParticleEmitter& emitter) {
    PointerList::AddOnce(emitters, emitter);
}

void ParticleSimulator::Remove(ParticleEmitter& emitter) {
    PointerList::Remove(emitters, emitter);
}

void ParticleSimulator::OnFrame() {
    float dt = runtime.GetTime().DeltaTime();
    // An emitter may disable another from nowhere but its own behaviour code,
    // which does not run here; still iterate over a copy so Remove is always
    // safe. The copy's room is kept between frames.
    std::vector<ParticleEmitter*>& current = simulating;
    current.assign(emitters.begin(), emitters.end());
    for (ParticleEmitter* e : current) {
        if (std::find(emitters.begin(), emitters.end(), e) != emitters.end()) {
            e->Simulate(dt);
        }
    }
}

} // namespace Engine
