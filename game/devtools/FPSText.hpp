#pragma once
// A frames-per-second number in a text element: one over the game frame time
// smoothed over about ten frames, to the nearest whole number.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace Vond::Utility {

class FPSText : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Ui::Text> fpsText;
    float deltaTime = 0.0f; // s, smoothed frame time

    void Update() override;
};

} // namespace Vond::Utility
