#pragma once
// Speed, power and accuracy upgrades. Only the default levels exist so far:
// every upgrade reads its base value.

#include "engine/core/Behaviour.hpp"

class UpgradeManager : public Engine::Behaviour {
public:
    float SpeedValue() const { return 1.0f; }
    float PowerValue() const { return 1.0f; }
    float AccuracyValue() const { return 60.0f; }
};
