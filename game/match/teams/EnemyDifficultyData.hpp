#pragma once
// One tournament tier's opponents: how fast they run, how often they set a
// dunk, how low their dunks come and how long they wait before walking back.

namespace Engine {
class Random;
}

namespace Vond::Dunewave {

struct EnemyDifficultyData {
    float EnemySpeedDifficulty = 0.0f;               // 0..1, speed from min to max
    float EnemyDunkPercent = 0.25f;                  // %, a dunk set when this >= r for r in 0..99
    float EnemyDunkHeightDifficulty = 0.0f;          // 0..1, dunk height from max (0) to min (1)
    float EnemyWaitTillGoBack = 0.0f;                // s before the enemies walk back to their spots
    float EnemyCharacterGoToPositionMinSpeed = 3.0f; // m/s at difficulty 0
    float EnemyCharacterGoToPositionMaxSpeed = 6.0f; // m/s at difficulty 1
    float EnemyMinDunkHeight = 0.1f;                 // m
    float EnemyMaxDunkHeight = 2.0f;                 // m

    float GetEnemySpeed() const {
        return EnemyCharacterGoToPositionMinSpeed +
               (EnemyCharacterGoToPositionMaxSpeed - EnemyCharacterGoToPositionMinSpeed) *
                   EnemySpeedDifficulty;
    }
    float GetDunkHeight() const {
        return EnemyMaxDunkHeight - (EnemyMaxDunkHeight - EnemyMinDunkHeight) * EnemyDunkHeightDifficulty;
    }
    bool CanTheEnemyDunk(Engine::Random& random) const;
    float GetEnemyBackTime() const { return EnemyWaitTillGoBack; }
    void UpdateEnemyDifficultyData() {}
};

} // namespace Vond::Dunewave
