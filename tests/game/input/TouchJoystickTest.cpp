#include "TouchControlFixture.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/input/TouchControlBuilder.hpp"
#include "game/input/TouchJoystick.hpp"

#include <glm/geometric.hpp>

using Engine::Ui::RectTransform;
using Vond::InputSystem::TouchControlBuilder;
using Vond::InputSystem::TouchJoystick;
using Strings = std::vector<std::string>;

namespace {

// A half-size phone screen: 1 pixel is 2 canvas units of the full-screen control.
struct TouchJoystickFixture : TouchControlFixture {
    TouchJoystick* stick = nullptr;

    TouchJoystick& Make(bool moveable, bool showGraphics = true, bool animated = false) {
        runtime.GetScreen() = {540, 960, 160.0f};
        BootWithRecorder();
        TouchJoystick& j = TouchControlBuilder::BuildTouchJoystick(runtime.CreateObject("Controls"));
        j.Moveable = moveable;
        j.ShowGraphics = showGraphics;
        j.Animated = animated;
        j.ShowDuration = 0.5f;
        j.Initialize();
        j.SetInput(true);
        Frames(1);
        stick = &j;
        return j;
    }
    glm::vec2 Ring() const { return RectTransform::Of(stick->Background->Owner()).anchoredPosition; }
    glm::vec2 Knob() const { return RectTransform::Of(*stick->Handler).anchoredPosition; }
};

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

} // namespace

// Touch-down at the screen's centre is the control's centre: the ring sits at offset 0.
// Drags report the offset over the 75-unit range, on the fast list only; the release reports 0.
TEST_F(TouchJoystickFixture, ReportsHoldStartEachDragStepOnTheFastListAndHoldFinish) {
    TouchJoystick& j = Make(false);
    Down({270, 480});
    ExpectNear(j.StartPoint, {540, 960}, "canvas units are twice the pixels");
    ExpectNear(Ring(), {0, 0}, "ring under the finger");

    Move({285, 480}); // 30 units right
    Move({270, 450}); // 60 units down
    Move({470, 480}); // far right: clamped to the rim
    Up({470, 480});

    EXPECT_EQ(Kinds(), (Strings{"start", "drag", "drag", "drag", "finish"}));
    EXPECT_EQ(holds.tableStationary, 0) << "drag steps go through the fast list only";
    const float range = j.HandlerRange;
    EXPECT_EQ(holds.events[0].value, glm::vec3(0.0f));
    EXPECT_NEAR(holds.events[1].value.x, 30.0f / range, 1e-5f);
    EXPECT_NEAR(holds.events[2].value.y, -60.0f / range, 1e-5f);
    EXPECT_NEAR(glm::length(glm::vec2(holds.events[3].value)), 1.0f, 1e-5f);
    EXPECT_EQ(holds.events[4].value, glm::vec3(0.0f));
    EXPECT_EQ(j.InputData, glm::vec2(0.0f));
    ExpectNear(Knob(), {range, 0}, "knob stays on the rim where it was released");
}

// Beyond the range the knob stays on the rim; a moveable stick also slides its
// base after the finger, so dragging back a little reads from the new base.
struct SlideCase {
    bool moveable;
    glm::vec2 ringAfter; // offset from the control's centre, canvas units
    float backInputX;    // input after moving 50 units back toward the start
};
struct TouchJoystickSlide : TouchJoystickFixture, ::testing::WithParamInterface<SlideCase> {};

TEST_P(TouchJoystickSlide, BeyondTheRangeOnlyAMoveableStickSlidesItsBase) {
    const SlideCase& c = GetParam();
    Make(c.moveable);
    Down({270, 480});
    Move({470, 480}); // 400 units right
    EXPECT_NEAR(glm::length(stick->InputData), 1.0f, 1e-5f);
    ExpectNear(Ring(), c.ringAfter, "ring");
    ExpectNear(Knob(), {75, 0}, "knob on the rim");
    Move({445, 480});
    EXPECT_NEAR(stick->InputData.x, c.backInputX, 1e-5f);
    Up({445, 480});
}

