#include "StickFixture.hpp"

#include <cmath>

using Vond::Dunewave::AxisOptions;
using Vond::Dunewave::DynamicJoystick;

using Engine::Key;

namespace {
struct KeyboardFixture : StickFixture {
    void Press(Key k) { runtime.GetInput().KeyDown(k); }
    void Release(Key k) { runtime.GetInput().KeyUp(k); }
};
} // namespace

// Arrows and WASD are a drag to the rim in the held direction (opposite keys cancel).
TEST_F(KeyboardFixture, HeldKeysDriveTheStickLikeAFingerOnTheRim) {
    DynamicJoystick& stick = MakeStick();
    const float d = std::sqrt(0.5f);
    struct Case {
        std::vector<Key> keys;
        glm::vec2 input;
    } cases[] = {
        {{Key::Up}, {0, 1}},
        {{Key::D}, {1, 0}},
        {{Key::Left, Key::S}, {-d, -d}},
        {{Key::W, Key::Right}, {d, d}},
        {{Key::A, Key::D, Key::Up}, {0, 1}},
    };
    for (const Case& c : cases) {
        for (Key k : c.keys) {
            Press(k);
        }
        Frames(3);
        ExpectNear(stick.Direction(), c.input, 1e-5f);
        ExpectNear(KnobOf(stick), c.input * kRadius);
        EXPECT_TRUE(stick.IsHeld());
        for (Key k : c.keys) {
            Release(k);
        }
        Frame();
        EXPECT_EQ(stick.Input, glm::vec2(0.0f)) << "all keys up is a release";
        EXPECT_FALSE(stick.IsHeld());
    }
}

// Keys go through the same path: the ring stays at rest (exactly on the rim is
// not beyond the threshold), and axis options and snapping apply.
TEST_F(KeyboardFixture, KeysKeepTheRingAtRestAndFollowTheStickOptions) {
    DynamicJoystick& stick = MakeStick();
    Press(Key::Up);
    Press(Key::Right);
    Frames(600);
    ExpectNear(RingOf(stick), StickFixture::kRest, 1e-4f);
    stick.axisOptions = AxisOptions::Vertical;
    Frame();
    ExpectNear(stick.Direction(), {0, 1}, 1e-6f);
    Release(Key::Up);
    Frame();
    ExpectNear(stick.Direction(), {0, 0}, 1e-6f); // right alone on a vertical stick
}

// A finger takes over from held keys; while it is down the keys are ignored.
TEST_F(KeyboardFixture, AFingerTakesOverFromTheKeys) {
    DynamicJoystick& stick = MakeStick();
    Press(Key::Left);
    Frame();
    ExpectNear(stick.Input, {-1, 0});
    Down({300, 400});
    Move({300, 464});
    ExpectNear(stick.Input, {0, 0.5f});
    Frames(5);
    ExpectNear(stick.Input, {0, 0.5f});
    Up({300, 464});
    Frame();
    ExpectNear(stick.Input, {-1, 0}); // the still-held key steers again
    stick.readKeys = false;
    Release(Key::Left);
    Frames(2);
    ExpectNear(stick.Input, {-1, 0}); // with keys off the stick no longer reads them
}
