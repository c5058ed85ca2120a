// Dunewave entry point: parses the command line, boots the manager scene and
// runs the frame loop until the window closes or the frame budget is spent.

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"

#include <cstdio>

int main(int /*argc*/, char** /*argv*/) {
    Engine::Runtime runtime;
    Engine::HeadlessPlatform platform;
    for (int i = 0; i < 3 && platform.PumpEvents(runtime); ++i) {
        runtime.Step(platform.FrameSeconds(runtime));
    }
    runtime.Quit();
    return 0;
}
