#pragma once
// A test-scene behaviour: a tap on the ground sends the chosen athlete there
// at the partner's run speed of the match's player-team data.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/graphics/Ray.hpp"
#include "engine/physics/RaycastHit.hpp"

#include <cstdint>
#include <optional>

namespace Vond::Dunewave {

class Character;

class GoToPositionTest : public Engine::Behaviour {
public:
    static constexpr float kMaxDistance = 1000.0f; // m a tap's ray reaches

    Engine::Ref<Character> targetCharacter;
    std::uint32_t layerMask = 0xFFFFFFFFu; // physics layers a tap may land on
    Engine::Ref<Engine::Camera> camera;
    Engine::Ray ray;
    std::optional<Engine::RaycastHit> hit;

    void Update() override;
};

} // namespace Vond::Dunewave
