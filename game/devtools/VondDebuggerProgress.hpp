#pragma once
// One progress bar of the debug canvas: a slider and an optional title.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

#include <string>

namespace Vond::DevTools {

class VondDebuggerProgress : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Ui::Slider> slider;
    Engine::Ref<Engine::Ui::Text> title;

    // The slider runs 0..maxValue at value; the title reads "<objectName> :" and shows only with showTitle.
    void Setup(const std::string& objectName, float maxValue, float value, bool showTitle);
    void SetValue(float value);
    void SetMaxValue(float maxValue);
};

} // namespace Vond::DevTools
