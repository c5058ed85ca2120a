/*
 * Checks how touches travel from the input to UI elements: a raycast picks the topmost graphic,
 * the event climbs to a parent that handles it, and the press then stays with that element until
 * release. Recorders write the events they get into one shared log, which the tests compare as a
 * whole, so missing, extra or misordered events fail. Later tests cover buttons, lost touches,
 * world-space canvases seen through a camera, and input modules that take over the routing.
 */
#include "UiFixture.hpp"

#include "engine/core/VMath.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/InputModule.hpp"
#include "engine/ui/Text.hpp"

using namespace UiTest;
using Strings = std::vector<std::string>;

// Background under a panel; the panel has a button. Touches in the button's area
// reach it, or pass to the background when the panel's group does not block.
TEST_F(UiFixture, TopmostTargetWinsAndNonBlockingGroupsLetTouchesThrough) {
    Object& canvas = MakeCanvas("C");
    Target(canvas, "Background", {0, 0}, {1080, 1920});
    Object& panel = Box(canvas, "Panel", {100, 100}, {600, 600});
    auto& group = panel.AddComponent<CanvasGroup>();
    Target(panel, "Button", {50, 50}, {200, 100}); // canvas 150..350 x 150..250

    struct Case {
        bool blocks;
        glm::vec2 at;
        const char* hit;
    } cases[] = {
        {true, {200, 200}, "Button"},
        {true, {600, 600}, "Background"}, // the panel has no graphic of its own
        {false, {200, 200}, "Background"},
    };
    for (const Case& c : cases) {
        group.blocksRaycasts = c.blocks;
        // The log collects across taps, so each case has to start from an empty one.
        log.clear();
        Tap(c.at);
        std::string hit = c.hit;
        EXPECT_EQ(log, (Strings{hit + ":down", hit + ":up", hit + ":click"})) << "blocks " << c.blocks;
    }

    // A blocking group inside a non-blocking one still lets touches through (AND down the tree).
    group.blocksRaycasts = false;
    // The panel's first child is the button, and the canvas's first child below is the background.
    panel.Child(0).AddComponent<CanvasGroup>().blocksRaycasts = true;
    EXPECT_EQ(&Ui().Raycast({200, 200})->Owner(), &canvas.Child(0));
}

TEST_F(UiFixture, InactiveDisabledAndNonTargetGraphicsAreSkipped) {
    Object& canvas = MakeCanvas("C");
    // Three targets cover the same area, and each step takes away the one on top, so the next
    // answer shows which rule let the ray past.
    Object& below = Target(canvas, "Below", {0, 0}, {500, 500});
    Object& above = Target(canvas, "Above", {0, 0}, {500, 500});
    Object& wrapper = Box(canvas, "Wrapper", {0, 0}, {500, 500});
    Object& nested = Target(wrapper, "Nested", {0, 0}, {500, 500});

    EXPECT_EQ(&Ui().Raycast({10, 10})->Owner(), &nested) << "last in hierarchy order is on top";
    wrapper.SetActive(false);
    EXPECT_EQ(&Ui().Raycast({10, 10})->Owner(), &above) << "an inactive parent hides its subtree";
    above.GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(&Ui().Raycast({10, 10})->Owner(), &below) << "a disabled graphic";
    // Switched on again so that the raycastTarget flag alone explains the next miss.
    above.GetComponent<Image>()->SetEnabled(true);
    above.GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(&Ui().Raycast({10, 10})->Owner(), &below) << "not a raycast target";
    below.SetActive(false);
    EXPECT_EQ(Ui().Raycast({10, 10}), nullptr);
    // With nothing hit there is no element to press, so down, up and click are all dropped.
    Tap({10, 10});
    EXPECT_TRUE(log.empty());
}

TEST_F(UiFixture, DragAndUpGoToThePressedElementAndClickNeedsTheSameOne) {
    Object& canvas = MakeCanvas("C");
    Target(canvas, "A", {0, 0}, {100, 100});
    Target(canvas, "B", {200, 0}, {100, 100});

    // A pointer id other than the default 0, to see that it is carried into the events.
    Down({50, 50}, 3);
    Move({250, 50}, 3);
    Move({250, 50}, 3); // no movement: no drag
    Move({260, 70}, 3);
    Up({260, 70}, 3);
    EXPECT_EQ(log, (Strings{"A:down", "A:drag", "A:drag", "A:up"})) << "no click: released over B";

    auto& events = canvas.Child(0).GetComponent<Recorder>()->events;
    // Stops the test here if the count is wrong, since the lines below index up to events[3].
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[2].pointerId, 3);
    EXPECT_EQ(events[2].position, glm::vec2(260, 70));
    // The delta runs from the last position, (260, 70) - (250, 50), while pressPosition keeps the
    // point of the first touch.
    EXPECT_EQ(events[2].delta, glm::vec2(10, 20));
    EXPECT_EQ(events[2].pressPosition, glm::vec2(50, 50));
    // The up event still names A, although the touch ended over B, which spans x 200..300.
    EXPECT_EQ(events[3].hitObject, &canvas.Child(0));

    log.clear();
    Down({50, 50});
    Move({250, 50});
    // Dragging away does not cancel the click; what counts is the element under the touch at
    // release.
    Move({60, 40}); // back over A before release
    Up({60, 40});
    EXPECT_EQ(log, (Strings{"A:down", "A:drag", "A:drag", "A:up", "A:click"}));
}

