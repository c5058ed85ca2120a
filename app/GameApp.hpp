#pragma once
// Boots the game on a runtime: opens the save, registers the scenes, loads the
// manager scene, and runs frames on the given platform.

#include "app/Options.hpp"

namespace Engine {
class Platform;
class Runtime;
} // namespace Engine

namespace Vond::App {

// Returns the process exit code.
int RunGame(const Options& options, Engine::Runtime& runtime, Engine::Platform& platform);

} // namespace Vond::App
