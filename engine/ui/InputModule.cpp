/*
 * Registers the module with the UI system while it is enabled; on disable the system may be
 * absent.
 */
#include "engine/ui/InputModule.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/ui/UiSystem.hpp"

namespace Engine::Ui {

void InputModule::OnEnable() {
    GetRuntime().Get<UiSystem>().AddInputModule(*this);
}

void InputModule::OnDisable() {
    if (auto* ui = GetRuntime().Find<UiSystem>()) {
        ui->RemoveInputModule(*this);
    }
}

} // namespace Engine::Ui
