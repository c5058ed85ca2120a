#pragma once
// `dunewave --script FILE`: boots the game as usual and plays a UI script
// against it (game/devtools/UiScript.hpp).

#include "app/Options.hpp"

namespace Engine {
class Platform;
class Runtime;
} // namespace Engine

namespace Vond::App {

// 0 when every line held, 1 on the first unmet expectation (or a run that ended
// first), 2 when the script cannot be read or has a malformed line.
int RunScript(const Options& options, Engine::Runtime& runtime, Engine::Platform& platform);

} // namespace Vond::App
