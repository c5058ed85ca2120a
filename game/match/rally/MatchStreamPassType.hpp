#pragma once
// Kind of the hit that sent the ball on its way.
// Stored as 32-bit integers; other code compares and does arithmetic on the values.

#include <cstdint>

namespace Vond::Dunewave {

enum class MatchStreamPassType : std::int32_t {
    PlayerToPlayerPartner = 0,
    PlayerPartnerToPlayer = 1,
    PlayerToEnemyArea = 2,
    EnemyToEnemy = 3,
    EnemyToPlayerArea = 4,
};

} // namespace Vond::Dunewave
