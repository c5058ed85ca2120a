#pragma once
// The TEAM page's list of upgrade buttons; its tab initialises it with the way
// levels are paid for.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "game/customisation/upgrades/UpgradeData.hpp"

#include <vector>

namespace Vond::Customisation {

class UpgradeButton;

class UpgradePanel : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<UpgradeButton>> UpgradeButtons;
    UpgradeData::Purchase Purchase;

    // Every button's SetButton, in order, each paying through Purchase.
    void Initialize();
};

} // namespace Vond::Customisation
