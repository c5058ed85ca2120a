#pragma once
// The hub's three upgrades. The match reads the player's current values here:
// Speed when the player's athlete initialises, Power and Accuracy at each use.
// Until the builder of "ManagerScene" hands over the shipped tables, each
// upgrade stands at its base value with no levels to buy.

#include "engine/core/Behaviour.hpp"
#include "game/customisation/upgrades/UpgradeData.hpp"

#include <memory>

namespace Vond::Customisation {

class UpgradeManager : public Engine::Behaviour {
public:
    static constexpr float kBaseSpeed = 5.0f;     // m/s, the player's athlete at full stick
    static constexpr float kBasePower = 0.0f;     // 0..1, the player's dunk from highest (0) to lowest (1)
    static constexpr float kBaseAccuracy = 60.0f; // %, dunk-set chance and serve precision (100 exact)

    UpgradeManager();

    std::shared_ptr<UpgradeData> Speed;
    std::shared_ptr<UpgradeData> Power;
    std::shared_ptr<UpgradeData> Accuracy;

    float SpeedValue() const { return Speed->GetValue(); }
    float PowerValue() const { return Power->GetValue(); }
    float AccuracyValue() const { return Accuracy->GetValue(); }
};

} // namespace Vond::Customisation
