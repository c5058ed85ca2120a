/*
 * Feeds pointer and key events to Input and checks what one frame reports about them. Events
 * arrive between calls to BeginFrame, and that call turns them into the state read until the next
 * one. Down and up are edges that last a single frame, while held lasts from press to release.
 */
#include "engine/core/Input.hpp"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Input, PointerStatesLastOneFrame) {
    Input in;
    in.PointerDown({10, 20});
    in.BeginFrame();
    EXPECT_TRUE(in.PointerDownThisFrame());
    EXPECT_TRUE(in.PointerHeld());
    in.PointerMove({30, 40});
    in.BeginFrame();
    EXPECT_FALSE(in.PointerDownThisFrame());
    EXPECT_EQ(in.PointerPosition(), glm::vec2(30, 40));
    ASSERT_EQ(in.Touches().size(), 1u);
    EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Moved);
    in.PointerUp({30, 40});
    in.BeginFrame();
    EXPECT_TRUE(in.PointerUpThisFrame());
    EXPECT_FALSE(in.PointerHeld());
    // The ended touch was still listed in the frame of its release, so it takes one more
    // BeginFrame to drop it.
    in.BeginFrame();
    EXPECT_TRUE(in.Touches().empty());
}

// Press and release both arrive before BeginFrame. Comparing just the held state from frame to
// frame would miss the tap, so both edges must be kept.
TEST(Input, ATapInsideOneFrameIsBothDownAndUp) {
    Input in;
    in.PointerDown({1, 1});
    in.PointerUp({1, 1});
    in.BeginFrame();
    EXPECT_TRUE(in.PointerDownThisFrame());
    EXPECT_TRUE(in.PointerUpThisFrame());
    EXPECT_FALSE(in.PointerHeld());
}

// The first finger owns the pointer until it lifts. Neither the position nor the release of touch
// 2 may reach it.
TEST(Input, SecondTouchDoesNotTakeThePrimaryPointer) {
    Input in;
    in.PointerDown({1, 1}, 1);
    in.PointerDown({500, 500}, 2);
    in.BeginFrame();
    EXPECT_EQ(in.PointerPosition(), glm::vec2(1, 1));
    in.PointerUp({500, 500}, 2);
    in.BeginFrame();
    EXPECT_TRUE(in.PointerHeld());
    EXPECT_EQ(in.Touches().size(), 2u) << "an ended touch shows for its last frame";
}

TEST(Input, KeysReportEdges) {
    Input in;
    in.KeyDown(Key::Space);
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyDown(Key::Space));
    // A repeated press while the key is held must not count as a new edge.
    in.KeyDown(Key::Space); // key repeat
    in.BeginFrame();
    EXPECT_FALSE(in.GetKeyDown(Key::Space));
    EXPECT_TRUE(in.GetKey(Key::Space));
    in.KeyUp(Key::Space);
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyUp(Key::Space));
    EXPECT_FALSE(in.GetKey(Key::Space));
}
