#pragma once
// A gentle procedural idle: the athlete's "Body" joint bobs and the torso
// breathes, each athlete out of step with the others. Stands in for real
// animation clips until the match poses athletes from their animation state.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"

#include <glm/glm.hpp>

namespace Vond::Content {

class AthleteBob : public Engine::Behaviour {
public:
    float Amplitude = 0.022f; // metres of bob
    float Frequency = 1.6f;   // bobs per second
    float Phase = 0.0f;       // radians

    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::Object> body;
    Engine::Ref<Engine::Object> torso;
    glm::vec3 bodyRest{0.0f};
};

} // namespace Vond::Content
