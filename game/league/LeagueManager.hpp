#pragma once
// The league ladder. Not built yet: start-up calls Initialize, which does nothing.

#include "engine/core/Behaviour.hpp"

namespace Vond::LeagueSystem {

class LeagueManager : public Engine::Behaviour {
public:
    void Initialize() {}
};

} // namespace Vond::LeagueSystem
