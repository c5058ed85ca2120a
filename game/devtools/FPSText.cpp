#include "game/devtools/FPSText.hpp"

#include "engine/core/Runtime.hpp"

#include <cmath>
#include <string>

namespace Vond::Utility {

void FPSText::Update() {
    deltaTime += (GetRuntime().GetTime().DeltaTime() - deltaTime) * 0.1f;
    if (Engine::Ui::Text* text = fpsText.Get(); text && deltaTime > 0.0f) {
        // Rounded, not rounded up: the average creeps up on a steady frame time from
        // below, so 1 / average stays a hair above the rate and rounding up would
        // show 51 for frames of exactly 20 ms.
        text->text = std::to_string(std::lround(1.0f / deltaTime));
    }
}

} // namespace Vond::Utility
