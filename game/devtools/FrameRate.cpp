/*
 * Start switches vertical sync off and sets the application's target frame rate.
 */
#include "game/devtools/FrameRate.hpp"

#include "engine/core/Runtime.hpp"

namespace Vond::DevTools {

void FrameRate::Start() {
    auto& app = GetRuntime().Application();
    app.vSyncCount = 0;
    app.targetFrameRate = kTargetFrameRate;
}

} // namespace Vond::DevTools
