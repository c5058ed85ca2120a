#pragma once
// One upgrade (speed, power or accuracy): its authored levels, how it keeps
// growing past them, its display texts and the saved key of the level bought.
// The level is the only state; values and prices are worked out from the table
// on every read, so a changed table applies to every save at once.

#include "game/customisation/upgrades/Upgrade.hpp"

#include <functional>
#include <string>
#include <vector>

namespace Vond::Customisation {

class UpgradeData {
public:
    // Levels are shown one up from the stored level ("Lv. 1" for level 0); the
    // button stops at this shown level, so stored levels run from 0 to 49.
    static constexpr int kMaxShownLevel = 50;
    static constexpr int kMaxStoredLevel = kMaxShownLevel - 1;

    // Pays `price` coins when they suffice; true when paid.
    using Purchase = std::function<bool(int price)>;

    std::string Name;
    std::string Description;
    std::string Icon;           // sprite name of the glyph
    std::string PlayerPrefCode; // saved key of the level (int, default 0)
    // The authored levels, level 0 first; never empty once loaded.
    std::vector<Vond::Customisation::Upgrade> Upgrade;
    // Never consulted, so the file does not carry it: the maximum is always kMaxShownLevel.
    int MaxLevel = kMaxShownLevel;
    float ValueMultiplier = 0.0f; // value added per level past the authored ones
    float PriceMultiplier = 0.0f; // price added per level past the authored ones
    int UIMultiplier = 1;         // the button shows values times this, as whole numbers

    // One level at `value` that never grows or costs anything: the base an
    // upgrade stands at where no table was loaded.
    static UpgradeData Flat(float value, std::string playerPrefCode);

    // The stored level; 0 when none (or a negative one) is stored.
    int GetLevel() const;
    void SetLevel(int level);
    // The record of `level`: the authored one, or past the table the last one
    // grown linearly by the multipliers. A negative level reads as level 0.
    Vond::Customisation::Upgrade CheckUpgrade(int level) const;
    // The value at the stored level.
    float GetValue() const;
    // Value and price of the stored level, with the gain to the next level.
    Vond::Customisation::Upgrade GetUpgrade() const;
    const std::string& GetName() const { return Name; }
    const std::string& GetDescription() const { return Description; }
    const std::string& GetIcon() const { return Icon; }

    // Buys the next level through `purchase` at the stored level's price, the
    // fraction dropped; stores the new level when paid. True when bought.
    bool LevelUp(const Purchase& purchase);
    // The whole coins a purchase at `level` costs.
    int PriceToPay(int level) const;
};

} // namespace Vond::Customisation
