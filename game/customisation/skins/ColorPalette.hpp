#pragma once
// The colours the background gradient cycles through.

#include "game/customisation/skins/ColorBP.hpp"

#include <vector>

namespace Vond::Customisation {

struct ColorPalette {
    std::vector<ColorBP> colors;
};

} // namespace Vond::Customisation
