#include "StickFixture.hpp"

#include "engine/core/Log.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <cmath>

using Vond::Dunewave::AxisOptions;
using Vond::Dunewave::DynamicJoystick;
using Vond::Dunewave::Joystick;

// A fixed base: the ring stays at rest, so a finger's offset from (768, 256)
// over the 128-unit radius is the raw input.
struct DragCase {
    const char* name;
    float deadZone;
    AxisOptions axes;
    glm::vec2 offset; // finger from the ring's centre, pixels
    glm::vec2 input;  // expected
};

class JoystickDrag : public StickFixture, public ::testing::WithParamInterface<DragCase> {};

TEST_P(JoystickDrag, InputIsTheOffsetOverTheRadiusClampedToTheUnitCircle) {
    const DragCase& c = GetParam();
    Joystick& stick = MakeStick<Joystick>();
    stick.DeadZone = c.deadZone;
    stick.axisOptions = c.axes;
    Down(kRest + glm::vec2(1, 0));
    Move(kRest + c.offset);
    ExpectNear(stick.Input, c.input, 1e-5f);
    ExpectNear(glm::vec2(stick.Horizontal(), stick.Vertical()), c.input, 1e-5f);
    ExpectNear(KnobOf(stick), c.input * kRadius * stick.HandleRange);
    ExpectNear(RingOf(stick), kRest);
}

