#pragma once
// An enemy athlete. Its team's play (who receives, passes, attacks, walks
// back) lives in EnemyManager; the athlete itself adds nothing to Character yet.

#include "game/match/teams/Character.hpp"

namespace Vond::Dunewave {

class EnemyCharacterController : public Character {
public:
    void Initialize() override { Character::Initialize(); }
};

} // namespace Vond::Dunewave
