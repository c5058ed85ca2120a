/*
 * Checks what the UI system hands over for drawing: which graphics, in what order, with what
 * colour and screen position, and which canvases count as roots. The first test reads one draw
 * list from a mixed scene. The second keeps changing the hierarchy and asks for the canvas order
 * again.
 */
#include "UiFixture.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"

using namespace UiTest;

TEST_F(UiFixture, DrawListIsInDrawOrderWithInheritedAlpha) {
    // Hud is made first but sorts higher, so creation order alone would give the wrong list.
    Object& hud = MakeCanvas("Hud", 2);
    Object& menu = MakeCanvas("Menu", 1);
    Object& panel = Box(hud, "Panel", {0, 0}, {500, 500});
    panel.AddComponent<CanvasGroup>().alpha = 0.5f;
    Object& inner = Box(panel, "Inner", {0, 0}, {100, 100});
    // Group alphas multiply down the tree: the icon gets 0.8 x 0.5 x 0.5 = 0.2, while the title,
    // under the panel alone, gets 0.5.
    inner.AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& icon = inner.AddComponent<Image>();
    icon.color = {1, 0, 0, 0.8f};
    Box(panel, "Title", {0, 200}, {300, 50}).AddComponent<Text>().text = "Win";
    Box(menu, "Back", {0, 0}, {1080, 1920}).AddComponent<Image>();
    Object& hidden = Box(hud, "Hidden", {0, 0}, {10, 10});
    hidden.AddComponent<Image>();
    hidden.SetActive(false);

    // Half the reference size, so the icon's 100 unit corner lands at pixel 50.
    rt.GetScreen() = {540, 960, 160.0f};
    std::vector<UiDrawItem> items = Ui().DrawList();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].graphic->Owner().Name(), "Back") << "lower sort order first";
    EXPECT_EQ(items[1].graphic, &icon);
    EXPECT_EQ(items[2].graphic->Owner().Name(), "Title");
    EXPECT_NEAR(items[1].color.a, 0.8f * 0.25f, 1e-6f);
    EXPECT_NEAR(items[2].color.a, 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(items[1].pixelsPerUnit, 0.5f);
    EXPECT_EQ(items[1].screenCorners[2], glm::vec2(50, 50)) << "top-right corner in pixels";
    ASSERT_NE(dynamic_cast<const Text*>(items[2].graphic), nullptr);
}

// Which canvases are roots is kept between frames; moving one under another
// canvas, or back out, must still show in the order.
TEST_F(UiFixture, CanvasesInDrawOrderFollowNestingChangesAfterFramesRan) {
    Object& hud = MakeCanvas("Hud", 2);
    Object& menu = MakeCanvas("Menu", 1);
    Canvas* hudCanvas = hud.GetComponent<Canvas>();
    Canvas* menuCanvas = menu.GetComponent<Canvas>();
    rt.Step(1.0 / 60.0);
    EXPECT_EQ(Ui().CanvasesInDrawOrder(), (std::vector<Canvas*>{menuCanvas, hudCanvas}));

    menu.SetParent(&hud, false);
    rt.Step(1.0 / 60.0);
    EXPECT_EQ(Ui().CanvasesInDrawOrder(), (std::vector<Canvas*>{hudCanvas})) << "nested: an element of Hud";

    menu.SetParent(nullptr, false);
    // Order 3 now beats Hud's 2. No frame runs before the next check, so the query itself has to
    // notice the change.
    menuCanvas->sortOrder = 3;
    EXPECT_EQ(Ui().CanvasesInDrawOrder(), (std::vector<Canvas*>{hudCanvas, menuCanvas})) << "a root again";

    hudCanvas->SetEnabled(false);
    EXPECT_EQ(Ui().CanvasesInDrawOrder(), (std::vector<Canvas*>{menuCanvas}));
}