TEST_F(UiFixture, HandlersAreFoundOnParentsOfTheHitGraphic) {
    Object& canvas = MakeCanvas("C");
    Object& card = Box(canvas, "Card", {0, 0}, {400, 400});
    // The recorder sits on the card, which draws nothing, so it can be reached solely by climbing
    // from the icon.
    card.AddComponent<Recorder>(&log);
    Object& icon = Box(card, "Icon", {10, 10}, {50, 50});
    icon.AddComponent<Image>();
    Tap({20, 20});
    EXPECT_EQ(log, (Strings{"Card:down", "Card:up", "Card:click"}));
    log.clear();
    // Inside the card but outside the icon, which ends at 60.
    Tap({200, 200});
    EXPECT_TRUE(log.empty()) << "the card has no graphic, so only its icon takes touches";

    // A disabled handler does not count, so bubbling goes on past it.
    card.GetComponent<Recorder>()->SetEnabled(false);
    // No other handler is above the icon, so the climb ends without a receiver.
    Tap({20, 20});
    EXPECT_TRUE(log.empty());
}

TEST_F(UiFixture, CanvasesAreHitInSortOrderOverlayOverWorld) {
    Object& front = MakeCanvas("Front", 5);
    Target(front, "F", {0, 0}, {100, 100});
    Object& back = MakeCanvas("Back", 1); // enabled later but sorted below
    Target(back, "B", {0, 0}, {100, 100});
    EXPECT_EQ(Ui().Raycast({10, 10})->Owner().Name(), "F");
    // Back now ties with Front at 5, and the one made later wins.
    back.GetComponent<Canvas>()->sortOrder = 5;
    EXPECT_EQ(Ui().Raycast({10, 10})->Owner().Name(), "B") << "equal sort order: the later one is on top";
    front.SetActive(false);
    back.SetActive(false);
    EXPECT_EQ(Ui().Raycast({10, 10}), nullptr);
}

TEST_F(UiFixture, ButtonClicksOnlyWhenInteractableAndShowsItsPressedState) {
    Object& canvas = MakeCanvas("C");
    Object& panel = Box(canvas, "Panel", {0, 0}, {1080, 1920});
    auto& group = panel.AddComponent<CanvasGroup>();
    Object& b = Box(panel, "Play", {100, 100}, {300, 120});
    auto& image = b.AddComponent<Image>();
    auto& button = b.AddComponent<Button>();
    // The label covers the button completely, so it would take the touch itself if its text were a
    // raycast target.
    Object& label = Box(b, "Label", {0, 0}, {300, 120});
    label.AddComponent<Text>().text = "PLAY";
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });

    Down({200, 150});
    EXPECT_TRUE(button.IsPressed());
    // Down has already run a whole frame, including the tint pass at its end, so the pressed
    // colour is in place.
    EXPECT_EQ(image.tint, button.pressedColor);
    Up({200, 150});
    EXPECT_EQ(clicks, 1) << "the label does not take touches, its button's image does";
    EXPECT_EQ(button.CurrentState(), SelectionState::Normal);
    EXPECT_EQ(image.tint, button.normalColor);

    // The group switches off everything below it; the button's own interactable flag is left as it
    // was.
    group.interactable = false;
    Tap({200, 150});
    EXPECT_EQ(clicks, 1) << "a non-interactable group above";
    EXPECT_EQ(button.CurrentState(), SelectionState::Disabled);
    EXPECT_EQ(image.tint, button.disabledColor) << "refreshed after the frame";
    // Taking touches and reacting to them are separate: blocksRaycasts is still on, so a disabled
    // button shields what lies behind it.
    EXPECT_EQ(&Ui().Raycast({200, 150})->Owner(), &b) << "but it still blocks touches";

    group.interactable = true;
    // Goes to the input directly, because Down and Up would each run a frame and split the tap in
    // two.
    rt.GetInput().PointerDown({200, 150});
    rt.GetInput().PointerUp({200, 150});
    rt.Step(1.0 / 60.0);
    EXPECT_EQ(clicks, 2) << "down and up within one frame is still a tap";
}

TEST_F(UiFixture, PressesEndWhenTheTouchVanishesOrTheTargetDies) {
    Object& canvas = MakeCanvas("C");
    Object& a = Target(canvas, "A", {0, 0}, {100, 100});
    Down({50, 50});
    // The router has to notice by itself that the pointer is gone. It closes the press with an up,
    // so the element is not left pressed, but sends no click.
    rt.GetInput().Clear(); // touch lost without an up event
    rt.Step(1.0 / 60.0);
    EXPECT_EQ(log, (Strings{"A:down", "A:up"}));
    EXPECT_EQ(Ui().PressedObject(0), nullptr);

    log.clear();
    Down({50, 50});
    Object::Destroy(&a);
    // Lets the destruction finish while the finger is still down; the later move and up then have
    // no live receiver. The log belongs to the fixture, so it can still be read.
    rt.Step(1.0 / 60.0);
    Move({60, 60});
    Up({60, 60});
    EXPECT_EQ(log, (Strings{"A:down"})) << "nothing is sent to a destroyed element";
}

