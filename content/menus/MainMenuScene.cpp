/*
 * Builds the main menu: the beach court with the dressed player and partner as a backdrop, and two
 * canvases over it. BuildMainMenuScene sets up the 3D part, then BuildMenuCanvas creates the
 * menu's components first, because the pages, the tab bar and the top bar store their texts,
 * images and buttons in them. Each entry of kPages becomes a page, a TabData entry and a button in
 * the same order. The buttons only call into components or the hub, so the menu's behaviour lives
 * in those classes.
 */
#include "content/menus/MainMenuScene.hpp"

#include "content/menus/detail/LeaguePage.hpp"
#include "content/menus/detail/ShopPage.hpp"
#include "content/menus/detail/TeamPage.hpp"
#include "content/menus/detail/UiKit.hpp"
#include "content/models/Athlete.hpp"
#include "content/models/AthleteBob.hpp"
#include "content/models/Court.hpp"
#include "content/models/Dressing.hpp"
#include "content/models/MatchCamera.hpp"
#include "content/models/MatchLooks.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/VMath.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/customisation/shop/ShopTab.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/menus/LeaderboardPanel.hpp"
#include "game/menus/LeagueTab.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "game/menus/MainTab.hpp"
#include "game/menus/Mainmenu.hpp"
#include "game/menus/MenuManager.hpp"
#include "game/menus/QuestsTab.hpp"
#include "game/menus/SafeArea.hpp"
#include "game/menus/TabMenu.hpp"
#include "game/menus/TabMenuButton.hpp"
#include "game/menus/TeamTab.hpp"
#include "game/menus/TopPanel.hpp"

using Vond::Managers::Menu::LeagueTab;
using Vond::Managers::Menu::QuestsTab;
using Vond::Managers::Menu::TeamTab;

using Vond::Managers::Menu::MainTab;
using Vond::Managers::Menu::Tab;

using Vond::Managers::Menu::Mainmenu;
using Vond::Managers::Menu::SafeArea;
using Vond::Managers::Menu::TabMenu;
using Vond::Managers::Menu::TabMenuButton;
using Vond::Managers::Menu::TopPanel;

