#pragma once
// The main menu's top bar: the coin amount, the level about to be played and
// the settings entry, which opens the manager scene's settings panel.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace Vond::Managers::Menu {

class TopPanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Ui::Text> GoldText;
    Engine::Ref<Engine::Ui::Text> LevelText; // optional

    void Initialize();
    // Writes the coins (currency 0) held now.
    void SetGold();
    void SetLevel();
    void OpenSettings();

    // The amount can change under the bar (a purchase, a reward); it follows every update.
    void Update() override;
};

} // namespace Vond::Managers::Menu
