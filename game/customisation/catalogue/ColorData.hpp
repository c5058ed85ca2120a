#pragma once
// One colour swatch of a colour category. Colours are never bought.

#include <glm/vec4.hpp>
#include <string>

namespace Vond::Customisation {

class ColorData {
public:
    glm::vec4 Icon{1.0f}; // the swatch's colour
    std::string selectedPPref;
    int id = 0;

    bool CheckIfSelected() const;
    void SetSelected() const;
};

} // namespace Vond::Customisation
