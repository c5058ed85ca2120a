#pragma once
// The hub's start-up steps for the managers above the frame, as "ManagerScene" holds
// them: the menus' screen hub, analytics, the league, the match's start screen and the
// interstitial scheduler, each started at the place MainManager::Initialize gives it.

#include "game/frame/hub/HubStartUp.hpp"

namespace Vond::Content {

class ManagerStartUp : public Vond::Managers::HubStartUp {
public:
    Vond::Managers::SavedValueCheck::Rules SavedValueRules() const override;
    void FindMenus(Vond::Managers::MainManager& hub) override;
    void StartMenus(Vond::Managers::MainManager& hub) override;
    void StartSdk(Vond::Managers::MainManager& hub) override;
    void StartLeague(Vond::Managers::MainManager& hub) override;
    void StartGameStart(Vond::Managers::MainManager& hub) override;
    void StartInterstitials(Vond::Managers::MainManager& hub) override;
};

} // namespace Vond::Content
