#pragma once
// The autoplay mode: `dunewave --headless --level --autoplay --matches N
// [--seed S] [--tier T] [--skill K]` boots the game straight into the level and
// lets the autopilot play the player's side for N whole matches, printing one
// JSON line per match and one summary line on stdout (logs go to stderr).
//
// The player's saves are left alone: unless --data-dir names a folder, the run
// keeps its settings in memory, and --tier is written there as the saved
// tournament tier the match reads its enemy difficulty from.

#include "app/Options.hpp"

namespace Engine {
class Platform;
class Runtime;
} // namespace Engine

namespace Vond::App {

// Called by main() instead of RunGame when options.autoplay is set, on a fresh
// runtime. Returns the process exit code: 0 when every match was played, 1
// when the run had to stop (the reason is on stderr).
int RunAutoplay(const Options& options, Engine::Runtime& runtime, Engine::Platform& platform);

} // namespace Vond::App