TEST_F(UiFixture, WorldSpaceCanvasTakesTouchesThroughItsCameraAndFacesIt) {
    Object& camObject = rt.CreateObject("Cam");
    camObject.SetTag("MainCamera");
    camObject.SetPosition({0, 0, -10});
    camObject.AddComponent<Camera>();

    Object& label = rt.CreateObject("Label");
    label.SetPosition({0, 0, 0});
    // The 200 x 100 unit label becomes 2 m x 1 m around the origin, so its right edge is at x 1
    // and the point at 1.2 misses.
    label.SetLocalScale({0.01f, 0.01f, 0.01f}); // 100 canvas units per metre
    auto& rect = RectTransform::Of(label);
    rect.sizeDelta = {200, 100};
    auto& canvas = label.AddComponent<Canvas>();
    canvas.renderMode = RenderMode::WorldSpace;
    canvas.faceCamera = true;
    Object& target = Target(label, "Hit", {0, 0}, {200, 100}); // the whole 2 m x 1 m label

    Camera& cam = *camObject.GetComponent<Camera>();
    glm::vec2 centre(cam.WorldToScreenPoint({0, 0, 0}));
    glm::vec2 outside(cam.WorldToScreenPoint({1.2f, 0, 0}));
    EXPECT_EQ(&Ui().Raycast(centre)->Owner(), &target);
    EXPECT_EQ(Ui().Raycast(outside), nullptr);
    glm::vec2 local;
    ASSERT_TRUE(target.GetComponent<RectTransform>()->ScreenPointToLocalPoint(
        glm::vec2(cam.WorldToScreenPoint({0.5f, 0.25f, 0})), local));
    // The target's pivot is its lower-left corner, 100 units left of and 50 below the label's
    // centre. Half a metre right is 50 units, so x is 150; a quarter metre up is 25, so y is 75.
    EXPECT_NEAR(local.x, 150.0f, 0.05f);
    EXPECT_NEAR(local.y, 75.0f, 0.05f);

    camObject.SetPosition({10, 5, 0});
    camObject.LookAt({0, 0, 0});
    // The canvas turns to the camera during a frame, so a step must pass between moving the camera
    // and checking.
    rt.Step(1.0 / 60.0);
    EXPECT_NEAR(Math::Angle(label.Forward(), camObject.Forward()), 0.0f, 1e-3f)
        << "billboard after the frame";
    EXPECT_EQ(&Ui().Raycast(glm::vec2(cam.WorldToScreenPoint({0, 0, 0})))->Owner(), &target);
}

namespace InputModules {

// Counts its turns and, when asked, routes touches as the system would.
struct CountingModule : InputModule {
    int turns = 0;
    bool route = false;
    // Runs once per frame while this module is the active one, so a tap, which takes two frames,
    // adds two turns.
    void Process(UiSystem& ui) override {
        ++turns;
        if (route) {
            ui.RouteTouches();
        }
    }
};

TEST_F(UiFixture, TheLastEnabledInputModuleRunsTheInputPhaseInsteadOfTheRouting) {
    Object& canvas = MakeCanvas("C");
    Target(canvas, "Button", {100, 100}, {200, 200});
    auto& first = rt.CreateObject("First").AddComponent<CountingModule>();
    auto& second = rt.CreateObject("Second").AddComponent<CountingModule>();

    Tap({150, 150});
    EXPECT_TRUE(log.empty()) << "a module that does nothing keeps touches off the canvases";
    // Both modules are enabled, but the one enabled last takes the phase alone.
    EXPECT_EQ(first.turns, 0);
    EXPECT_EQ(second.turns, 2);

    // The module now calls the system's own routing, so the same tap gives the usual events.
    second.route = true;
    Tap({150, 150});
    EXPECT_EQ(log, (Strings{"Button:down", "Button:up", "Button:click"}));

    // Disabling the running module hands the phase back to the one before it,
    // and with none left the system routes again.
    second.SetEnabled(false);
    log.clear();
    Tap({150, 150});
    EXPECT_TRUE(log.empty());
    // These are its first two turns; its route flag is still off, so the touches stop with it.
    EXPECT_EQ(first.turns, 2);
    // No frame runs before the tap, so the module must be out of the way in the very frame of the
    // down for that event to be logged. The reference to it is dead from here on.
    Object::Destroy(&first.Owner());
    Tap({150, 150});
    EXPECT_EQ(log, (Strings{"Button:down", "Button:up", "Button:click"}));
    EXPECT_EQ(Ui().ActiveInputModule(), nullptr);
}

} // namespace InputModules
