/*
 * Checks sliders, toggles, button tint, event listeners and the horizontal layout group from the
 * outside: a test builds a small scene, sends touches or steps frames, then reads back values,
 * tints and rectangles. Each touch helper runs a frame, so results can be read straight after it.
 * The screen is 1080 x 1920, where one canvas unit is one pixel, so touch points compare directly
 * with box positions. The layout tests share one bar of three items and call Rebuild before they
 * measure.
 */
#include "UiFixture.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiEvent.hpp"

using namespace UiTest;

TEST_F(UiFixture, SliderFollowsTouchAndDragAlongItsRectangle) {
    Object& canvas = MakeCanvas("C");
    Object& s = Box(canvas, "Volume", {100, 100}, {400, 50}); // x 100..500
    s.AddComponent<Image>();
    auto& slider = s.AddComponent<Slider>();
    slider.SetRange(0, 10);
    // The fill starts with no size of its own; the slider shows its value by moving this
    // rectangle's anchors.
    Object& fill = Box(s, "Fill", {0, 0}, {0, 0});
    slider.fillRect = fill.GetComponent<RectTransform>();
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    // The value is the touch's share of the width: (200 - 100) / 400 = 0.25, and 0.25 of the range
    // 0..10 is 2.5.
    Down({200, 120});
    EXPECT_FLOAT_EQ(slider.Value(), 2.5f);
    // Only x counts: (400 - 100) / 400 gives 7.5, although y 10 is below the box, which starts at
    // y 100.
    Move({400, 10}); // dragging off the slider keeps setting it
    EXPECT_FLOAT_EQ(slider.Value(), 7.5f);
    Move({900, 10});
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f) << "clamped";
    // Still past the right end, so the value stays 10 and the listener must not hear it a second
    // time.
    Move({950, 10});
    Up({950, 10});
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 7.5f, 10.0f})) << "only real changes are heard";
    EXPECT_FLOAT_EQ(fill.GetComponent<RectTransform>()->anchorMax.x, 1.0f);

    slider.wholeNumbers = true;
    slider.SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider.Value(), 3.0f);
    // Comparisons with not-a-number are false, so a plain clamp could let it through; the slider
    // has to handle it explicitly. The minimum is still 0 here.
    slider.SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f) << "not-a-number reads as the minimum";
    // Reversed bounds are put in order, so -5 becomes the minimum.
    slider.SetRange(5, -5);
    EXPECT_FLOAT_EQ(slider.MinValue(), -5.0f);
}

