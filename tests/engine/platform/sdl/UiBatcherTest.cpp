/*
 * Checks that quads are grouped into few batches without changing which one ends up on top. Each
 * quad carries its number in its colour, so the draw order can be read back from the batches once
 * Add has placed them. A table of small layouts fixes the exact grouping, and random screens then
 * test the ordering rule on each overlapping pair.
 */
#include "engine/platform/sdl/detail/UiBatcher.hpp"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using Engine::detail::UiBatcher;
using Engine::detail::UiBounds;
using Engine::detail::UiVertex;

// A quad whose colour's red holds its number, to find it again among the batches.
std::array<UiVertex, 4> Quad(int id) {
    // The vertices carry no positions, since Add is given the bounds separately. A float holds
    // these small numbers exactly, so casting back to int is lossless.
    UiVertex v{};
    v.colour.r = static_cast<float>(id);
    return {v, v, v, v};
}

UiBounds Box(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y1}};
}

// The batches as "program:ids" in draw order, e.g. "1:0,2 2:1".
std::string Layout(const UiBatcher& batcher) {
    std::string out;
    for (std::size_t i = 0; i < batcher.Count(); ++i) {
        const UiBatcher::Batch& b = batcher.At(i);
        out += (i ? " " : "") + std::to_string(b.program) + ":";
        // Four vertices make a quad, so the first of each four gives its number.
        for (std::size_t q = 0; q < b.vertices.size(); q += 4) {
            out += (q ? "," : "") + std::to_string(static_cast<int>(b.vertices[q].colour.r));
        }
    }
    return out;
}

TEST(UiBatcher, JoinsItsKindOnlyPastQuadsItDoesNotTouch) {
    struct Item {
        int program;
        std::uint32_t texture;
        UiBounds bounds;
    };
    const UiBounds left = Box(-1.0f, -1.0f, -0.5f, -0.5f);
    const UiBounds right = Box(0.5f, 0.5f, 1.0f, 1.0f);
    // It shares the strip from -0.6 to -0.5 with left and from 0.5 to 0.6 with right, while those
    // two stay apart.
    const UiBounds middle = Box(-0.6f, -0.6f, 0.6f, 0.6f); // overlaps both
    struct Case {
        const char* what;
        std::vector<Item> items;
        const char* layout;
    };
    // In the last case quad 2 cannot pass quad 1, as both lie in the middle, so it opens a second
    // batch of program 1. Quad 4 on the right clears quad 3 on the left and joins quad 2's batch,
    // not quad 0's. Default bounds, as in the case before it, count as touching everything.
    const Case cases[] = {
        {"a run of one kind is one batch", {{1, 0, left}, {1, 0, right}, {1, 0, middle}}, "1:0,1,2"},
        {"a button, its label, the next button apart from that label",
         {{1, 0, left}, {4, 9, left}, {1, 0, right}, {4, 9, right}},
         "1:0,2 4:1,3"},
        {"a shape over a label stays over it", {{1, 0, left}, {4, 9, left}, {1, 0, middle}}, "1:0 4:1 1:2"},
        {"a label on another page is another batch",
         {{4, 9, left}, {4, 8, right}, {4, 9, right}},
         "4:0 4:1 4:2"},
        {"a quad that could be anywhere waits its turn",
         {{1, 0, left}, {4, 9, UiBounds{}}, {1, 0, right}},
         "1:0 4:1 1:2"},
        {"it joins the latest batch of its kind, past others it does not touch",
         {{1, 0, left}, {2, 0, middle}, {1, 0, middle}, {3, 0, left}, {1, 0, right}},
         "1:0 2:1 1:2,4 3:3"},
    };
    for (const Case& c : cases) {
        UiBatcher batcher;
        int id = 0;
        for (const Item& item : c.items) {
            batcher.Add(item.program, item.texture, Quad(id++), item.bounds);
        }
        EXPECT_EQ(Layout(batcher), c.layout) << c.what;
    }
}

// Random screens of overlapping quads of four kinds: wherever two quads overlap they draw in the
// order they came, every quad draws once, and the batches are fewer than the quads.
TEST(UiBatcher, KeepsPaintersOrderWhereverQuadsOverlap) {
    // The fixed seed gives the same random sequence on each run, so a failure can be repeated.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> at(-1.0f, 0.9f);
    std::uniform_real_distribution<float> extent(0.02f, 0.4f);
    UiBatcher batcher; // reused: a pass starts from Clear
    for (int screen = 0; screen < 50; ++screen) {
        batcher.Clear();
        std::vector<UiBounds> bounds;
        for (int id = 0; id < 60; ++id) {
            const float x = at(random);
            const float y = at(random);
            bounds.push_back(Box(x, y, x + extent(random), y + extent(random)));
            // Four programs share one texture, so here the program alone decides a quad's kind.
            batcher.Add(static_cast<int>(random() % 4), 0, Quad(id), bounds.back());
        }
        std::map<int, int> drawnAt; // quad id -> its place in the drawing
        int place = 0;
        for (std::size_t i = 0; i < batcher.Count(); ++i) {
            const auto& v = batcher.At(i).vertices;
            for (std::size_t q = 0; q < v.size(); q += 4) {
                drawnAt[static_cast<int>(v[q].colour.r)] = place++;
            }
        }
        // place counts the quads drawn and the map counts distinct numbers; only when both are 60
        // is none lost or drawn twice.
        ASSERT_EQ(place, 60);
        ASSERT_EQ(drawnAt.size(), 60u);
        EXPECT_LT(batcher.Count(), 60u);
        for (int a = 0; a < 60; ++a) {
            for (int b = a + 1; b < 60; ++b) {
                // a was added before b, so it must be drawn earlier. Pairs that do not overlap may
                // swap freely, which is what leaves room for batching.
                if (bounds[static_cast<std::size_t>(a)].Overlaps(bounds[static_cast<std::size_t>(b)])) {
                    ASSERT_LT(drawnAt[a], drawnAt[b])
                        << "screen " << screen << ": " << b << " drawn under " << a;
                }
            }
        }
    }
}

} // namespace
