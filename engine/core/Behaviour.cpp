/*
 * Stores the enabled switch and reports a change to the runtime only once the behaviour is awake.
 */
#include "engine/core/Behaviour.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"

namespace Engine {

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) {
        return;
    }
    enabled = value;
    if (awoken) {
        GetRuntime().RefreshEnabled(*this);
    }
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabledState;
}

} // namespace Engine
