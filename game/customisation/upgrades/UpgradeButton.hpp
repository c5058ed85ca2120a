#pragma once
// One upgrade on the TEAM page: its glyph, name and line, the value now, the
// gain and price of the next level and the level, and the button that buys it.
// At the last level ("MAX") the gain and price go and the button stops taking taps.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "game/customisation/upgrades/UpgradeData.hpp"

#include <memory>
#include <string>

namespace Engine::Ui {
class Button;
class Image;
class Text;
} // namespace Engine::Ui

namespace Vond::Customisation {

class UpgradeButton : public Engine::Behaviour {
public:
    std::shared_ptr<Vond::Customisation::UpgradeData> UpgradeData;
    Engine::Ref<Engine::Ui::Button> Button;
    Engine::Ref<Engine::Ui::Image> Icon;
    Engine::Ref<Engine::Ui::Text> Name;
    Engine::Ref<Engine::Ui::Text> Description;
    Engine::Ref<Engine::Ui::Text> Value;
    Engine::Ref<Engine::Ui::Text> ValueIncrease;
    Engine::Ref<Engine::Ui::Text> Price;
    Engine::Ref<Engine::Ui::Text> Level;
    int Multiplier = 1; // copied from the data's UIMultiplier
    // How a level is paid for (the main menu's coins); handed over by the panel.
    Vond::Customisation::UpgradeData::Purchase Purchase;

    void Initialize() { SetButton(); }
    // Texts and glyph from the data, then the values.
    void SetButton();
    // The labels of the stored level.
    void SetValues();
    // The buy button's action: buys the next level when the coins suffice, then shows the labels.
    void Upgrade();

    // `value` as a whole number, halves away from zero ("0" format).
    static std::string WholeNumber(float value);
};

} // namespace Vond::Customisation
