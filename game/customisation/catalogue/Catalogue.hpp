#pragma once
// Everything the player can wear, read from assets/customisation/Catalogue.json:
// the six item categories in a fixed order, the two colour categories, and the
// clothes colours that start locked behind the random colour draw.

#include "game/customisation/catalogue/ColorDataList.hpp"
#include "game/customisation/catalogue/ItemDataList.hpp"
#include "game/customisation/skins/ColorPalette.hpp"
#include "game/frame/prefs/SavedValueCheck.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vond::Customisation {

class Catalogue {
public:
    static constexpr const char* kFileName = "Catalogue.json";
    // Item categories, in this order.
    static constexpr int kHair = 0, kHairClips = 1, kHats = 2, kClothes = 3, kArmPads = 4, kLegPads = 5;
    static constexpr std::size_t kItemCategoryCount = 6;
    // Colour categories, in this order.
    static constexpr int kHairColour = 0, kClothesColour = 1;
    static constexpr std::size_t kColourCategoryCount = 2;

    std::vector<ItemDataList> Items;
    std::vector<ColorDataList> Colours;
    int SpinPrice = 200;             // coins for one random colour unlock
    std::vector<bool> LockedColours; // per clothes colour: starts locked on a fresh save
    ColorPalette BackgroundPalette;  // the match sky's colour cycle

    // The catalogue in `text`, or none with "<file>: <field>: <what>" in `error`.
    static std::optional<Catalogue> Parse(std::string_view text, const std::string& file, std::string* error);
    // The file in `folder`; logs the problem and returns none when it cannot be used.
    static std::optional<Catalogue> Load(const std::filesystem::path& folder);
    // The running game's catalogue, read on first use.
    static Catalogue& Shared();

    // Bounds of every saved choice and unlock, for the start-up check.
    Vond::Managers::SavedValueCheck::Rules SavedValueRules() const;
};

} // namespace Vond::Customisation
