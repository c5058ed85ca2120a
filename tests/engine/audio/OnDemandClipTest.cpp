#include "engine/audio/OnDemandClip.hpp"

#include <gtest/gtest.h>

#include <atomic>

namespace {

// Made on request, shared while held, freed when the last holder lets go, and made again after.
TEST(OnDemandClip, IsMadeWhenAskedSharedWhileHeldAndFreedAfter) {
    std::atomic<int> made{0};
    Engine::OnDemandClip loop("Loop", [&made] {
        ++made;
        return Engine::AudioClip::Tone("Loop", 440.0, 0.1);
    });
    EXPECT_FALSE(loop.Resident());
    EXPECT_EQ(loop.Request(), nullptr) << "the first request only starts it";
    auto held = loop.Get(); // waits for the one being made, makes no second
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->SampleCount(), 4800u);
    EXPECT_EQ(loop.Request(), held);
    EXPECT_EQ(loop.Get(), held);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(loop.Resident());

    held.reset();
    EXPECT_FALSE(loop.Resident()) << "nothing keeps the samples once the holder lets go";
    EXPECT_NE(loop.Get(), nullptr);
    EXPECT_EQ(made, 2);
}

TEST(OnDemandClip, RefusesToBeMadeWithoutARecipe) {
    EXPECT_THROW(Engine::OnDemandClip("Loop", nullptr), std::invalid_argument);
}

} // namespace
