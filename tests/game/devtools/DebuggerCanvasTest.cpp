// The debug canvas's controls found again by name, its anchors, the
// frame-time read-out, and the input module that does nothing.

#include "content/scenes/GameScenes.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "game/devtools/FPSDisplay.hpp"
#include "game/devtools/FPSText.hpp"
#include "game/devtools/FrameRate.hpp"
#include "game/devtools/TestInputModule.hpp"
#include "game/devtools/VondDebuggerCanvas.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::Ui::Rect;
using Vond::DevTools::Anchors;
using Vond::DevTools::FPSDisplay;
using Vond::DevTools::VondDebuggerProgress;
using Vond::Utility::Debugger::VondDebuggerCanvas;

// Holds one runtime and one debug canvas for the tests below. Each control drawn becomes a direct
// child of the canvas's object, so the child count shows whether a Draw call made a new control or
// reused an old one.
struct DebuggerCanvasFixture : ::testing::Test {
    Engine::Runtime runtime{7};
    VondDebuggerCanvas* canvas = nullptr;

    void SetUp() override {
        Engine::Object& o = runtime.CreateObject("Debugger");
        Engine::Ui::RectTransform::Of(o);
        o.AddComponent<Engine::Ui::Canvas>();
        canvas = &o.AddComponent<VondDebuggerCanvas>();
        canvas->progressTemplate.name = "Bar";
        // Fills the root of a new bar: the slider sits on the root itself, the title on a child of
        // it. Both references are set here because the tests read the bar through them.
        canvas->progressTemplate.build = [](Engine::Object& root) {
            auto& bar = root.AddComponent<VondDebuggerProgress>();
            bar.slider.Reset(&root.AddComponent<Engine::Ui::Slider>());
            bar.title.Reset(&root.CreateChild("Title").AddComponent<Engine::Ui::Text>());
        };
    }
    // Counts direct children only: a bar adds one, its Title child is not included.
    std::size_t Children() const { return canvas->Owner().Children().size(); }
};

// The name is the key. A second Draw call with a known name returns the same control and
// overwrites its content, so calling it every frame does not pile up objects.
TEST_F(DebuggerCanvasFixture, ALabelDrawnTwiceIsOneLabelUpdated) {
    const glm::vec4 red(1, 0, 0, 1);
    Engine::Ui::Text& first = canvas->DrawText("Speed", Rect{{10, -10}, {300, 60}}, Anchors::TopLeft, "1 m/s",
                                               red, 40.0f, Engine::Ui::FontStyle::Normal);
    Engine::Ui::Text& second = canvas->DrawText("Speed", Rect{{10, -10}, {300, 60}}, Anchors::TopLeft,
                                                "2 m/s", glm::vec4(1), 50.0f, Engine::Ui::FontStyle::Bold);
    // Compares addresses, since equal contents alone would not prove that the label was reused.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(canvas->texts.size(), 1u);
    EXPECT_EQ(Children(), 1u);
    EXPECT_EQ(second.text, "2 m/s");
    EXPECT_EQ(second.fontSize, 50.0f);
    canvas->DrawText("Other", Rect{{0, 0}, {100, 40}}, Anchors::BottomRight, "x", red, 30.0f,
                     Engine::Ui::FontStyle::Normal);
    EXPECT_EQ(canvas->texts.size(), 2u);
    // Index 1 is "Other", as the list keeps the order of drawing. BottomRight gives (1, 0) for the
    // pivot and both anchors alike; with the two anchors on one point the rect keeps its given
    // size instead of stretching with the parent.
    const auto& place = Engine::Ui::RectTransform::Of(canvas->texts[1]->Owner());
    EXPECT_EQ(place.pivot, glm::vec2(1, 0));
    EXPECT_EQ(place.anchorMin, glm::vec2(1, 0));
    EXPECT_EQ(place.anchorMax, glm::vec2(1, 0));

    // Toggles and bars follow the same rule.
    Engine::Ui::Toggle& toggle =
        canvas->DrawToggle("Slow", Rect{{0, 0}, {300, 60}}, Anchors::Middle, true, "Slow");
    // The state passed in wins over the one the toggle had: drawn on, then drawn again with false,
    // it reads off.
    EXPECT_EQ(&canvas->DrawToggle("Slow", Rect{{0, 0}, {300, 60}}, Anchors::Middle, false, "Slower"),
              &toggle);
    EXPECT_FALSE(toggle.IsOn());
    VondDebuggerProgress* bar =
        canvas->DrawProgress("Power", Rect{{0, 0}, {300, 40}}, Anchors::TopMid, 2, 10, true);
    ASSERT_NE(bar, nullptr);
    // Only the value and the title flag differ from the first call: the slider goes from 2 to 7
    // out of 10, and the title is switched off.
    EXPECT_EQ(canvas->DrawProgress("Power", Rect{{0, 0}, {300, 40}}, Anchors::TopMid, 7, 10, false), bar);
    EXPECT_EQ(bar->slider->Value(), 7.0f);
    EXPECT_EQ(bar->slider->MaxValue(), 10.0f);
    EXPECT_FALSE(bar->title->Owner().ActiveSelf()) << "the title shows only when asked";
    // Seven Draw calls have left four controls: two labels, one toggle and one bar.
    EXPECT_EQ(Children(), 4u);
}

