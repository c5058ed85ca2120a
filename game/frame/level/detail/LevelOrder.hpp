#pragma once
// The arithmetic of the play order, kept apart from the store and the scenes so
// every pass can be walked in a test.

#include "game/frame/level/LevelList.hpp"

namespace Engine {
class Random;
}

namespace Vond::Managers::Scene::detail {

// 0, 1, ..., count - 1.
LevelList FirstPass(int count);
// The repeating levels: 0..total-1 without the first `tutorialCount`, shuffled
// when asked. Never empty for total >= 1: a tutorial count that would leave
// nothing to repeat keeps the whole list.
LevelList RepeatingPass(int total, int tutorialCount, bool shuffle, Engine::Random& random);
// After the `wins`-th win with a saved list of `listLength` entries: true at the
// end of the first pass and after each full repeating pass.
bool PassEnds(int wins, int listLength, int total);
// The level index for a win count: list[wins mod n] mod levelCount, with
// non-negative remainders so damaged counters cannot index out of range.
int LevelIndexFor(const LevelList& list, int wins, int levelCount);
// The list the flow would hold at this win count, for repairing a damaged save.
LevelList ListFor(int wins, int total, int tutorialCount, bool shuffle, Engine::Random& random);

} // namespace Vond::Managers::Scene::detail
