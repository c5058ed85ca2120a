#pragma once
// The player's computer partner. Where it runs and when is decided by
// PlayerCharacterManager; the athlete itself adds nothing to Character yet.

#include "game/match/teams/Character.hpp"

namespace Vond::Dunewave {

class PlayerPartnerController : public Character {
public:
    void Initialize() override { Character::Initialize(); }
};

} // namespace Vond::Dunewave
