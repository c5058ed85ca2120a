#include "engine/render/BlobShadow.hpp"

#include <gtest/gtest.h>

namespace {

TEST(BlobShadow, DarkestAndWidestOnTheGroundFadingWithHeight) {
    Engine::BlobShadow s(0.4f, 0.5f);
    s.fadeHeight = 4.0f;
    s.minScale = 0.5f;
    EXPECT_FLOAT_EQ(s.OpacityAt(0.0f), 0.5f);
    EXPECT_FLOAT_EQ(s.RadiusAt(0.0f), 0.4f);
    EXPECT_FLOAT_EQ(s.OpacityAt(2.0f), 0.25f);
    EXPECT_FLOAT_EQ(s.RadiusAt(2.0f), 0.3f);
    EXPECT_FLOAT_EQ(s.OpacityAt(10.0f), 0.0f);
    EXPECT_FLOAT_EQ(s.RadiusAt(10.0f), 0.2f);
    // Below the ground (sinking through the sand) counts as touching it.
    EXPECT_FLOAT_EQ(s.OpacityAt(-1.0f), 0.5f);
}

} // namespace