TEST_F(UiFixture, ToggleFlipsOnClickAndShowsItsCheckMark) {
    Object& canvas = MakeCanvas("C");
    Object& t = Box(canvas, "Sound", {0, 0}, {100, 100});
    t.AddComponent<Image>();
    auto& toggle = t.AddComponent<Toggle>();
    auto& check = Box(t, "Check", {0, 0}, {100, 100}).AddComponent<Image>();
    // The check mark covers the whole toggle, so taking it out of raycasts leaves the toggle's own
    // image as the one hit.
    check.raycastTarget = false;
    toggle.graphic = &check;
    toggle.SetIsOnWithoutNotify(true);
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener([&](bool v) { heard.push_back(v); });

    Tap({50, 50});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(check.Enabled());
    Down({50, 50});
    EXPECT_FALSE(toggle.IsOn()) << "pressing alone does nothing";
    Up({50, 50});
    EXPECT_TRUE(toggle.IsOn());
    // The toggle is already on, so this raises nothing and the list keeps just the two taps.
    toggle.SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

// The after-frame tint pass keeps the controls it found between frames; every
// change to the hierarchy must still reach it.
TEST_F(UiFixture, TintFollowsControlsAddedMovedHiddenAndDestroyedAfterFramesRan) {
    Object& canvas = MakeCanvas("C");
    Object& hidden = Box(canvas, "Hidden", {0, 0}, {10, 10});
    hidden.SetActive(false);
    // This frame runs before the button exists, so the list the pass keeps is first built without
    // it.
    rt.Step(1.0 / 60.0);

    Object& b = Box(canvas, "Late", {100, 100}, {300, 120});
    auto& image = b.AddComponent<Image>();
    auto& button = b.AddComponent<Button>();
    button.interactable = false;
    rt.Step(1.0 / 60.0);
    EXPECT_EQ(image.tint, button.disabledColor) << "a control added after the first frames";

    // A marker colour: if it survives a step, the pass did not reach the button; if disabledColor
    // replaces it, the pass did.
    const glm::vec4 untouched(0.1f, 0.2f, 0.3f, 0.4f);
    b.SetParent(&hidden, false);
    image.tint = untouched;
    rt.Step(1.0 / 60.0);
    EXPECT_EQ(image.tint, untouched) << "moved under an inactive parent: not walked";

    // The tint still holds the marker from the step before, so seeing disabledColor proves that
    // the pass found the button again.
    hidden.SetActive(true);
    rt.Step(1.0 / 60.0);
    EXPECT_EQ(image.tint, button.disabledColor) << "its parent switched on";

    canvas.SetActive(false);
    image.tint = untouched;
    rt.Step(1.0 / 60.0);
    EXPECT_EQ(image.tint, untouched) << "its canvas switched off";
    canvas.SetActive(true);
    rt.Step(1.0 / 60.0);
    EXPECT_EQ(image.tint, button.disabledColor);

    rt.GetScreen().drawn = false;
    image.tint = untouched;
    rt.Step(1.0 / 60.0);
    EXPECT_EQ(image.tint, untouched) << "headless: nothing is drawn, nothing tinted";
    rt.GetScreen().drawn = true;

    // The button sits under Hidden since the SetParent above, so the child count there shows
    // whether it is really gone. Its image and button references must not be used after this.
    Object::Destroy(&b);
    rt.Step(1.0 / 60.0);
    rt.Step(1.0 / 60.0); // a stale list would tint a freed control here
    EXPECT_EQ(canvas.FindChild("Hidden")->ChildCount(), 0u);
}

TEST(UiEvent, ListenersChangedDuringARaiseFollowTheRules) {
    Engine::Ui::UiEvent<int> event;
    std::vector<std::string> calls;
    // The first listener needs this id before the second one is registered, so it captures the
    // variable by reference and reads the real id during the raise.
    Engine::Ui::UiEvent<int>::Id second = 0;
    event.AddListener([&](int) {
        calls.push_back("first");
        event.RemoveListener(second);
        event.AddListener([&](int) { calls.push_back("added"); });
    });
    second = event.AddListener([&](int) { calls.push_back("second"); });
    // A removal counts at once, so "second" is not called; a listener added during the raise waits
    // for the next one.
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // The first listener adds another "added" here, but that one waits too, so just the one from
    // the first raise is heard.
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

// The members build on each other in declaration order: the bar needs the canvas, and the layout
// needs the bar. Keep that order when adding fields.
struct LayoutFixture : UiFixture {
    Object& canvas = MakeCanvas("C");
    Object& bar = Box(canvas, "Bar", {0, 0}, {600, 100});
    HorizontalLayoutGroup& layout = bar.AddComponent<HorizontalLayoutGroup>();
    std::vector<RectTransform*> items;

    LayoutFixture() {
        layout.spacing = 20;
        // Leaves 600 - 20 = 580 units of inner width and 100 - 10 = 90 of inner height.
        layout.padding = {10, 10, 5, 5};
        for (int i = 0; i < 3; ++i) {
            // The items start far from where the layout puts them, so a Rebuild that skipped one
            // would show.
            Object& o = Box(bar, "Item" + std::to_string(i), {333, 333}, {100, 40});
            o.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
            items.push_back(o.GetComponent<RectTransform>());
        }
    }
    std::vector<glm::vec2> Mins() {
        std::vector<glm::vec2> out;
        for (RectTransform* r : items) {
            out.push_back(r->CanvasRect().min);
        }
        return out;
    }
};

TEST_F(LayoutFixture, RebuildLinesChildrenUpByAlignmentPaddingAndSpacing) {
    // The row is 3 x 100 + 2 x 20 = 340 wide. Centred, it starts at 10 + (580 - 340) / 2 = 130 and
    // sits at y 5 + (90 - 40) / 2 = 30. At the upper left y is 100 - 5 - 40 = 55; at the lower
    // right x is 600 - 10 - 340 = 250.
    struct Case {
        Alignment alignment;
        std::vector<glm::vec2> mins;
    } cases[] = {
        {Alignment::UpperLeft, {{10, 55}, {130, 55}, {250, 55}}},
        {Alignment::MiddleCenter, {{130, 30}, {250, 30}, {370, 30}}}, // row of 340 in 580
        {Alignment::LowerRight, {{250, 5}, {370, 5}, {490, 5}}},
    };
    for (const Case& c : cases) {
        layout.childAlignment = c.alignment;
        layout.Rebuild();
        EXPECT_EQ(Mins(), c.mins) << static_cast<int>(c.alignment);
    }

    // An inactive child takes no room; a scaled one takes its scaled width.
    layout.childAlignment = Alignment::UpperLeft;
    items[1]->Owner().SetActive(false);
    items[2]->Owner().SetLocalScale({1.5f, 1.5f, 1});
    layout.Rebuild();
    // With the middle item gone, the last one starts at 10 + 100 + 20 = 130. Scaled to 150 x 60,
    // its lower edge is at 100 - 5 - 60 = 35.
    EXPECT_EQ(items[2]->CanvasRect().min, glm::vec2(130, 35));
    EXPECT_EQ(items[2]->CanvasRect().size, glm::vec2(150, 60));
}

TEST_F(LayoutFixture, ControlledChildSizeSharesTheInnerRectangle) {
    layout.controlChildWidth = true;
    layout.controlChildHeight = true;
    layout.Rebuild();
    for (std::size_t i = 0; i < items.size(); ++i) {
        Rect r = items[i]->CanvasRect();
        EXPECT_FLOAT_EQ(r.size.x, 180.0f); // (580 - 2 x 20) / 3
        EXPECT_FLOAT_EQ(r.size.y, 90.0f);
        // Each item starts one width plus one gap after the last: 180 + 20 = 200.
        EXPECT_FLOAT_EQ(r.min.x, 10.0f + 200.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(r.min.y, 5.0f);
    }
}