namespace Vond::Content {

using namespace MenuKit;
using Engine::Object;

namespace {

// Returns the built figure so that the caller can dress it. The phase shifts the idle bob and is
// ignored for a figure without an AthleteBob.
Object& PlaceAthlete(Engine::Scene& scene, const Engine::ObjectTemplate& figure, glm::vec3 at, float yaw,
                     float phase) {
    Object& o = scene.CreateObject(figure.name);
    figure.build(o);
    o.SetPosition(at);
    o.SetRotation(Engine::Math::Euler(0.0f, yaw, 0.0f));
    PoseReady(o, 0.25f);
    if (auto* bob = o.GetComponent<AthleteBob>()) {
        bob->Phase = phase;
    }
    return o;
}

// The tabs left to right; the main tab is the middle one, where the menu opens.
enum class Page { League, Team, Main, Quests, Shop };
struct PageInfo {
    const char* Object; // the page's object, and "TabButton" + it for its button
    const char* Caption;
    float BackgroundOpacity; // the dark veil over the beach while the page is shown
};
// The order must match Page, since BuildMenuCanvas casts the index to Page: swapping two rows
// would put one tab's caption and veil on another tab's page. PLAY alone has opacity 0, so the
// beach and the athletes stay clear behind it.
constexpr PageInfo kPages[] = {
    {"League", "LEAGUE", 0.7f}, {"Team", "TEAM", 0.7f}, {"Play", "PLAY", 0.0f},
    {"Quests", "QUESTS", 0.7f}, {"Shop", "SHOP", 0.7f},
};
// On a canvas 1920 units high the bar's top lies at -960 + 140 = -820 from the centre and the PLAY
// button's lower edge at -700 - 105 = -805, which leaves 15 units between them.
constexpr float kBarHeight = 140.0f;      // canvas units, under the PLAY button's lower edge
// With one button grown the row takes 4 x 196 + 235.2 + 4 gaps of 6 = 1043.2 units. A sixth button
// would not fit.
constexpr float kBarButtonWidth = 196.0f; // five fit a 1080-wide bar with one grown to 1.2
constexpr float kChosenScale = 1.2f;      // the chosen button's scale

// A full page of the tab row; its clear backing takes the swipes that reach no button.
Object& PageRoot(Object& container, const char* name) {
    Object& page = Stretch(container, name);
    auto& backing = page.AddComponent<Engine::Ui::Image>();
    backing.color = glm::vec4(0.0f);
    return page;
}

// A page the game does not fill yet says so in its own look, not with a blank screen.
void ComingSoon(Object& page, const char* heading, const char* line) {
    // The card spans 450 down to -370 around the page's centre, and the texts below are placed to
    // stay inside it. The quests page's leaderboard button, 120 high at -490, has its top at -430
    // and so clears the card.
    Card(page, "ComingSoonCard", glm::vec2(0.0f, 40.0f), glm::vec2(860.0f, 820.0f));
    Label(page, "Heading", heading, 120.0f, glm::vec2(0.0f, 300.0f), glm::vec2(820.0f, 160.0f), kGold);
    Object& badge = Element(page, "Badge", glm::vec2(0.5f), glm::vec2(0.0f, 80.0f), glm::vec2(220.0f));
    auto& ring = badge.AddComponent<Engine::Ui::Image>();
    ring.sprite = "circle";
    ring.color = kSecondary;
    // The badge and the pill are decoration and must not catch touches meant for the page.
    ring.raycastTarget = false;
    Label(badge, "Mark", "?", 150.0f, glm::vec2(0.0f), glm::vec2(200.0f));
    Object& pill =
        Element(page, "Pill", glm::vec2(0.5f), glm::vec2(0.0f, -140.0f), glm::vec2(560.0f, 110.0f));
    auto& pillImage = pill.AddComponent<Engine::Ui::Image>();
    pillImage.sprite = "rounded:55";
    pillImage.color = kPrimary;
    pillImage.raycastTarget = false;
    Engine::Ui::Text& soon =
        Label(pill, "ComingSoon", "COMING SOON", 64.0f, glm::vec2(0.0f), glm::vec2(540.0f, 100.0f), kInk);
    soon.outline = false;
    Label(page, "Line", line, 44.0f, glm::vec2(0.0f, -270.0f), glm::vec2(780.0f, 120.0f));
}

void BuildTopBar(Object& root, TopPanel& top) {
    // The frame the safe area keeps below a notch; the bar hangs from its top.
    Object& frame = Stretch(root, "SafeArea");
    frame.AddComponent<SafeArea>().Offset = 0.0f;
    // Edge to edge less a margin, so the coins and the cog stay on a screen narrower than the layout.
    Object& bar =
        Element(frame, "TopBar", glm::vec2(0.5f, 1.0f), glm::vec2(0.0f, -110.0f), glm::vec2(-60.0f, 120.0f));
    // Element anchors the bar to a single point. Spreading the anchors over the full width turns
    // the -60 into a margin: on a 1080-wide frame the bar is 1020 wide, 30 short on each side.
    auto& barRect = Engine::Ui::RectTransform::Of(bar);
    barRect.anchorMin.x = 0.0f;
    barRect.anchorMax.x = 1.0f;
    Object& gold =
        Element(bar, "Gold", glm::vec2(0.0f, 0.5f), glm::vec2(190.0f, 0.0f), glm::vec2(340.0f, 100.0f));
    auto& goldBack = gold.AddComponent<Engine::Ui::Image>();
    goldBack.sprite = "rounded:50";
    goldBack.color = Engine::Rgb(0x16204A, 0.8f);
    goldBack.raycastTarget = false;
    Coin(gold, "Coin", glm::vec2(0.0f, 0.5f), glm::vec2(50.0f, 0.0f), 84.0f);
    Engine::Ui::Text& goldText =
        Label(gold, "GoldAmount", "0", 60.0f, glm::vec2(40.0f, 0.0f), glm::vec2(220.0f, 90.0f), kGold);
    goldText.alignment = Engine::Ui::Alignment::MiddleLeft;
    top.GoldText.Reset(&goldText);

    // The click handler captures an Engine::Ref instead of a raw pointer and asks it on each
    // click, so a click does nothing when Get() gives null. The PLAY and tab buttons work the same
    // way.
    Engine::Ref<TopPanel> topRef(&top);
    Engine::Ui::Button& settings = MakeButton(bar, "SettingsButton", "", glm::vec2(0.0f), glm::vec2(104.0f),
                                              ButtonStyle::Round, [topRef] {
                                                  if (TopPanel* t = topRef.Get()) {
                                                      t->OpenSettings();
                                                  }
                                              });
    // MakeButton placed the button at the bar's centre. Moving both anchors to the right edge
    // keeps the cog there at any bar width, 60 units in.
    auto& settingsRect = Engine::Ui::RectTransform::Of(settings.Owner());
    settingsRect.anchorMin = settingsRect.anchorMax = glm::vec2(1.0f, 0.5f);
    settingsRect.anchoredPosition = glm::vec2(-60.0f, 0.0f);
    Gear(settings.Owner(), "Cog", 66.0f, kInk, kPrimary);
}

MainTab& BuildMainPage(Object& page, TopPanel& top) {
    auto& tab = page.AddComponent<MainTab>();
    Label(page, "Title", "DUNEWAVE", 150.0f, glm::vec2(0.0f, 640.0f), glm::vec2(1000.0f, 190.0f), kGold);
    Label(page, "Subtitle", "BEACH VOLLEY", 58.0f, glm::vec2(0.0f, 520.0f), glm::vec2(800.0f, 80.0f));

    Engine::Ui::Text& level =
        Label(page, "MenuLevel", "Level 1", 64.0f, glm::vec2(0.0f, -520.0f), glm::vec2(600.0f, 90.0f));
    // The level text sits on this page but belongs to TopPanel, which is why this builder needs
    // top as well as its own tab.
    top.LevelText.Reset(&level);

    Engine::Ref<MainTab> tabRef(&tab);
    Engine::Ui::Button& play = MakeButton(page, "PlayButton", "PLAY", glm::vec2(0.0f, -700.0f),
                                          glm::vec2(680.0f, 210.0f), ButtonStyle::Primary, [tabRef] {
                                              if (MainTab* t = tabRef.Get()) {
                                                  t->ButtonStart();
                                              }
                                          });
    // Relies on MakeButton having put a Text below the button.
    play.Owner().GetComponentInChildren<Engine::Ui::Text>()->fontSize = 120.0f;
    return tab;
}

// Fills the page and returns its Tab component for the caller's tab data. Shop leaves the switch
// for the return below it, so every path yields a tab; a new Page value without its own case would
// also get the shop.
Tab& BuildPage(Object& page, Page which, TopPanel& top) {
    switch (which) {
    case Page::League:
        return BuildLeaguePage(page);
    case Page::Team:
        return BuildTeamPage(page);
    case Page::Main:
        return BuildMainPage(page, top);
    case Page::Quests:
        ComingSoon(page, "QUESTS", "Daily goals with coins to win.");
        // The leaderboard lives with the match panels, over whichever screen opens it.
        MakeButton(page, "LeaderboardButton", "LEADERBOARD", glm::vec2(0.0f, -490.0f),
                   glm::vec2(560.0f, 120.0f), ButtonStyle::Secondary, [] {
                       // Looked up on each click, not while the menu is built. If the hub, its
                       // menu manager or the panel is absent, the click does nothing.
                       Vond::Managers::MainManager* hub = Vond::Managers::MainManager::Instance();
                       Vond::Managers::Menu::MenuManager* menus = hub ? hub->GetMenuManager() : nullptr;
                       if (auto* board = menus ? menus->LeaderBoardPanel.Get() : nullptr) {
                           board->Appear();
                       }
                   });
        return page.AddComponent<QuestsTab>();
    case Page::Shop:
        break;
    }
    return BuildShopPage(page);
}

// The bar on its own canvas that keeps the full width on every screen shape.
Object& BuildTabBar(Engine::Scene& scene, TabMenu& menu) {
    Object& canvasObject = scene.CreateObject("TabBar");
    Engine::Ui::RectTransform::Of(canvasObject);
    auto& canvas = canvasObject.AddComponent<Engine::Ui::Canvas>();
    // One above the menu's own canvas, so the bar is drawn over the pages.
    canvas.sortOrder = kMainMenuSortOrder + 1;
    canvas.matchWidthOrHeight = 0.0f;

    // The lift of half the height rests the bar on the screen's lower edge. Its zero width becomes
    // the full width once the anchors are spread below.
    Object& bar = Element(canvasObject, "Bar", glm::vec2(0.5f, 0.0f), glm::vec2(0.0f, kBarHeight * 0.5f),
                          glm::vec2(0.0f, kBarHeight));
    auto& barRect = Engine::Ui::RectTransform::Of(bar);
    barRect.anchorMin = glm::vec2(0.0f, 0.0f);
    barRect.anchorMax = glm::vec2(1.0f, 0.0f);
    auto& barImage = bar.AddComponent<Engine::Ui::Image>();
    barImage.sprite = "panel";
    barImage.color = kCard;

    // As wide as a chosen (grown) button, so its caption stays on it.
    Object& mark = Element(bar, "Highlight", glm::vec2(0.5f), glm::vec2(0.0f),
                           glm::vec2(kBarButtonWidth * kChosenScale, kBarHeight - 24.0f));
    auto& markImage = mark.AddComponent<Engine::Ui::Image>();
    markImage.sprite = "rounded:40";
    markImage.color = kSecondary;
    markImage.raycastTarget = false;
    menu.SelectedTab.Reset(&Engine::Ui::RectTransform::Of(mark));

    // Created after the highlight, so the captions lie over it. The row is returned empty and gets
    // one button per page from BuildMenuCanvas.
    Object& row = Stretch(bar, "Buttons");
    auto& layout = row.AddComponent<Engine::Ui::HorizontalLayoutGroup>();
    layout.childAlignment = Engine::Ui::Alignment::MiddleCenter;
    layout.spacing = 6.0f;
    menu.TabGroup.Reset(&layout);
    return row;
}

void BuildTabButton(Object& row, TabMenu::TabData& data, const PageInfo& info) {
    const std::string name = std::string("TabButton") + info.Object;
    Object& o = Element(row, name.c_str(), glm::vec2(0.5f), glm::vec2(0.0f),
                        glm::vec2(kBarButtonWidth, kBarHeight - 24.0f));
    // The image is invisible but still needed: it gives the button an area that can be touched.
    auto& hit = o.AddComponent<Engine::Ui::Image>();
    hit.color = glm::vec4(0.0f); // the highlight behind shows which is chosen
    auto& button = o.AddComponent<Engine::Ui::Button>();
    auto& tabButton = o.AddComponent<TabMenuButton>();
    tabButton.SelectedSize = kChosenScale;
    Engine::Ui::Text& title =
        Label(o, "Title", info.Caption, 38.0f, glm::vec2(0.0f), glm::vec2(kBarButtonWidth, 80.0f));
    Engine::Ui::Text& selected = Label(o, "SelectedTitle", info.Caption, 44.0f, glm::vec2(0.0f),
                                       glm::vec2(kBarButtonWidth, 80.0f), kGold);
    // Both titles share one spot, so only the plain one starts visible.
    selected.Owner().SetActive(false);
    tabButton.Title.Reset(&title);
    tabButton.SelectedTitle.Reset(&selected);
    Engine::Ref<TabMenuButton> ref(&tabButton);
    button.onClick.AddListener([ref] {
        if (TabMenuButton* b = ref.Get()) {
            b->OnButtonDown();
        }
    });
    data.Button.Reset(&tabButton);
}

void BuildMenuCanvas(Engine::Scene& scene) {
    Object& root = scene.CreateObject("MainMenu");
    Engine::Ui::RectTransform::Of(root);
    root.AddComponent<Engine::Ui::Canvas>().sortOrder = kMainMenuSortOrder;
    auto& menu = root.AddComponent<Mainmenu>();
    auto& top = root.AddComponent<TopPanel>();
    auto& tabs = root.AddComponent<TabMenu>();
    root.AddComponent<Vond::Managers::MainMenuManager>(); // the menu's own panels: none yet
    menu.topPanel.Reset(&top);
    menu.tabMenu.Reset(&tabs);

    // Created before the pages, so the veil darkens the beach behind them and not their contents.
    Object& veil = Stretch(root, "TabBackground");
    auto& veilImage = veil.AddComponent<Engine::Ui::Image>();
    veilImage.color = Engine::Rgb(0x0B1633, 0.0f);
    veilImage.raycastTarget = false;
    tabs.TabBackground.Reset(&veilImage);

    Object& container = Stretch(root, "Tabs");
    tabs.Container.Reset(&Engine::Ui::RectTransform::Of(container));
    Object& row = BuildTabBar(scene, tabs);
    for (int i = 0; i < static_cast<int>(std::size(kPages)); ++i) {
        const PageInfo& info = kPages[i];
        // This reference is used only within the current pass, before the next emplace_back could
        // move the entries.
        TabMenu::TabData& data = tabs.Tabs.emplace_back();
        Object& page = PageRoot(container, info.Object);
        Tab& tab = BuildPage(page, static_cast<Page>(i), top);
        tab.TabName = info.Caption;
        tab.ContainerOrder = i;
        data.tab.Reset(&tab);
        data.BackgroundOpacity = info.BackgroundOpacity;
        BuildTabButton(row, data, info);
    }
    // Built last so that the coins and the cog lie over the pages, whose full-size backings would
    // otherwise take the cog's touches.
    BuildTopBar(root, top);
}

} // namespace

void BuildMainMenuScene(Engine::Scene& scene) {
    // A named local keeps the scope open until the whole menu is built; an unnamed temporary would
    // end at once.
    Engine::Runtime::BuildScope build(scene.GetRuntime());
    BuildCourt(scene);
    Object& camera = AddMatchCamera(scene);
    // Low behind the player's end line, so the pair stands large with the net,
    // the beach and the sea behind them.
    const glm::vec3 eye{0.0f, 2.1f, -12.4f};
    // The target is 7.4 ahead of the eye and 0.75 below it, so the camera looks down by about 6
    // degrees.
    const glm::vec3 target{0.0f, 1.35f, -5.0f};
    camera.SetPosition(eye);
    camera.SetRotation(Engine::Math::LookRotation(target - eye, glm::vec3(0.0f, 1.0f, 0.0f)));

    // Facing the camera, turned a little toward each other.
    DressAsPlayer(PlaceAthlete(scene, MakeDressableAthleteTemplate(PlayerLook(), "PlayerCharacter"),
                               {-0.8f, 0.0f, -6.6f}, 195.0f, 0.0f),
                  PlayerLook());
    // The phase of 1.7 against the player's 0 keeps the two from bobbing in step.
    DressAsPartner(PlaceAthlete(scene, MakeDressableAthleteTemplate(PartnerLook(), "PlayerPartner"),
                                {0.8f, 0.0f, -6.3f}, 165.0f, 1.7f),
                   PartnerLook());
    BuildMenuCanvas(scene);
}

} // namespace Vond::Content
