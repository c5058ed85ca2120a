// The win and fail panels over a finished match.

#include "content/menus/detail/PanelBuilders.hpp"
#include "content/menus/detail/TournamentPage.hpp"
#include "content/menus/detail/UiKit.hpp"
#include "game/frame/currency/IncrementText.hpp"
#include "game/menus/FailPanel.hpp"
#include "game/menus/GamePanel.hpp"
#include "game/menus/LeaderboardPanel.hpp"
#include "game/menus/WinPanel.hpp"

using Vond::Managers::IncrementText;

namespace Vond::Content::detail {

using namespace MenuKit;
using Engine::Object;
using Vond::Managers::Menu::FailPanel;
using Vond::Managers::Menu::LeaderboardPanel;
using Vond::Managers::Menu::MenuManager;
using Vond::Managers::Menu::WinPanel;

namespace {

// A cup of circles and a bar, for the tournament screen's badge.
void Cup(Object& parent, glm::vec2 position) {
    // The parts overlap so that the cup reads as one piece. The bowl spans -30 to 80 in height,
    // the stem -62 to -22 and the foot -80 to -56, so each joint shares 6 to 8 units; moving or
    // shrinking one part alone can open a gap.
    Object& badge = Element(parent, "Cup", glm::vec2(0.5f), position, glm::vec2(240.0f));
    auto& disc = badge.AddComponent<Engine::Ui::Image>();
    disc.sprite = "circle";
    disc.color = kSecondary;
    disc.raycastTarget = false;
    Object& bowl = Element(badge, "Bowl", glm::vec2(0.5f), glm::vec2(0.0f, 25.0f), glm::vec2(120.0f, 110.0f));
    auto& bowlImage = bowl.AddComponent<Engine::Ui::Image>();
    bowlImage.sprite = "circle";
    bowlImage.color = kGold;
    bowlImage.raycastTarget = false;
    for (float side : {-1.0f, 1.0f}) {
        // side mirrors the handle about the centre: at 62 with a width of 56 it spans 34 to 90, so
        // its inner part lies over the bowl, which reaches to 60.
        Object& handle = Element(badge, side < 0.0f ? "LeftHandle" : "RightHandle", glm::vec2(0.5f),
                                 glm::vec2(side * 62.0f, 38.0f), glm::vec2(56.0f, 64.0f));
        auto& handleImage = handle.AddComponent<Engine::Ui::Image>();
        handleImage.sprite = "ring:12";
        handleImage.color = kGold;
        handleImage.raycastTarget = false;
    }
    Object& stem = Element(badge, "Stem", glm::vec2(0.5f), glm::vec2(0.0f, -42.0f), glm::vec2(30.0f, 40.0f));
    auto& stemImage = stem.AddComponent<Engine::Ui::Image>();
    stemImage.sprite = "rounded:6";
    stemImage.color = kGold;
    stemImage.raycastTarget = false;
    Object& foot = Element(badge, "Foot", glm::vec2(0.5f), glm::vec2(0.0f, -68.0f), glm::vec2(100.0f, 24.0f));
    auto& footImage = foot.AddComponent<Engine::Ui::Image>();
    footImage.sprite = "rounded:12";
    footImage.color = kGold;
    footImage.raycastTarget = false;
}

// Adds the WinPanel component first, then hands it the widgets it has fields for as they are
// built. Fixed words, such as the title, are not kept. The finished panel is stored in
// menus.successPanel.
void BuildWinPanel(Object& canvas, MenuManager& menus) {
    Object& root = PanelRoot(canvas, "WinPanel");
    Backdrop(root);
    auto& panel = root.AddComponent<WinPanel>();
    panel.AppearTime = 0.3f;
    // NEXT keeps its place on screen from card to card: players reach for it there.
    Object& card = Card(root, "Card", glm::vec2(0.0f, 40.0f), glm::vec2(880.0f, 1200.0f));
    Label(card, "Title", "VICTORY!", 130.0f, glm::vec2(0.0f, 490.0f), glm::vec2(840.0f, 160.0f), kGold);
    panel.LevelText.Reset(
        &Label(card, "WinLevel", "Level 1", 60.0f, glm::vec2(0.0f, 375.0f), glm::vec2(800.0f, 80.0f)));

    Object& reward =
        Element(card, "Reward", glm::vec2(0.5f), glm::vec2(0.0f, 255.0f), glm::vec2(700.0f, 150.0f));
    Coin(reward, "Coin", glm::vec2(0.5f), glm::vec2(-170.0f, 0.0f), 120.0f);
    Engine::Ui::Text& coins =
        Label(reward, "Coins", "+0", 110.0f, glm::vec2(80.0f, 0.0f), glm::vec2(380.0f, 140.0f), kGold);
    // The number starts at the coin's edge and grows to the right: the coin ends at -170 + 60 =
    // -110 and the text box begins at 80 - 190 = -110. Centred, a short amount such as +5 would
    // drift away from the coin.
    coins.alignment = Engine::Ui::Alignment::MiddleLeft;
    auto& count = reward.AddComponent<IncrementText>();
    count.MyText.Reset(&coins);
    count.Before = "+";
    count.Duration = 1.0f;
    // CoinText takes the counter component, not the label; the label is reached through
    // count.MyText.
    panel.CoinText.Reset(&count);

    // The button callbacks outlive this function, so they capture a Ref by value and ask it for
    // the panel at each click; when it gives null the click does nothing.
    Engine::Ref<WinPanel> self(&panel);
    Engine::Ui::Button& rewarded = MakeButton(card, "RewardedButton", "x2 COINS", glm::vec2(0.0f, 115.0f),
                                              glm::vec2(460.0f, 110.0f), ButtonStyle::Secondary, [self] {
                                                  if (WinPanel* p = self.Get()) {
                                                      p->RewardedButtonClick();
                                                  }
                                              });
    panel.RewardedObject.Reset(&rewarded.Owner());

    panel.NextOpponentText.Reset(
        &Label(card, "NextOpponent", "", 48.0f, glm::vec2(0.0f, -55.0f), glm::vec2(800.0f, 70.0f)));

    MakeButton(card, "NextButton", "NEXT", glm::vec2(0.0f, -200.0f), glm::vec2(620.0f, 170.0f),
               ButtonStyle::Primary, [self] {
                   if (WinPanel* p = self.Get()) {
                       p->HandleNextLevel();
                   }
               });
    // The pair fills the card evenly: centred at -205 and 205 with a width of 390, the buttons
    // span -400 to -10 and 10 to 400, leaving 20 between them and 40 to each edge of the 880 card.
    Engine::Ui::Button& tournament =
        MakeButton(card, "TournamentButton", "TOURNAMENT", glm::vec2(-205.0f, -410.0f),
                   glm::vec2(390.0f, 120.0f), ButtonStyle::Secondary, [self] {
                       if (WinPanel* p = self.Get()) {
                           p->OpenTournament();
                       }
                   });
    Engine::Ui::Button& home = MakeButton(card, "WinMainMenuButton", "MAIN MENU", glm::vec2(205.0f, -410.0f),
                                          glm::vec2(390.0f, 120.0f), ButtonStyle::Secondary, [self] {
                                              if (WinPanel* p = self.Get()) {
                                                  p->BackToMainMenuButton();
                                              }
                                          });
    // Two side by side: captions a size down, so TOURNAMENT keeps clear of its edges.
    for (Engine::Ui::Button* button : {&tournament, &home}) {
        // The caption comes from MakeButton and the result is used without a null check, so both
        // buttons must keep a Text below them.
        button->Owner().GetComponentInChildren<Engine::Ui::Text>(true)->fontSize = 46.0f;
    }
    // The page hangs from root, beside the card and not inside it. Its first callback leads to the
    // next level exactly as NEXT does; the second only closes the page.
    panel.Tournament.Reset(BuildTournamentPage(
        root,
        [self] {
            if (WinPanel* p = self.Get()) {
                p->HandleNextLevel();
            }
        },
        [self] {
            if (WinPanel* p = self.Get()) {
                p->CloseTournament();
            }
        }));
    // Copied here, not looked up later: a game panel set on menus after this line would not reach
    // the win panel.
    panel.gamePanel = menus.gamePanel;
    menus.successPanel.Reset(&panel);
}

// The leaderboard, over any screen; nothing to rank yet.
void BuildLeaderboardPanel(Object& canvas, MenuManager& menus) {
    // Unlike the end panels this one shows no level or result: its texts are fixed, so the
    // component is handed no labels, and CLOSE merely calls Disappear.
    Object& root = PanelRoot(canvas, "LeaderboardPanel");
    Backdrop(root, 0.72f);
    auto& panel = root.AddComponent<LeaderboardPanel>();
    panel.AppearTime = 0.2f;
    panel.DisappearTime = 0.15f;
    Object& card = Card(root, "Card", glm::vec2(0.0f, 40.0f), glm::vec2(860.0f, 900.0f));
    Label(card, "Title", "LEADERBOARD", 100.0f, glm::vec2(0.0f, 330.0f), glm::vec2(820.0f, 140.0f), kGold);
    Cup(card, glm::vec2(0.0f, 130.0f));
    Object& pill = Element(card, "Pill", glm::vec2(0.5f), glm::vec2(0.0f, -70.0f), glm::vec2(560.0f, 110.0f));
    auto& pillImage = pill.AddComponent<Engine::Ui::Image>();
    // The 55 in the sprite name is half the pill's height of 110; change the two together to keep
    // the ends round.
    pillImage.sprite = "rounded:55";
    pillImage.color = kPrimary;
    pillImage.raycastTarget = false;
    Engine::Ui::Text& soon =
        Label(pill, "ComingSoon", "COMING SOON", 64.0f, glm::vec2(0.0f), glm::vec2(540.0f, 100.0f), kInk);
    soon.outline = false;
    Label(card, "Line", "See how your pair ranks.", 46.0f, glm::vec2(0.0f, -180.0f),
          glm::vec2(780.0f, 70.0f));
    Engine::Ref<LeaderboardPanel> self(&panel);
    MakeButton(card, "LeaderboardCloseButton", "CLOSE", glm::vec2(0.0f, -320.0f), glm::vec2(480.0f, 130.0f),
               ButtonStyle::Primary, [self] {
                   if (LeaderboardPanel* p = self.Get()) {
                       p->Disappear();
                   }
               });
    menus.LeaderBoardPanel.Reset(&panel);
}

// Wired like the win panel, but with only the level label to hand over. Positions count from the
// card's centre: RETRY spans -205 to -35 and MAIN MENU -375 to -245, which leaves 75 units above
// the card's lower edge at -450.
void BuildFailPanel(Object& canvas, MenuManager& menus) {
    Object& root = PanelRoot(canvas, "FailPanel");
    Backdrop(root);
    auto& panel = root.AddComponent<FailPanel>();
    panel.AppearTime = 0.3f;
    Object& card = Card(root, "Card", glm::vec2(0.0f, 40.0f), glm::vec2(880.0f, 900.0f));
    Label(card, "Title", "SO CLOSE!", 120.0f, glm::vec2(0.0f, 300.0f), glm::vec2(840.0f, 150.0f),
          Engine::Rgb(0xFF7B54));
    panel.LevelText.Reset(
        &Label(card, "FailLevel", "Level 1", 60.0f, glm::vec2(0.0f, 170.0f), glm::vec2(800.0f, 80.0f)));
    Label(card, "Hint", "Run to the circle to meet the ball", 44.0f, glm::vec2(0.0f, 60.0f),
          glm::vec2(800.0f, 70.0f));

    Engine::Ref<FailPanel> self(&panel);
    MakeButton(card, "RetryButton", "RETRY", glm::vec2(0.0f, -120.0f), glm::vec2(620.0f, 170.0f),
               ButtonStyle::Primary, [self] {
                   if (FailPanel* p = self.Get()) {
                       p->HandleRestartButton();
                   }
               });
    MakeButton(card, "FailMainMenuButton", "MAIN MENU", glm::vec2(0.0f, -310.0f), glm::vec2(520.0f, 130.0f),
               ButtonStyle::Secondary, [self] {
                   if (FailPanel* p = self.Get()) {
                       p->BackToMainMenuButton();
                   }
               });
    menus.failPanel.Reset(&panel);
}

} // namespace

// Win and fail share a canvas and hence a sort order; the leaderboard gets its own, so that its
// place over other screens can be set apart from theirs.
void BuildEndCanvas(Object& menuObject, MenuManager& menus) {
    Object& canvas = MakeCanvas(menuObject, "EndCanvas", kEndPanelSortOrder);
    BuildWinPanel(canvas, menus);
    BuildFailPanel(canvas, menus);
    BuildLeaderboardPanel(MakeCanvas(menuObject, "LeaderboardCanvas", kLeaderboardSortOrder), menus);
}

} // namespace Vond::Content::detail
