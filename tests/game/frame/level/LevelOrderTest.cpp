/*
 * Checks the play-order rules as plain functions, without booting a game. A saved list is first
 * parsed, then tested against the number of levels; the win counter then tells when a pass ends
 * and which entry to play. Bad input has to give a refusal or an index in range.
 */
#include "game/frame/level/detail/LevelOrder.hpp"
#include "engine/core/Random.hpp"
#include "game/frame/level/LevelList.hpp"
#include "game/frame/level/SceneReference.hpp"

#include <gtest/gtest.h>

using Vond::Managers::Scene::LevelList;
namespace order = Vond::Managers::Scene::detail;

TEST(LevelList, ReadsOnlyAnObjectWithAnIntegerArray) {
    EXPECT_EQ(LevelList::FromJson(R"({"levels":[2,0,1]})"), (LevelList{{2, 0, 1}}));
    EXPECT_EQ(LevelList::FromJson(LevelList{{4, 3}}.ToJson()), (LevelList{{4, 3}}));
    // Among these are the numbers just outside 32 bits, 2147483648 and -2147483649, which must be
    // refused and not wrapped.
    for (const char* bad :
         {"", "{", "[0,1]", "null", R"({"level":[0]})", R"({"levels":{}})", R"({"levels":[0,"1"]})",
          R"({"levels":[0.5]})", R"({"levels":[2147483648]})", R"({"levels":[-2147483649]})",
          R"({"levels":[1e400]})", R"({"levels":[18446744073709551615]})"}) {
        EXPECT_FALSE(LevelList::FromJson(bad).has_value()) << bad;
    }
}

TEST(LevelList, PlayableMeansEveryEntryNamesALevel) {
    EXPECT_TRUE((LevelList{{0, 4}}).IsPlayable(5));
    EXPECT_FALSE((LevelList{}).IsPlayable(5));
    // Five levels have the indices 0 to 4, so 5 is the first one out of range.
    EXPECT_FALSE((LevelList{{0, 5}}).IsPlayable(5));
    EXPECT_FALSE((LevelList{{-1}}).IsPlayable(5));
}

TEST(LevelOrder, PassesEndAtTheFirstPassAndEveryRepeatingPass) {
    // 10 levels, 3 played once: the list is rebuilt at 10, then every 7 wins.
    std::vector<int> ends;
    int length = 10;
    for (int wins = 1; wins <= 40; ++wins) {
        if (order::PassEnds(wins, length, 10)) {
            ends.push_back(wins);
            // From the first end on, the list holds only the seven repeating levels, so the next
            // ends are at 10 + 7 = 17 and 17 + 7 = 24.
            length = 7;
        }
    }
    EXPECT_EQ(ends, (std::vector<int>{10, 17, 24, 31, 38}));
    // A difference smaller than the list never matches; a whole multiple does.
    EXPECT_FALSE(order::PassEnds(4, 10, 10));
    // 3 - 10 = -7 is a multiple of 7, so negative differences count too.
    EXPECT_TRUE(order::PassEnds(3, 7, 10));
    EXPECT_FALSE(order::PassEnds(5, 0, 10)) << "an empty list cannot end a pass";
}

TEST(LevelOrder, RepeatingPassNeverComesOutEmpty) {
    Engine::Random random(3);
    EXPECT_EQ(order::RepeatingPass(10, 3, false, random), (LevelList{{3, 4, 5, 6, 7, 8, 9}}));
    // Loop start 4 of 4 levels would leave nothing to repeat, so all the levels are used.
    EXPECT_EQ(order::RepeatingPass(4, 4, false, random), (LevelList{{0, 1, 2, 3}}));
    EXPECT_EQ(order::RepeatingPass(4, -2, false, random), (LevelList{{0, 1, 2, 3}}));
}

TEST(LevelOrder, LevelIndexWrapsDamagedCountersIntoRange) {
    LevelList list{{3, 4, 5, 6, 7, 8, 9}};
    EXPECT_EQ(order::LevelIndexFor(list, 10, 10), 6);
    // Counter -1 wraps to the last entry, 9. Below, entry 12 wraps over 10 levels to 2.
    EXPECT_EQ(order::LevelIndexFor(list, -1, 10), 9);
    EXPECT_EQ(order::LevelIndexFor(LevelList{{12}}, 0, 10), 2);
}

TEST(SceneReference, NameIsBetweenTheLastSlashAndTheLastDot) {
    EXPECT_EQ((Vond::Utility::SceneReference{"Scenes/DeveloperTavik.scene"}).SceneName(), "DeveloperTavik");
    // Only the extension goes: the dot in the folder and the earlier one in the name do not cut
    // it.
    EXPECT_EQ((Vond::Utility::SceneReference{"a/b.c/Level.v2.scene"}).SceneName(), "Level.v2");
    EXPECT_EQ((Vond::Utility::SceneReference{"Plain"}).SceneName(), "Plain");
}
