/*
 * Initialises the listed menu panels when the scene wakes and skips empty references.
 */
#include "game/menus/MainMenuManager.hpp"

namespace Vond::Managers {

void MainMenuManager::Awake() {
    for (Engine::Ref<Menu::PanelManager>& panel : PanelsToInitialize) {
        if (Menu::PanelManager* p = panel.Get()) {
            p->Initialize();
        }
    }
}

} // namespace Vond::Managers