// Bars and labels are looked up separately by kind. Each failing call uses a name that does exist,
// but for the other kind, so a lookup across both lists would remove the wrong control here.
TEST_F(DebuggerCanvasFixture, RemovingAMissingControlLogsItsLineAndChangesNothing) {
    canvas->DrawProgress("Power", Rect{{0, 0}, {300, 40}}, Anchors::TopMid, 2, 10, true);
    canvas->DrawText("Speed", Rect{{0, 0}, {300, 60}}, Anchors::TopLeft, "1", glm::vec4(1), 40.0f,
                     Engine::Ui::FontStyle::Normal);
    {
        // The block limits the expected warning to this single call, so the next one needs its
        // own.
        TestSupport::ExpectLog missingBar(Engine::LogLevel::Warning, "'Speed' progress not founded!");
        canvas->RemoveProgress("Speed"); // a label's name, not a bar's
    }
    {
        TestSupport::ExpectLog missingText(Engine::LogLevel::Warning, "'Power' text not founded!");
        canvas->RemoveText("Power");
    }
    EXPECT_EQ(canvas->progressBars.size(), 1u);
    EXPECT_EQ(canvas->texts.size(), 1u);
    canvas->RemoveProgress("Power");
    canvas->RemoveText("Speed");
    // A frame passes before the children are counted, which leaves room for removals that finish
    // only during a step.
    runtime.Step(1.0 / 60.0);
    EXPECT_TRUE(canvas->progressBars.empty());
    EXPECT_EQ(Children(), 0u);
}

// Values 0 to 8 run row by row from the top left: x is half the column, y is one minus half the
// row. For 5 that is column 2, row 1, hence (1, 0.5). The values 9 and -1 lie off the grid and
// give (0, 0), the same point as 6.
TEST(DebuggerAnchors, FollowTheGridAndGiveTheOriginOutsideIt) {
    struct Case {
        int anchor;
        glm::vec2 point;
    } cases[] = {{0, {0, 1}}, {1, {0.5f, 1}}, {2, {1, 1}}, {3, {0, 0.5f}}, {4, {0.5f, 0.5f}}, {5, {1, 0.5f}},
                 {6, {0, 0}}, {7, {0.5f, 0}}, {8, {1, 0}}, {9, {0, 0}},    {-1, {0, 0}}};
    for (const Case& c : cases) {
        const auto a = VondDebuggerCanvas::GetAnchor(static_cast<Anchors>(c.anchor));
        EXPECT_EQ(a.Min, c.point) << c.anchor;
        EXPECT_EQ(a.Max, c.point) << c.anchor;
        EXPECT_EQ(a.Pivot, c.point) << c.anchor;
    }
}

