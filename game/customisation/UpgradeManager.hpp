#pragma once
// Speed, power and accuracy upgrades. Only the base levels exist so far: every
// upgrade reads its base value, which a tool or test may set.

#include "engine/core/Behaviour.hpp"

namespace Vond::Customisation {

class UpgradeManager : public Engine::Behaviour {
public:
    static constexpr float kBaseSpeed = 5.0f;     // m/s, the player's athlete at full stick
    static constexpr float kBasePower = 0.5f;     // 0..1, the player's dunk from highest (0) to lowest (1)
    static constexpr float kBaseAccuracy = 60.0f; // %, dunk-set chance and serve precision (100 exact)

    float speedValue = kBaseSpeed;
    float powerValue = kBasePower;
    float accuracyValue = kBaseAccuracy;

    float SpeedValue() const { return speedValue; }
    float PowerValue() const { return powerValue; }
    float AccuracyValue() const { return accuracyValue; }
};

} // namespace Vond::Customisation
