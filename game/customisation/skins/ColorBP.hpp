#pragma once
// One entry of the background palette: a block colour and the sky's two ends.

#include <glm/vec4.hpp>

namespace Vond::Customisation {

struct ColorBP {
    glm::vec4 blockColor{1.0f};
    glm::vec4 TopColor{1.0f};
    glm::vec4 BottomColor{1.0f};
};

} // namespace Vond::Customisation
