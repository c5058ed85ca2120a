#pragma once
// The rally points drawn for one simulated match: what each side scored in the
// sets it lost (a set's winner always scores the set's goal count).

#include <cstdint>

namespace Vond::LeagueSystem {

struct SimulatedScoreObject {
    SimulatedScoreObject() = default;
    SimulatedScoreObject(bool player1Win, std::int32_t randomGoalValue1, std::int32_t randomGoalValue2)
        : Player1Win(player1Win), RandomGoalValue1(randomGoalValue1), RandomGoalValue2(randomGoalValue2) {}

    bool Player1Win = false;           // copied from the outcome
    std::int32_t RandomGoalValue1 = 0; // rally points of the first side in the sets it lost
    std::int32_t RandomGoalValue2 = 0; // rally points of the second side in the sets it lost
};

} // namespace Vond::LeagueSystem
