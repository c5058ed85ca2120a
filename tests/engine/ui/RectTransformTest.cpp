/*
 * Checks the geometry of canvases and rectangles: how a screen size becomes a scale factor, how
 * anchors, pivot and size become a rectangle, and how screen points map back into an element.
 * Expected numbers are worked out by hand in canvas units and turned into pixels by the scale
 * factor. Screens other than the reference size are used so that mixing up the two units would
 * show.
 */
#include "UiFixture.hpp"

#include "engine/core/VMath.hpp"

using namespace UiTest;

namespace {

// Compares within a thousandth, as the rectangles come out of float scaling; the label tells which
// case failed.
void ExpectRect(Rect r, glm::vec2 min, glm::vec2 size, const std::string& what) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f) << what;
    EXPECT_NEAR(r.min.y, min.y, 1e-3f) << what;
    EXPECT_NEAR(r.size.x, size.x, 1e-3f) << what;
    EXPECT_NEAR(r.size.y, size.y, 1e-3f) << what;
}

} // namespace

TEST_F(UiFixture, ScaleFactorBlendsWidthAndHeightInLogSpace) {
    Canvas& canvas = *MakeCanvas("C").GetComponent<Canvas>();
    // The scale is (w / 1080)^(1 - match) x (h / 1920)^match. For 1080 x 2400 at 0.5 that is the
    // square root of 1 x 1.25, about 1.118. A zero width has no usable logarithm, so the factor
    // falls back to 1.
    struct Case {
        int w, h;
        float match, scale;
    } cases[] = {
        {1080, 1920, 0.5f, 1.0f},
        {540, 960, 0.5f, 0.5f},               // reference aspect: the plain ratio
        {1080, 2400, 0.0f, 1.0f},             // match width
        {1080, 2400, 1.0f, 1.25f},            // match height
        {1080, 2400, 0.5f, std::sqrt(1.25f)}, // geometric blend
        {1536, 2048, 0.5f, std::sqrt(1536.0f / 1080.0f * 2048.0f / 1920.0f)},
        {0, 1920, 0.5f, 1.0f}, // no screen yet
    };
    for (const Case& c : cases) {
        rt.GetScreen() = {c.w, c.h, 160.0f};
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-5f) << c.w << "x" << c.h << " match " << c.match;
    }
    rt.GetScreen() = {1080, 2400, 160.0f};
    canvas.matchWidthOrHeight = 0.0f;
    EXPECT_NEAR(canvas.Size().x, 1080.0f, 1e-3f);
    EXPECT_NEAR(canvas.Size().y, 2400.0f, 1e-3f) << "a taller phone gets more canvas height";
}

// A screen of half the reference width and an unusual height, matched on width:
// 0.5 pixels per canvas unit and a 1080 x 2400 canvas.
TEST_F(UiFixture, AnchorsAndPivotPlaceRectanglesAtANonReferenceScreen) {
    rt.GetScreen() = {540, 1200, 160.0f};
    Object& canvasObject = MakeCanvas("C");
    canvasObject.GetComponent<Canvas>()->matchWidthOrHeight = 0.0f;

    Object& corner = canvasObject.CreateChild("Corner"); // pinned to the top-right
    auto& c = corner.AddComponent<RectTransform>();
    // The anchor is the canvas corner (1080, 2400). The offset puts the pivot at (1060, 2370), and
    // as the pivot is the top-right corner, the minimum is (860, 2270).
    c.anchorMin = c.anchorMax = c.pivot = {1, 1};
    c.anchoredPosition = {-20, -30};
    c.sizeDelta = {200, 100};

    Object& band = canvasObject.CreateChild("Band"); // stretched over the lower half
    auto& b = band.AddComponent<RectTransform>();
    // The anchors span 1080 x 1200 units and sizeDelta is added to that, which gives 1040 x 1180
    // around the centre (540, 600).
    b.anchorMin = {0, 0};
    b.anchorMax = {1, 0.5f};
    b.sizeDelta = {-40, -20}; // 20 in from each side, 10 from bottom and middle
    b.anchoredPosition = {0, 0};

    Object& inner = band.CreateChild("Inner"); // centred in the band, pivot at its top
    auto& i = inner.AddComponent<RectTransform>();
    // The anchors keep their default, the parent's centre (540, 600). The pivot lands at (640,
    // 650), in the middle of the top edge, so the minimum is (640 - 30, 650 - 40) = (610, 610).
    i.pivot = {0.5f, 1.0f};
    i.anchoredPosition = {100, 50};
    i.sizeDelta = {60, 40};

    struct Case {
        RectTransform* rect;
        glm::vec2 min, size;
    } cases[] = {
        {&c, {860, 2270}, {200, 100}},
        {&b, {20, 10}, {1040, 1180}},
        {&i, {20 + 520 + 100 - 30, 10 + 590 + 50 - 40}, {60, 40}},
    };
    for (const Case& k : cases) {
        const std::string& name = k.rect->Owner().Name();
        ExpectRect(k.rect->CanvasRect(), k.min, k.size, name + " in canvas units");
        ExpectRect(k.rect->ScreenRect(), k.min * 0.5f, k.size * 0.5f, name + " in pixels");
    }

    // The owner's scale grows a rectangle about its pivot, and its children with it.
    band.SetLocalScale({2, 1, 1});
    ExpectRect(b.CanvasRect(), {540 - 1040, 10}, {2080, 1180}, "scaled band");
    ExpectRect(i.CanvasRect(), {540 + 200 - 60, 600 + 50 - 40}, {120, 40}, "child of the scaled band");
}

