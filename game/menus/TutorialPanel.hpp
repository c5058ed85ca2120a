#pragma once
// The control hint over a level that waits for its first touch: one hint per
// controller type from Tap on. It shows when a level loads outside the main
// menu and after every restart or finish, and goes on LevelStart. It takes no
// touches: the first tap must reach the control that starts the level.

#include "engine/core/Ref.hpp"
#include "game/frame/events/ListenerHandle.hpp"
#include "game/menus/PanelManager.hpp"

#include <vector>

namespace Vond::Managers::Menu {

class TutorialPanel : public PanelManager {
public:
    std::vector<Engine::Ref<Engine::Object>> TutorialPanels; // index = controller type − 1
    int TutorialId = -1;

    // Registers its listeners once and shows the hint of the configured controller type.
    void Initialize() override;

    void LevelStart();
    void Show();
    void Hide();
    void LevelLoaded();

private:
    bool listening = false;
    std::vector<Vond::Managers::Events::ListenerHandle> listeners; // bus registrations, gone with it
};

} // namespace Vond::Managers::Menu
