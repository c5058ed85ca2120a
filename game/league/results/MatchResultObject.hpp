#pragma once
// One possible outcome of a simulated match, in sets and standings points. The
// "first side" is the side listed first in the match.

#include <cstdint>

namespace Vond::LeagueSystem {

struct MatchResultObject {
    MatchResultObject() = default;
    MatchResultObject(bool player1Win, std::int32_t scoreFirst, std::int32_t scoreSecond,
                      std::int32_t pointFirst, std::int32_t pointSecond)
        : Player1Win(player1Win), ScoreFirst(scoreFirst), ScoreSecond(scoreSecond), PointFirst(pointFirst),
          PointSecond(pointSecond) {}

    bool Player1Win = false;      // the first side wins
    std::int32_t ScoreFirst = 0;  // sets won by the first side
    std::int32_t ScoreSecond = 0; // sets won by the second side
    std::int32_t PointFirst = 0;  // standings points for the first side
    std::int32_t PointSecond = 0; // standings points for the second side
};

} // namespace Vond::LeagueSystem