INSTANTIATE_TEST_SUITE_P(
    Moveable, TouchJoystickSlide,
    ::testing::Values(SlideCase{false, {0, 0}, 1.0f},             // 350 right of the fixed base
                      SlideCase{true, {325, 0}, 25.0f / 75.0f})); // base at 400 - 75, finger 25 past it

TEST_F(TouchJoystickFixture, WithoutGraphicsItReportsButIsNeverShown) {
    TouchJoystick& j = Make(false, /*showGraphics=*/false, /*animated=*/true);
    Engine::Object& ring = j.Background->Owner();
    Down({270, 480});
    Move({285, 480});
    Frames(60);
    EXPECT_EQ(Kinds(), (Strings{"start", "drag"}));
    EXPECT_EQ(j.Background->alpha, 0.0f);
    EXPECT_TRUE(ring.ActiveSelf());
    EXPECT_EQ(ring.LocalScale(), glm::vec3(1.0f)) << "no show animation ran";
    Up({285, 480});
}

// The show and hide animation runs on real time: a paused game still sees it.
TEST_F(TouchJoystickFixture, AnimatedShowAndHideIgnoreTheTimeScale) {
    TouchJoystick& j = Make(false, true, /*animated=*/true);
    Engine::Object& ring = j.Background->Owner();
    EXPECT_EQ(ring.LocalScale(), glm::vec3(0.0f)) << "hidden until touched";
    runtime.GetTime().SetTimeScale(0.0f);
    Down({270, 480});
    Frames(40); // 0.67 s > 0.5 s
    EXPECT_NEAR(j.Background->alpha, 1.0f, 1e-5f);
    EXPECT_NEAR(ring.LocalScale().x, 1.0f, 1e-5f);
    Up({270, 480});
    Frames(40);
    EXPECT_NEAR(j.Background->alpha, 0.0f, 1e-5f);
    EXPECT_NEAR(ring.LocalScale().x, 0.0f, 1e-5f);
}

TEST_F(TouchJoystickFixture, PlainGraphicsAreSwitchedOnAndOff) {
    TouchJoystick& j = Make(false, true, /*animated=*/false);
    Engine::Object& ring = j.Background->Owner();
    Down({100, 100});
    EXPECT_TRUE(ring.ActiveSelf());
    ExpectNear(Ring(), glm::vec2(200, 200) - glm::vec2(540, 960), "ring at the finger");
    Up({100, 100});
    EXPECT_FALSE(ring.ActiveSelf());
}

// Switched off, the area takes no new touches and the stick hides; on again, it works.
TEST_F(TouchJoystickFixture, SetInputGatesNewTouches) {
    TouchJoystick& j = Make(false, true, false);
    Down({270, 480});
    j.SetInput(false);
    EXPECT_FALSE(j.Background->Owner().ActiveSelf()) << "hidden at once";
    Move({285, 480});
    Up({285, 480});
    EXPECT_EQ(Kinds(), (Strings{"start", "drag", "finish"})) << "a touch already down still ends";

    holds.events.clear();
    Down({270, 480});
    Up({270, 480});
    EXPECT_TRUE(holds.events.empty());

    j.SetInput(true);
    Down({270, 480});
    Up({270, 480});
    EXPECT_EQ(Kinds(), (Strings{"start", "finish"}));
}

// A screen of size 0 maps every point to 0 instead of dividing by it.
TEST(JoystickMapping, ScreenFractionsClampAndAZeroScreenGivesZero) {
    Engine::Runtime runtime;
    TouchJoystick& j = runtime.CreateObject("J").AddComponent<TouchJoystick>();
    j.RectSize = {1000, 2000};
    runtime.GetScreen() = {500, 1000, 160.0f};
    EXPECT_EQ(j.ScreenPosToCanvasPos({250, 250}), glm::vec2(500, 500));
    EXPECT_EQ(j.ScreenPosToCanvasPos({-10, 5000}), glm::vec2(0, 2000));
    runtime.GetScreen() = {0, 0, 160.0f};
    EXPECT_EQ(j.ScreenPosToCanvasPos({250, 250}), glm::vec2(0, 0));
}