TEST_F(UiFixture, ScreenPointToLocalPointIsRelativeToThePivot) {
    rt.GetScreen() = {540, 960, 160.0f}; // half the reference: 0.5 px per unit
    Object& canvasObject = MakeCanvas("C");
    Object& box = Box(canvasObject, "Box", {100, 200}, {300, 100});
    auto& rect = *box.GetComponent<RectTransform>();
    rect.pivot = {0.5f, 0.5f};
    // Changing the pivot alone would shift the box, so the position moves by half its size, (150,
    // 50), to keep it in place.
    rect.anchoredPosition = {250, 250}; // centre at (250, 250), spans x 100..400, y 200..300

    glm::vec2 local;
    ASSERT_TRUE(rect.ScreenPointToLocalPoint({125, 125}, local)); // canvas (250, 250)
    EXPECT_NEAR(local.x, 0.0f, 1e-4f);
    EXPECT_NEAR(local.y, 0.0f, 1e-4f);
    // Pixels divide by 0.5 to give (120, 220), and taking away the pivot (250, 250) leaves (-130,
    // -30).
    ASSERT_TRUE(rect.ScreenPointToLocalPoint({60, 110}, local)); // canvas (120, 220)
    EXPECT_NEAR(local.x, -130.0f, 1e-4f);
    EXPECT_NEAR(local.y, -30.0f, 1e-4f);

    // In pixels the box spans 50..200 by 100..150. The first two points are its corners, so the
    // edges count as inside; the other two miss by a tenth of a pixel.
    struct Case {
        glm::vec2 screen;
        bool inside;
    } cases[] = {{{50, 100}, true}, {{200, 150}, true}, {{49.9f, 120}, false}, {{125, 150.1f}, false}};
    for (const Case& k : cases) {
        EXPECT_EQ(rect.ContainsScreenPoint(k.screen), k.inside) << k.screen.x << "," << k.screen.y;
    }

    // Turned a quarter anticlockwise, the box's local +x points up the screen.
    box.SetLocalRotation(Math::Euler(0, 0, 90));
    // 20 pixels up are 40 units, which now lie along local x.
    ASSERT_TRUE(rect.ScreenPointToLocalPoint({125, 125 + 20}, local));
    EXPECT_NEAR(local.x, 40.0f, 1e-3f);
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);
    EXPECT_TRUE(rect.ContainsScreenPoint({125, 125 + 70})) << "150 units along the turned long side";
    // 70 pixels are 140 units: within the half length of 150 that now points up, but beyond the
    // half height of 50 that now points sideways.
    EXPECT_FALSE(rect.ContainsScreenPoint({125 + 70, 125}));

    // With a zero scale many local points share one screen point, so there is no way back and the
    // call must report failure.
    box.SetLocalScale({0, 1, 1});
    EXPECT_FALSE(rect.ScreenPointToLocalPoint({125, 125}, local)) << "a collapsed element maps nothing";
    Object& loose = rt.CreateObject("Loose");
    EXPECT_FALSE(RectTransform::Of(loose).ScreenPointToLocalPoint({1, 1}, local)) << "not on a canvas";
}

TEST_F(UiFixture, PivotScreenPositionRoundTripsThroughAScaledParent) {
    rt.GetScreen() = {720, 1280, 160.0f};
    Object& canvasObject = MakeCanvas("C");
    Object& parent = Box(canvasObject, "Parent", {50, 60}, {400, 400});
    parent.SetLocalScale({1.5f, 1.5f, 1});
    Object& child = Box(parent, "Child", {0, 0}, {10, 10});
    auto& rect = *child.GetComponent<RectTransform>();
    // Pixel (300, 500) is canvas (450, 750) at a factor of 2/3. Taking away the parent's corner
    // (50, 60) and dividing by 1.5 gives about (266.7, 460) in the parent. A missed step in either
    // direction would break the round trip.
    rect.SetPivotScreenPosition({300, 500});
    glm::vec2 at = rect.PivotScreenPosition();
    EXPECT_NEAR(at.x, 300.0f, 1e-3f);
    EXPECT_NEAR(at.y, 500.0f, 1e-3f);
}