// A steady step of 0.02 s is 20 ms, and 1 / 0.02 makes 50 frames per second. The long loop gives
// the displayed values time to settle before the exact strings are compared.
TEST(FrameTimeReadout, TwentyMillisecondFramesConvergeToFiftyFps) {
    Engine::Runtime runtime{7};
    auto& readout = runtime.CreateObject("FrameTime").AddComponent<FPSDisplay>();
    auto& counter = runtime.CreateObject("Counter").AddComponent<Vond::Utility::FPSText>();
    counter.fpsText.Reset(&counter.Owner().AddComponent<Engine::Ui::Text>());
    // The key goes down before one step and up after it, so the press spans a single frame and the
    // display is toggled once.
    runtime.GetInput().KeyDown(Engine::Key::F3);
    runtime.Step(0.02);
    runtime.GetInput().KeyUp(Engine::Key::F3);
    for (int i = 0; i < 200; ++i) {
        runtime.Step(0.02);
    }
    EXPECT_TRUE(readout.Shown) << "F3 shows it";
    ASSERT_NE(readout.Label(), nullptr);
    EXPECT_EQ(readout.Label()->text, "20.0 ms (50 fps)");
    // Formatting the stored frame time again must give the label's text, which ties the label to
    // that field.
    EXPECT_EQ(FPSDisplay::Readout(readout.deltaTime), "20.0 ms (50 fps)");
    EXPECT_EQ(counter.fpsText->text, "50");

    runtime.GetInput().KeyDown(Engine::Key::F3);
    runtime.Step(0.02);
    EXPECT_FALSE(readout.Shown) << "F3 again hides it";
    // Hiding switches the label's object off but keeps the label, so it can still be reached here.
    EXPECT_FALSE(readout.Label()->Owner().ActiveSelf());
}

TEST(FrameRate, TurnsVSyncOffAndAsksForSixty) {
    Engine::Runtime runtime{7};
    // Starts from 1 so that the 0 read below must come from the component.
    runtime.Application().vSyncCount = 1;
    runtime.CreateObject("Rate").AddComponent<Vond::DevTools::FrameRate>();
    runtime.Step(1.0 / 60.0);
    EXPECT_EQ(runtime.Application().vSyncCount, 0);
    EXPECT_EQ(runtime.Application().targetFrameRate, 60);
}

} // namespace

TEST(TestInputModule, KeepsTouchesOffTheCanvasesWhileItIsInTheScene) {
    Engine::Runtime runtime{7};
    // On a screen of 1080 by 1920 the taps at (540, 960) hit the exact centre, which the stretched
    // button covers.
    runtime.GetScreen() = {1080, 1920, 160.0f, true};
    Engine::Object& canvas = runtime.CreateObject("Canvas");
    Engine::Ui::RectTransform::Of(canvas);
    canvas.AddComponent<Engine::Ui::Canvas>();
    Engine::Object& button = canvas.CreateChild("Button");
    Engine::Ui::RectTransform::Of(button); // stretches over the whole screen
    button.AddComponent<Engine::Ui::Image>();
    int clicks = 0;
    button.AddComponent<Engine::Ui::Button>().onClick.AddListener([&] { ++clicks; });
    // Press and release are fed in separate steps, so each is processed in a frame of its own; the
    // click count is read only after the second.
    auto tap = [&] {
        runtime.GetInput().PointerDown({540, 960}, 0);
        runtime.Step(1.0 / 60.0);
        runtime.GetInput().PointerUp({540, 960}, 0);
        runtime.Step(1.0 / 60.0);
    };

    auto& module = runtime.CreateObject("EventSystem").AddComponent<Vond::DevTools::TestInputModule>();
    tap();
    EXPECT_EQ(clicks, 0);
    // The same tap on the same button now serves as the control: it shows that the earlier zero
    // came from the module and not from a tap that missed.
    module.SetEnabled(false);
    tap();
    EXPECT_EQ(clicks, 1) << "without it the button takes taps again";
}
