#pragma once
// One colour category (hair colour, clothes colour) and the key its choice is saved under.

#include "game/customisation/catalogue/ColorData.hpp"

#include <string>
#include <vector>

namespace Vond::Customisation {

class ColorDataList {
public:
    std::string selectedPPref;
    std::vector<ColorData> colors;

    void Initialize();
    int GetSelectedIndex() const;
    const ColorData* GetColor(int index) const;
    const std::vector<ColorData>& GetColors() const { return colors; }
    const ColorData* GetSelected() const { return GetColor(GetSelectedIndex()); }
};

} // namespace Vond::Customisation
