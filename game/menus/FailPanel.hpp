#pragma once
// The panel after a lost match: the level number, "Retry" (the circle closes
// and the same level reloads) and "Main menu".

#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"
#include "game/menus/PanelManager.hpp"

namespace Vond::Managers::Menu {

class FailPanel : public PanelManager {
public:
    Engine::Ref<Engine::Ui::Text> LevelText;

    void Appear(const Events::EventArgs* eventArgs) override;
    // Fades out and closes the circle, which restarts the level.
    void HandleRestartButton();
    void BackToMainMenuButton();
};

} // namespace Vond::Managers::Menu
