// The main menu's tab row, driven through the input queue: taps on the bar,
// swipes across the page, and the safe area that keeps the top bar clear.

#include "game/menus/TabMenu.hpp"
#include "MenuFixture.hpp"
#include "engine/ui/Image.hpp"
#include "game/menus/SafeArea.hpp"
#include "game/menus/Tab.hpp"
#include "game/menus/TabMenuButton.hpp"

using Vond::Managers::Menu::SafeArea;
using Vond::Managers::Menu::Tab;
using Vond::Managers::Menu::TabMenu;
using Vond::Managers::Menu::TabMenuButton;

namespace MenusTest {
namespace {

struct TabMenuFlow : MenuFixture {
    TabMenu& Menu() { return *Get("MainMenu").GetComponent<TabMenu>(); }
    float ContainerX() { return Engine::Ui::RectTransform::Of(Get("Tabs")).anchoredPosition.x; }
    float Width() { return Engine::Ui::RectTransform::Of(Get("Tabs")).Size().x; }
    float CentreX(const std::string& name) {
        return Engine::Ui::RectTransform::Of(Get(name)).CanvasRect().Center().x;
    }
    Engine::Object& Child(const std::string& parent, const std::string& path) {
        Engine::Object* o = Get(parent).FindChild(path);
        if (!o) {
            ADD_FAILURE() << "no " << path << " under " << parent;
            throw std::runtime_error("no " + path);
        }
        return *o;
    }
    void Drag(glm::vec2 from, glm::vec2 to, int frames) {
        runtime.GetInput().PointerDown(from);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            runtime.GetInput().PointerMove(from + (to - from) * (static_cast<float>(i) / frames));
            Frames(1);
        }
        runtime.GetInput().PointerUp(to);
        Frames(1);
    }
};

TEST_F(TabMenuFlow, FiveTabsOpenOnTheMiddleAndATapOnTheLastSlidesThere) {
    Boot();
    Seconds(0.5);
    TabMenu& menu = Menu();
    ASSERT_EQ(menu.Tabs.size(), 5u);
    EXPECT_EQ(menu.CurrentTab, 2);
    EXPECT_FLOAT_EQ(ContainerX(), -2.0f * Width());
    // The PLAY button is on screen where players and the window tests find it.
    const glm::vec2 play = Engine::Ui::RectTransform::Of(Get("PlayButton")).ScreenRect().Center();
    EXPECT_NEAR(play.x, 540.0f, 1.0f);
    EXPECT_NEAR(play.y, 1920.0f * (1.0f - 0.865f), 2.0f);
    EXPECT_NEAR(CentreX("Highlight"), CentreX("TabButtonPlay"), 0.5f);
    EXPECT_FLOAT_EQ(Get("TabButtonPlay").LocalScale().x, 1.2f);
    EXPECT_FLOAT_EQ(Get("TabBackground").GetComponent<Engine::Ui::Image>()->color.a, 0.0f);

    Click("TabButtonShop");
    Seconds(0.1);
    EXPECT_LT(ContainerX(), -2.0f * Width()) << "on its way";
    EXPECT_GT(ContainerX(), -4.0f * Width());
    Seconds(0.5);
    EXPECT_EQ(menu.CurrentTab, 4);
    EXPECT_FLOAT_EQ(ContainerX(), -4.0f * Width());
    EXPECT_FLOAT_EQ(Get("TabBackground").GetComponent<Engine::Ui::Image>()->color.a,
                    menu.Tabs[4].BackgroundOpacity);
    EXPECT_NEAR(CentreX("Highlight"), CentreX("TabButtonShop"), 0.5f);
    EXPECT_FLOAT_EQ(Get("TabButtonShop").LocalScale().x, 1.2f);
    EXPECT_FLOAT_EQ(Get("TabButtonPlay").LocalScale().x, 1.0f);
    EXPECT_TRUE(Child("TabButtonShop", "SelectedTitle").ActiveSelf());
    EXPECT_FALSE(Child("TabButtonShop", "Title").ActiveSelf());
    // The shop's outfit card, not an empty rectangle, is on screen, opening on the first category.
    const auto card =
        Engine::Ui::RectTransform::Of(Child("Shop", "SkinsPanel/CustomizationPanel/Content/PanelCard"))
            .ScreenRect();
    EXPECT_NEAR(card.Center().x, 540.0f, 1.0f);
    EXPECT_EQ(Child("Shop", "SkinsPanel/CustomizationPanel/Content/HeaderName")
                  .GetComponent<Engine::Ui::Text>()
                  ->text,
              "HAIR");
}

TEST_F(TabMenuFlow, ATapDuringASlideTakesOverFromWhereTheRowIs) {
    Boot();
    Click("TabButtonShop");
    Seconds(0.1);
    const float midway = ContainerX();
    Click("TabButtonLeague");
    EXPECT_NEAR(ContainerX(), midway, 0.25f * Width()) << "no jump back to a tab";
    Seconds(0.6);
    EXPECT_EQ(Menu().CurrentTab, 0);
    EXPECT_FLOAT_EQ(ContainerX(), 0.0f);
    EXPECT_NEAR(CentreX("Highlight"), CentreX("TabButtonLeague"), 0.5f);
    EXPECT_FLOAT_EQ(Get("TabButtonShop").LocalScale().x, 1.0f);
}

TEST_F(TabMenuFlow, ASwipePastTheThresholdMovesOneTabAShortOneSnapsBack) {
    Boot();
    const float w = Width();
    struct Case {
        float fromX, toX;
        int tab;
    } cases[] = {
        {900.0f, 300.0f, 3}, // leftward, more than a fifth of the page: the next tab
        {560.0f, 520.0f, 3}, // a nudge: back where it was
        {200.0f, 800.0f, 2}, // rightward: the previous tab
        {200.0f, 800.0f, 1},  {200.0f, 800.0f, 0},
        {100.0f, 1000.0f, 0}, // past the first tab: it stays, no further than half a page out
    };
    for (const Case& c : cases) {
        Drag({c.fromX, 1200.0f}, {c.toX, 1200.0f}, 8);
        EXPECT_LE(ContainerX(), 0.5f * w) << c.fromX << "->" << c.toX;
        Seconds(0.6);
        EXPECT_EQ(Menu().CurrentTab, c.tab) << c.fromX << "->" << c.toX;
        EXPECT_FLOAT_EQ(ContainerX(), -static_cast<float>(c.tab) * w);
    }
    // A swipe that starts on the PLAY button slides too, and does not press it.
    Drag(Engine::Ui::RectTransform::Of(Get("PlayButton")).ScreenRect().Center(), {0.0f, 300.0f}, 8);
    EXPECT_FALSE(Loaded("LevelLoaderScene"));
}

TEST_F(TabMenuFlow, AScreenOfAnotherShapeKeepsTheTabOnScreen) {
    Boot();
    Click("TabButtonQuests");
    Seconds(0.6);
    runtime.GetScreen().width = 1920; // full screen on a landscape monitor
    runtime.GetScreen().height = 1080;
    Frames(2);
    EXPECT_FLOAT_EQ(ContainerX(), -3.0f * Width());
    EXPECT_TRUE(Engine::Ui::RectTransform::Of(Child("Quests", "ComingSoonCard"))
                    .ScreenRect()
                    .Contains({960.0f, 540.0f}));
}

TEST_F(TabMenuFlow, TheTopBarKeepsClearOfANotchOnly) {
    struct Case {
        int safeTop; // pixels from the bottom
        float anchor;
    } cases[] = {
        {0, 1.0f},                           // no safe area known: the whole screen
        {1920, 1.0f},                        // at the top
        {1910, 1910.0f / 1920.0f},           // 10 pixels: no notch, no offset
        {1800, (1800.0f + 30.0f) / 1920.0f}, // a notch: the offset is given back
    };
    Boot();
    SafeArea& area = *Get("SafeArea").GetComponent<SafeArea>();
    area.Offset = 30.0f;
    for (const Case& c : cases) {
        Engine::Screen& screen = runtime.GetScreen();
        screen.safeY = 0;
        screen.safeX = 0;
        screen.safeWidth = c.safeTop > 0 ? 1080 : 0;
        screen.safeHeight = c.safeTop;
        area.Apply();
        EXPECT_FLOAT_EQ(Engine::Ui::RectTransform::Of(area.Owner()).anchorMax.y, c.anchor) << c.safeTop;
        EXPECT_FLOAT_EQ(Engine::Ui::RectTransform::Of(area.Owner()).anchorMax.x, 1.0f);
    }
}

} // namespace
} // namespace MenusTest
