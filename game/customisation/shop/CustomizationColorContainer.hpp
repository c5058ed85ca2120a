#pragma once
// The colour swatches of one outfit category, or none.

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

#include <vector>

namespace Vond::Customisation {

class ColorDataList;
class CustomizationColor;

struct CustomizationColorContainer {
    Engine::Ref<Engine::Object> colorContainer;
    ColorDataList* colorData = nullptr;
    std::vector<Engine::Ref<CustomizationColor>> colorList;
};

} // namespace Vond::Customisation
