#pragma once
// `dunewave --monkey SECONDS`: boots the game as usual (the main menu, or the
// level with --level) and lets the monkey (game/devtools/Monkey.hpp) storm it
// for that many seconds of play: simulated seconds headless, real ones in a
// window. Coins are watched every frame; at the end the save must hold what
// the game holds.

#include "app/Options.hpp"

namespace Engine {
class Platform;
class Runtime;
} // namespace Engine

namespace Vond::App {

// 0 when the storm passed, 1 on an error line, negative coins, a save that
// disagrees with the game or a failed write, each with a "dunewave: monkey:" line.
int RunMonkey(const Options& options, Engine::Runtime& runtime, Engine::Platform& platform);

} // namespace Vond::App
