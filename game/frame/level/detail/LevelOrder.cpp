/*
 * Works out which level a win count leads to, from a list of level indexes and plain remainders.
 * ListFor picks the ordered first pass or a repeating pass, LevelIndexFor reads the list, and
 * PassEnds tells when it has been played through. Nothing is kept between calls.
 */
#include "game/frame/level/detail/LevelOrder.hpp"

#include "engine/core/Random.hpp"
#include "game/frame/utility/ListExtension.hpp"

namespace Vond::Managers::Scene::detail {

namespace {
int Mod(int a, int n) {
    int r = a % n;
    return r < 0 ? r + n : r;
}
} // namespace

LevelList FirstPass(int count) {
    LevelList list;
    for (int i = 0; i < count; ++i) {
        list.Levels.push_back(i);
    }
    return list;
}

LevelList RepeatingPass(int total, int tutorialCount, bool shuffle, Engine::Random& random) {
    LevelList list = FirstPass(total);
    // With total 10 and tutorialCount 3 the list keeps 3 to 9; with tutorialCount 10 it stays
    // whole.
    if (tutorialCount > 0 && tutorialCount < total) {
        list.Levels.erase(list.Levels.begin(), list.Levels.begin() + tutorialCount);
    }
    if (shuffle) {
        Vond::Extensions::ListExtension::Shuffle(list.Levels, random);
    }
    return list;
}

bool PassEnds(int wins, int listLength, int total) {
    if (listLength <= 0) {
        return false;
    }
    // The first pass ends here: 10 levels, 10 wins. A repeating list of 7 then ends at 17 and 24
    // wins.
    if (wins == listLength) {
        return true;
    }
    // The remainder keeps the dividend's sign, so a first-pass win (wins < total)
    // only matches when the difference is a whole multiple of the list length.
    return wins >= 1 && (wins - total) % listLength == 0;
}

int LevelIndexFor(const LevelList& list, int wins, int levelCount) {
    if (list.Levels.empty() || levelCount <= 0) {
        return 0;
    }
    int n = static_cast<int>(list.Levels.size());
    int k = list.Levels[static_cast<std::size_t>(Mod(wins, n))];
    return Mod(k, levelCount);
}

LevelList ListFor(int wins, int total, int tutorialCount, bool shuffle, Engine::Random& random) {
    return wins < total ? FirstPass(total) : RepeatingPass(total, tutorialCount, shuffle, random);
}

} // namespace Vond::Managers::Scene::detail