const float kDiagonal = std::sqrt(0.5f);
INSTANTIATE_TEST_SUITE_P(
    Cases, JoystickDrag,
    ::testing::Values(DragCase{"inside", 0, AxisOptions::Both, {64, -32}, {0.5f, -0.25f}},
                      DragCase{"beyond the rim", 0, AxisOptions::Both, {0, 512}, {0, 1}},
                      DragCase{"diagonal beyond", 0, AxisOptions::Both, {300, 300}, {kDiagonal, kDiagonal}},
                      DragCase{"inside the dead zone", 0.3f, AxisOptions::Both, {32, 0}, {0, 0}},
                      DragCase{"at the dead zone", 0.25f, AxisOptions::Both, {32, 0}, {0, 0}},
                      DragCase{"past the dead zone", 0.3f, AxisOptions::Both, {64, 0}, {0.5f, 0}},
                      DragCase{"horizontal only", 0, AxisOptions::Horizontal, {64, 64}, {0.5f, 0}},
                      DragCase{"vertical only", 0, AxisOptions::Vertical, {64, 64}, {0, 0.5f}},
                      DragCase{"vertical only, beyond", 0, AxisOptions::Vertical, {400, -300}, {0, -1}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

// With both axes live, a snapped axis reads 0 near the other axis's direction
// (within 22.5° of vertical for x, within 22.5° of horizontal for y), else ±1.
TEST_F(StickFixture, SnappingFollowsTheAngleFromUp) {
    Joystick& stick = MakeStick<Joystick>();
    stick.SnapX = stick.SnapY = true;
    struct Case {
        glm::vec2 offset;
        glm::vec2 snapped;
    } cases[] = {
        {{10, 100}, {0, 1}},                             // about 6° from up
        {{60, 100}, {1, 1}},                             // about 31°
        {{100, 30}, {1, 0}},                             // about 73°
        {{-100, -100}, {-1, -1}}, {{-100, -5}, {-1, 0}}, // about 93°
        {{5, -100}, {0, -1}},                            // about 177°
    };
    Down(kRest + glm::vec2(1, 0));
    for (const Case& c : cases) {
        Move(kRest + c.offset);
        EXPECT_EQ(stick.Horizontal(), c.snapped.x) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(stick.Vertical(), c.snapped.y) << c.offset.x << "," << c.offset.y;
    }
    // One live axis: any non-zero value snaps to its sign.
    stick.axisOptions = AxisOptions::Horizontal;
    Move(kRest + glm::vec2(5, 100));
    EXPECT_EQ(stick.Horizontal(), 1.0f);
    EXPECT_EQ(stick.Vertical(), 0.0f);
}

// Released, knob and ring glide home over 0.2 s. A touch during the glide stops
// both and starts from rest, so the dynamic ring lands exactly under the finger.
TEST_F(StickFixture, ReleaseGlidesHomeAndANewTouchCutsTheGlideShort) {
    DynamicJoystick& stick = MakeStick();
    Down({300, 400});
    ExpectNear(RingOf(stick), {300, 400});
    Move({364, 400});
    ExpectNear(stick.Input, {0.5f, 0});
    Up({364, 400});
    EXPECT_EQ(stick.Input, glm::vec2(0.0f));
    Frames(5);
    const glm::vec2 halfway = RingOf(stick);
    EXPECT_GT(glm::distance(halfway, glm::vec2(300, 400)), 1.0f) << "gliding";
    EXPECT_GT(glm::distance(halfway, kRest), 1.0f) << "not there yet";

    Down({500, 900});
    ExpectNear(RingOf(stick), {500, 900});
    ExpectNear(KnobOf(stick), {0, 0});
    Frames(20);
    ExpectNear(RingOf(stick), {500, 900}); // the killed glide no longer pulls it
    Up({500, 900});
    Frames(15); // 0.25 s
    ExpectNear(RingOf(stick), kRest);
    ExpectNear(KnobOf(stick), {0, 0});
}

// Beyond MoveThreshold half-sizes the ring follows the finger by the excess.
TEST_F(StickFixture, TheDynamicRingFollowsAFingerBeyondItsThreshold) {
    DynamicJoystick& stick = MakeStick();
    stick.MoveThreshold(-1.5f);
    EXPECT_EQ(stick.MoveThreshold(), 1.5f) << "kept non-negative";
    Down({300, 400});
    Move({300 + 2.5f * kRadius, 400}); // 2.5 half-sizes: the ring moves 1 half-size
    ExpectNear(RingOf(stick), {300 + kRadius, 400});
    ExpectNear(stick.Input, {1, 0});
    Move({300 + 2.0f * kRadius, 400}); // now 1 half-size from the ring: inside, it stays
    ExpectNear(RingOf(stick), {300 + kRadius, 400});
    ExpectNear(stick.Input, {1, 0});
}

// Only the finger that came down steers; a second one is ignored until it lifts.
TEST_F(StickFixture, ASecondFingerDoesNotTakeOverTheStick) {
    DynamicJoystick& stick = MakeStick();
    Down({300, 400}, 1);
    Down({800, 1200}, 2);
    ExpectNear(RingOf(stick), {300, 400});
    Move({900, 1200}, 2);
    EXPECT_EQ(stick.Input, glm::vec2(0.0f));
    Move({364, 400}, 1);
    ExpectNear(stick.Input, {0.5f, 0});
    Up({900, 1200}, 2);
    ExpectNear(stick.Input, {0.5f, 0});
    Up({364, 400}, 1);
    EXPECT_EQ(stick.Input, glm::vec2(0.0f));
}

TEST_F(StickFixture, FadesInOnceAndVanishesAtOnce) {
    DynamicJoystick& stick = MakeStick();
    stick.Initialize();
    Engine::Ui::CanvasGroup& group = *stick.CanvasGroup;
    stick.PlayerControlActiveChange(true);
    Frames(6); // 0.1 s
    const float partway = group.alpha;
    EXPECT_GT(partway, 0.0f);
    EXPECT_LT(partway, 1.0f);
    stick.PlayerControlActiveChange(true); // already open: no second fade from the start
    Frame();
    EXPECT_GT(group.alpha, partway);
    Frames(10);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);

    Vond::Managers::Events::BoolArgs off(false);
    stick.PlayerControlActiveChange(&off);
    EXPECT_EQ(group.alpha, 0.0f) << "at once";
    EXPECT_TRUE(stick.Owner().ActiveSelf());
    stick.PlayerControlActiveChange(false);
    EXPECT_FALSE(stick.IsOpen);

    // Faded out it still takes touches and computes input.
    Down({300, 400});
    Move({300, 464});
    ExpectNear(stick.Input, {0, 0.5f});
    Up({300, 464});
}

// In the dunk's slow motion the fade still takes 0.25 s of real time.
TEST_F(StickFixture, TheFadeInKeepsItsRealTimeLengthInSlowMotion) {
    DynamicJoystick& stick = MakeStick();
    stick.Initialize();
    runtime.GetTime().SetTimeScale(0.25f);
    stick.PlayerControlActiveChange(true);
    Frames(9); // 0.15 s
    EXPECT_LT(stick.CanvasGroup->alpha, 1.0f);
    Frames(8); // 0.28 s
    EXPECT_FLOAT_EQ(stick.CanvasGroup->alpha, 1.0f);
}

TEST(JoystickSetUp, OutsideACanvasItReportsAndTakesNoInput) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Error, "not placed inside a canvas");
    Engine::Runtime runtime;
    Engine::LogCapture log;
    Engine::Object& area = runtime.CreateObject("Stray");
    Engine::Object& ring = area.CreateChild("Ring");
    auto& stick = area.AddComponent<DynamicJoystick>();
    stick.Background.Reset(&Engine::Ui::RectTransform::Of(ring));
    runtime.Step(1.0 / 60.0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "The Joystick is not placed inside a canvas"), 1);
    Engine::Ui::PointerEventData touch;
    touch.position = {900, 900};
    stick.OnPointerDown(touch);
    stick.OnDrag(touch);
    EXPECT_EQ(stick.Input, glm::vec2(0.0f));
}
