#include "engine/platform/sdl/detail/AtlasPacker.hpp"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using Engine::detail::AtlasPacker;
using Place = AtlasPacker::Place;

bool Overlap(const Place& a, const Place& b) {
    return a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Label-like rectangles (a few heights, many widths) until the atlas refuses one: every place lies
// on its page, none overlaps another, and the refusal comes only once every page is open.
TEST(AtlasPacker, FillsItsPagesWithoutOverlapThenRefuses) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> width(4, 180);
    const int heights[] = {18, 22, 30, 46};
    AtlasPacker packer(256, 3);
    std::vector<Place> placed;
    for (int i = 0; i < 10000; ++i) {
        const Place p = packer.Allocate(width(random), heights[random() % 4]);
        if (!p.Placed()) {
            break;
        }
        placed.push_back(p);
    }
    ASSERT_GT(placed.size(), 20u);
    ASSERT_LT(placed.size(), 10000u) << "three small pages never filled";
    EXPECT_EQ(packer.Pages(), 3);
    long long area = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Place& p = placed[i];
        EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x + p.width <= 256 && p.y + p.height <= 256) << i;
        area += static_cast<long long>(p.width) * p.height;
        for (std::size_t j = 0; j < i; ++j) {
            ASSERT_FALSE(Overlap(p, placed[j])) << i << " overlaps " << j;
        }
    }
    EXPECT_EQ(packer.Used(0) + packer.Used(1) + packer.Used(2), area);
    // Shelves of like heights: the pages end well filled, not a third empty.
    EXPECT_GT(area, 3LL * 256 * 256 * 7 / 10);
}

TEST(AtlasPacker, AFreedPlaceIsReusedAndAnEmptiedPageIsWholeAgain) {
    AtlasPacker packer(128, 1);
    std::vector<Place> row;
    for (int i = 0; i < 4; ++i) {
        row.push_back(packer.Allocate(32, 20));
    }
    const Place below = packer.Allocate(100, 30);
    ASSERT_TRUE(below.Placed());
    // The gap a freed label leaves takes one no wider and no taller, in the same place.
    packer.Free(row[1]);
    const Place again = packer.Allocate(30, 18);
    EXPECT_EQ(again.page, row[1].page);
    EXPECT_EQ(again.x, row[1].x);
    EXPECT_EQ(again.y, row[1].y);
    // Neighbouring gaps merge: two freed labels take one twice as wide.
    packer.Free(again);
    packer.Free(row[2]);
    const Place wide = packer.Allocate(64, 20);
    EXPECT_EQ(wide.x, row[1].x);
    EXPECT_EQ(wide.y, row[1].y);
    // With everything given back the page takes a rectangle of its full size.
    EXPECT_FALSE(packer.Allocate(128, 128).Placed());
    for (const Place& p : {row[0], wide, row[3], below}) {
        packer.Free(p);
    }
    EXPECT_EQ(packer.Used(0), 0);
    const Place whole = packer.Allocate(128, 128);
    EXPECT_TRUE(whole.Placed());
    EXPECT_EQ(whole.x, 0);
    EXPECT_EQ(whole.y, 0);
    // Cleared, the page is empty at once.
    packer.Clear();
    EXPECT_TRUE(packer.Allocate(128, 128).Placed());
}

TEST(AtlasPacker, RefusesWhatNoPageCouldHold) {
    AtlasPacker packer(64, 2);
    EXPECT_FALSE(packer.Allocate(65, 10).Placed());
    EXPECT_FALSE(packer.Allocate(10, 65).Placed());
    EXPECT_FALSE(packer.Allocate(0, 10).Placed());
    EXPECT_FALSE(packer.Allocate(10, -1).Placed());
    EXPECT_EQ(packer.Pages(), 0) << "a refused rectangle opens no page";
    EXPECT_TRUE(packer.Allocate(64, 64).Placed());
    EXPECT_TRUE(packer.Allocate(64, 64).Placed());
    EXPECT_FALSE(packer.Allocate(1, 1).Placed()) << "both pages are full";
}

} // namespace
