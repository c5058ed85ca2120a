/*
 * Checks that Callback owns its captured state properly and knows when it is empty. The first test
 * follows a shared_ptr captured by several callbacks, whose use count exposes a leaked or doubly
 * released capture. The second builds callbacks from an empty std::function, a null function
 * pointer and a working function.
 */
#include "engine/core/Callback.hpp"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using Engine::Callback;

namespace {
// Counts live copies, so a copy or move that leaks or destroys twice shows.
struct Tracked {
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    long Count() const { return alive.use_count(); }
};
} // namespace

TEST(Callback, SmallAndLargeCapturesCopyMoveAndDestroyCleanly) {
    Tracked small;
    std::array<char, 200> big{};
    big[0] = 'x';
    {
        Callback<int(int)> a = [keep = small.alive](int v) { return v + 1; };
        // The 200-byte array makes this capture far larger than the one above, so both sizes go
        // through the same copies and moves.
        Callback<int(int)> heap = [keep = small.alive, big](int v) { return v + big[0]; };
        // One owner in small and one in each callback.
        EXPECT_EQ(small.Count(), 3);
        Callback<int(int)> copy = a;
        Callback<int(int)> moved = std::move(heap);
        EXPECT_FALSE(heap) << "a moved-from callback is empty";
        // The copy added an owner, while the move passed its own along without adding one.
        EXPECT_EQ(small.Count(), 4);
        EXPECT_EQ(copy(1), 2);
        EXPECT_EQ(moved(1), 1 + 'x');
        copy = moved;
        EXPECT_EQ(copy(0), 'x');
        // Assignment drops the old capture of copy and adds one shared with moved, so the total
        // stays the same.
        EXPECT_EQ(small.Count(), 4) << "the replaced capture was released";
        moved = nullptr;
        EXPECT_EQ(small.Count(), 3);
    }
    EXPECT_EQ(small.Count(), 1);
}

TEST(Callback, EmptySourcesMakeEmptyCallbacksAndCallingOneThrows) {
    std::function<void()> none;
    // The source object exists but holds nothing to call. Wrapping it as an ordinary callable
    // would make the callback look usable, so emptiness has to carry over.
    Callback<void()> fromEmpty = none;
    void (*nullFunction)() = nullptr;
    Callback<void()> fromNull = nullFunction;
    EXPECT_FALSE(fromEmpty);
    EXPECT_FALSE(fromNull);
    EXPECT_THROW(fromEmpty(), std::bad_function_call);

    std::string heard;
    std::function<void(const std::string&)> wrapped = [&](const std::string& s) { heard += s; };
    Callback<void(const std::string&)> ok = wrapped;
    ok("hi");
    EXPECT_EQ(heard, "hi");
}
