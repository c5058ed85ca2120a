// The win and fail panels over a finished match.

#include "content/menus/detail/PanelBuilders.hpp"
#include "content/menus/detail/UiKit.hpp"
#include "game/frame/currency/IncrementText.hpp"
#include "game/menus/FailPanel.hpp"
#include "game/menus/GamePanel.hpp"
#include "game/menus/WinPanel.hpp"

using Vond::Managers::IncrementText;

namespace Vond::Content::detail {

using namespace MenuKit;
using Engine::Object;
using Vond::Managers::Menu::FailPanel;
using Vond::Managers::Menu::MenuManager;
using Vond::Managers::Menu::WinPanel;

namespace {

void BuildWinPanel(Object& canvas, MenuManager& menus) {
    Object& root = PanelRoot(canvas, "WinPanel");
    Backdrop(root);
    auto& panel = root.AddComponent<WinPanel>();
    panel.AppearTime = 0.3f;
    Object& card = Card(root, "Card", glm::vec2(0.0f, 40.0f), glm::vec2(880.0f, 1040.0f));
    Label(card, "Title", "VICTORY!", 130.0f, glm::vec2(0.0f, 370.0f), glm::vec2(840.0f, 160.0f), kGold);
    panel.LevelText.Reset(
        &Label(card, "WinLevel", "Level 1", 60.0f, glm::vec2(0.0f, 240.0f), glm::vec2(800.0f, 80.0f)));

    Object& reward =
        Element(card, "Reward", glm::vec2(0.5f), glm::vec2(0.0f, 90.0f), glm::vec2(700.0f, 150.0f));
    Coin(reward, "Coin", glm::vec2(0.5f), glm::vec2(-170.0f, 0.0f), 120.0f);
    Engine::Ui::Text& coins =
        Label(reward, "Coins", "+0", 110.0f, glm::vec2(80.0f, 0.0f), glm::vec2(380.0f, 140.0f), kGold);
    coins.alignment = Engine::Ui::Alignment::MiddleLeft;
    auto& count = reward.AddComponent<IncrementText>();
    count.MyText.Reset(&coins);
    count.Before = "+";
    count.Duration = 1.0f;
    panel.CoinText.Reset(&count);

    panel.NextOpponentText.Reset(
        &Label(card, "NextOpponent", "", 48.0f, glm::vec2(0.0f, -40.0f), glm::vec2(800.0f, 70.0f)));

    Engine::Ref<WinPanel> self(&panel);
    MakeButton(card, "NextButton", "NEXT", glm::vec2(0.0f, -200.0f), glm::vec2(620.0f, 170.0f),
               ButtonStyle::Primary, [self] {
                   if (WinPanel* p = self.Get()) {
                       p->HandleNextLevel();
                   }
               });
    MakeButton(card, "WinMainMenuButton", "MAIN MENU", glm::vec2(0.0f, -390.0f), glm::vec2(520.0f, 130.0f),
               ButtonStyle::Secondary, [self] {
                   if (WinPanel* p = self.Get()) {
                       p->BackToMainMenuButton();
                   }
               });
    panel.gamePanel = menus.gamePanel;
    menus.successPanel.Reset(&panel);
}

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

void BuildEndCanvas(Object& menuObject, MenuManager& menus) {
    Object& canvas = MakeCanvas(menuObject, "EndCanvas", kEndPanelSortOrder);
    BuildWinPanel(canvas, menus);
    BuildFailPanel(canvas, menus);
}

} // namespace Vond::Content::detail
