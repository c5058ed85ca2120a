/*
 * Fills one upgrade's labels from its UpgradeData and passes the buy tap on to it. SetButton sets
 * the fixed texts and then calls SetValues, which reads the stored level afresh; Upgrade calls
 * SetValues again after each attempt, so no level is kept here.
 */
#include "game/customisation/upgrades/UpgradeButton.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include <cmath>

namespace Vond::Customisation {

std::string UpgradeButton::WholeNumber(float value) {
    // Rounding has no meaningful result for infinity or NaN, so those show as "0".
    if (!std::isfinite(value)) {
        return "0";
    }
    return std::to_string(std::llround(static_cast<double>(value)));
}

void UpgradeButton::SetButton() {
    if (!UpgradeData) {
        return;
    }
    if (auto* icon = Icon.Get()) {
        icon->sprite = UpgradeData->GetIcon();
    }
    if (auto* name = Name.Get()) {
        name->text = UpgradeData->GetName();
    }
    if (auto* description = Description.Get()) {
        description->text = UpgradeData->GetDescription();
    }
    // Copied before SetValues, which scales the value and gain by it: 0.5 with a multiplier of 100
    // reads "50".
    Multiplier = UpgradeData->UIMultiplier;
    SetValues();
}

void UpgradeButton::SetValues() {
    if (!UpgradeData) {
        return;
    }
    // The type is written in full because inside this class Upgrade names the method.
    const Vond::Customisation::Upgrade u = UpgradeData->GetUpgrade();
    const int shown = UpgradeData->GetLevel() + 1;
    const float multiplier = static_cast<float>(Multiplier);
    // Stored level 49 shows as 50, the first to count as the maximum.
    const bool max = shown >= Vond::Customisation::UpgradeData::kMaxShownLevel;
    if (auto* value = Value.Get()) {
        value->text = WholeNumber(u.Value * multiplier);
    }
    if (auto* price = Price.Get()) {
        price->text = WholeNumber(u.Price);
        price->Owner().SetActive(!max);
    }
    if (auto* gain = ValueIncrease.Get()) {
        gain->text = "+" + WholeNumber(u.ValueIncrease * multiplier);
        gain->Owner().SetActive(!max);
    }
    if (auto* level = Level.Get()) {
        level->text = max ? "MAX" : "Lv. " + std::to_string(shown);
    }
    if (auto* button = Button.Get()) {
        button->interactable = !max;
    }
}

void UpgradeButton::Upgrade() {
    if (!UpgradeData) {
        return;
    }
    // The result can be ignored: after a refused purchase the level is unchanged and the labels
    // come out the same.
    UpgradeData->LevelUp(Purchase);
    SetValues();
}

} // namespace Vond::Customisation
