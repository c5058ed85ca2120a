/*
 * Checks how a line's points turn into world positions, and how its point and width accessors
 * treat indices and fractions outside their range.
 */
#include "engine/graphics/LineRenderer.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"

#include <gtest/gtest.h>

using namespace Engine;

TEST(LineRenderer, LocalPointsFollowTheOwnerAndWorldPointsDoNot) {
    Runtime rt;
    Object& o = rt.CreateObject("Line");
    o.SetPosition({10, 0, 0});
    o.SetRotation(Math::Euler(0, 90, 0)); // local +z becomes world +x
    auto& line = o.AddComponent<LineRenderer>();
    line.SetPositions({{0, 0, 0}, {0, 1, 2}});

    std::vector<glm::vec3> world = line.WorldPositions();
    EXPECT_EQ(world, line.Positions()) << "world space is drawn as given";

    line.useWorldSpace = false;
    world = line.WorldPositions();
    ASSERT_EQ(world.size(), 2u);
    // Local (0, 1, 2) turned by 90 degrees about y becomes (2, 1, 0); adding the owner's (10, 0,
    // 0) gives (12, 1, 0).
    EXPECT_NEAR(world[1].x, 12.0f, 1e-5f);
    EXPECT_NEAR(world[1].y, 1.0f, 1e-5f);
    EXPECT_NEAR(world[1].z, 0.0f, 1e-5f);
}

TEST(LineRenderer, IndexAccessOutOfRangeIsHarmless) {
    Runtime rt;
    auto& line = rt.CreateObject("Line").AddComponent<LineRenderer>();
    line.SetPositions({{1, 2, 3}});
    // A write past the end is dropped and does not lengthen the line; a read there gives zero.
    line.SetPosition(5, {9, 9, 9});
    EXPECT_EQ(line.PositionCount(), 1u);
    EXPECT_EQ(line.GetPosition(5), glm::vec3(0.0f));
    line.SetPositionCount(3);
    EXPECT_EQ(line.GetPosition(2), glm::vec3(1, 2, 3)) << "grows with copies of the last point";
    line.startWidth = 0.2f;
    line.endWidth = 0.0f;
    // Width runs linearly from 0.2 to 0, so halfway is 0.1; t = 2 counts as 1 and gives the end
    // width.
    EXPECT_FLOAT_EQ(line.WidthAt(0.5f), 0.1f);
    EXPECT_FLOAT_EQ(line.WidthAt(2.0f), 0.0f) << "t is clamped";
}
