/*
 * Initializes the assigned touch control, then enables its input; without one, does nothing.
 */
#include "game/frame/hub/InputManager.hpp"

namespace Vond::Managers {

void InputManager::Initialize() {
    if (auto* control = ControlSystem.Get()) {
        control->Initialize();
        control->SetInput(true);
    }
}

} // namespace Vond::Managers
