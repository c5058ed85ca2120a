#pragma once
// The main menu's own panels: each one in panelsToInitialize is initialised
// once, when the menu scene wakes, in list order.

#include "engine/core/Ref.hpp"
#include "game/frame/hub/SceneSingleton.hpp"
#include "game/menus/PanelManager.hpp"

#include <vector>

namespace Vond::Managers {

class MainMenuManager : public Vond::Utility::SceneSingleton<MainMenuManager> {
public:
    static constexpr const char* kTypeName = "Vond::Managers::MainMenuManager";

    std::vector<Engine::Ref<Menu::PanelManager>> PanelsToInitialize;

    void Awake() override;
};

} // namespace Vond::Managers
