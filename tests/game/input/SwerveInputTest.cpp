/*
 * Feeds scripted touches to a swerve control and checks the hold events it raises. Make sets a
 * screen 540 pixels wide, boots the hub with its recorder, then builds, initialises and switches
 * on the control; after that each touch call steps one frame and the recorder in holds keeps what
 * came out. Sensitivity has to be set before Initialize, because that call turns it into a factor
 * per pixel.
 */
#include "TouchControlFixture.hpp"

#include "game/input/SwerveInput.hpp"
#include "game/input/TouchControlBuilder.hpp"

using Vond::InputSystem::SwerveInput;
using Vond::InputSystem::TouchControlBuilder;
using Strings = std::vector<std::string>;

namespace {
struct SwerveFixture : TouchControlFixture {
    SwerveInput& Make(float sensitivity) {
        runtime.GetScreen() = {540, 960, 160.0f};
        BootWithRecorder();
        SwerveInput& s = TouchControlBuilder::BuildSwerveInput(runtime.CreateObject("Controls"));
        s.Sensitivity = sensitivity;
        s.Initialize();
        s.SetInput(true);
        Frames(1);
        return s;
    }
};
} // namespace

// Each drag step reports the finger's movement since the previous step, per
// screen width, times the sensitivity, in the one record the control re-uses.
TEST_F(SwerveFixture, ReportsMovementSinceTheLastStepInOneReusedRecord) {
    SwerveInput& s = Make(2.0f);
    Down({100, 100});
    Move({154, 100}); // +54 px: 2 × 54 / 540
    Move({154, 127}); // +27 px up
    Move({100, 100}); // back
    Up({100, 100});

    ASSERT_EQ(Kinds(), (Strings{"start", "drag", "drag", "drag", "finish"}));
    EXPECT_EQ(holds.tableStationary, 0);
    const glm::vec3 expected[] = {{0, 0, 0}, {0.2f, 0, 0}, {0, 0.1f, 0}, {-0.2f, -0.1f, 0}, {0, 0, 0}};
    for (std::size_t i = 0; i < holds.events.size(); ++i) {
        EXPECT_NEAR(holds.events[i].value.x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(holds.events[i].value.y, expected[i].y, 1e-5f) << i;
        EXPECT_EQ(holds.events[i].value.z, 0.0f) << i;
        EXPECT_EQ(holds.events[i].record, &s.AxisArgs) << "the same record every time";
    }
}

TEST_F(SwerveFixture, AStepWithoutMovementReportsZero) {
    SwerveInput& s = Make(2.0f);
    Down({100, 100});
    Move({154, 100});
    // OnDrag is called directly with the position the last Move ended on, so the step is 154 - 154
    // = 0. Measured from the touch-down it would be 0.2.
    Engine::Ui::PointerEventData still;
    still.position = {154, 100};
    s.OnDrag(still);
    EXPECT_EQ(holds.events.back().value, glm::vec3(0.0f));
    Up({154, 100});
}

// Initialising twice does not shrink the sensitivity again; a zero-width screen gives no output.
TEST_F(SwerveFixture, SensitivityIsPerScreenWidthOnce) {
    SwerveInput& s = Make(2.0f);
    // Make has already initialised the control once; scaling the scaled value again would give 2 /
    // 540 / 540.
    s.Initialize();
    EXPECT_FLOAT_EQ(s.SensitivityPerPixel(), 2.0f / 540.0f);
    runtime.GetScreen().width = 0;
    s.Initialize();
    EXPECT_EQ(s.SensitivityPerPixel(), 0.0f);
}

TEST_F(SwerveFixture, SwitchedOffItTakesNoTouches) {
    SwerveInput& s = Make(1.0f);
    s.SetInput(false);
    Down({100, 100});
    Move({150, 100});
    Up({150, 100});
    EXPECT_TRUE(holds.events.empty());
}
