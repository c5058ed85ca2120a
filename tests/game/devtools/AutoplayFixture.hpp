#pragma once
// The tests' booted game is the one the benchmarks play (content/scenes/BootedGame.hpp).

#include "content/scenes/BootedGame.hpp"

namespace DevToolsTest {

using BootedGame = Vond::Content::BootedGame;

} // namespace DevToolsTest
