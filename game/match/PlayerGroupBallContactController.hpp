#pragma once
// Decides what the player's side does with each touch (pass, set, attack,
// dunk). So far it only keeps its team manager; the touch chain comes with the
// player-team work.

#include "engine/core/Behaviour.hpp"

namespace Vond::Dunewave {

class PlayerCharacterManager;

class PlayerGroupBallContactController : public Engine::Behaviour {
public:
    Engine::Ref<PlayerCharacterManager> playerCharacterManager;
    void Initialize();
};

} // namespace Vond::Dunewave
