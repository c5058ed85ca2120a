// Answers an SDK reports from its own threads run on the main thread, in
// order, only when the main thread drains them.

#include "game/ads/MainThreadQueue.hpp"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace AdsTests {

TEST(MainThreadQueue, RunsWhatOtherThreadsPostOnlyWhenDrainedAndInOrder) {
    Vond::Ads::MainThreadQueue queue;
    const std::thread::id main = std::this_thread::get_id();
    std::vector<int> ran;
    bool onMain = true;
    std::thread sdk([&] {
        for (int i = 0; i < 3; ++i) {
            queue.Post([&, i] {
                onMain = onMain && std::this_thread::get_id() == main;
                ran.push_back(i);
            });
        }
    });
    sdk.join();
    EXPECT_TRUE(ran.empty());
    queue.Post([&] { queue.Post([&] { ran.push_back(99); }); }); // posted while draining: next time
    queue.Drain();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(onMain);
    queue.Drain();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 99}));
    EXPECT_TRUE(queue.Empty());
}

} // namespace AdsTests
