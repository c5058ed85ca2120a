// The game panel and the tutorial hint: what stays on screen during play.

#include "content/menus/detail/PanelBuilders.hpp"
#include "content/menus/detail/UiKit.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/menus/GamePanel.hpp"
#include "game/menus/SafeArea.hpp"
#include "game/menus/SettingsPanel.hpp"
#include "game/menus/TutorialPanel.hpp"

namespace Vond::Content::detail {

using namespace MenuKit;
using Engine::Object;
using Vond::Managers::Menu::MenuManager;

void BuildGameCanvas(Object& menuObject, MenuManager& menus) {
    Object& canvas = MakeCanvas(menuObject, "GameCanvas", kGamePanelSortOrder);
    Object& root = PanelRoot(canvas, "GamePanel");
    auto& panel = root.AddComponent<Vond::Managers::Menu::GamePanel>();
    // Everything on the panel hangs from its top edge, which keeps below a notch.
    root.AddComponent<Vond::Managers::Menu::SafeArea>();

    // The score holds the top centre (the match canvas's board); the level goes beneath it.
    Object& level = Element(root, "LevelLabel", glm::vec2(0.5f, 1.0f), glm::vec2(0.0f, -228.0f),
                            glm::vec2(380.0f, 70.0f));
    auto& levelText = level.AddComponent<Engine::Ui::Text>();
    levelText.fontSize = 46.0f;
    levelText.outline = true;
    levelText.outlineColor = kOutline;
    panel.LevelText.Reset(&levelText);

    // Coins on the menu's dark pill at the top left, below the score's row and
    // clear of the joystick zone at the bottom left.
    Pill(root, "CoinPill", glm::vec2(0.0f, 1.0f), glm::vec2(196.0f, -228.0f), glm::vec2(320.0f, 100.0f));
    Object& coins = Element(root, "Currencies", glm::vec2(0.0f, 1.0f), glm::vec2(190.0f, -228.0f),
                            glm::vec2(300.0f, 104.0f));
    panel.CurrencyParent.Reset(&coins);

    Engine::Ref<MenuManager> manager(&menus);
    Engine::Ui::Button& pause = MakeButton(
        root, "SettingsButton", "", glm::vec2(0.0f), glm::vec2(100.0f), ButtonStyle::Round, [manager] {
            if (MenuManager* m = manager.Get(); m && m->GetSettingsPanel() && m->CanPause()) {
                m->GetSettingsPanel()->Open();
            }
        });
    auto& pauseRect = Engine::Ui::RectTransform::Of(pause.Owner());
    pauseRect.anchorMin = pauseRect.anchorMax = glm::vec2(1.0f, 1.0f);
    pauseRect.anchoredPosition = glm::vec2(-72.0f, -72.0f);
    Gear(pause.Owner(), "Gear", 64.0f, kInk, kPrimary);
    panel.SettingsButton.Reset(&pause.Owner());
    menus.gamePanel.Reset(&panel);
}

void BuildTutorialCanvas(Object& menuObject, MenuManager& menus) {
    Object& canvas = MakeCanvas(menuObject, "TutorialCanvas", kTutorialSortOrder);
    Object& root = PanelRoot(canvas, "TutorialPanel");
    auto& panel = root.AddComponent<Vond::Managers::Menu::TutorialPanel>();
    panel.AppearTime = 0.4f;
    // One hint per controller type from Tap on; the labels take no touches, so
    // the tap that starts the level goes through.
    const char* hints[][2] = {{"TAP TO START", "then drag anywhere to run"},
                              {"HOLD TO START", "keep holding to run"},
                              {"SWIPE TO START", "swipe to run"},
                              {"DRAG TO START", "drag left and right to run"},
                              {"DRAG TO START", "drag sideways to run"}};
    for (const auto& hint : hints) {
        // Between the net and the heads of the player's pair in the match view.
        Object& group =
            Element(root, "Hint", glm::vec2(0.5f, 0.0f), glm::vec2(0.0f, 680.0f), glm::vec2(900.0f, 220.0f));
        Label(group, "Title", hint[0], 92.0f, glm::vec2(0.0f, 40.0f), glm::vec2(900.0f, 110.0f), kGold);
        Label(group, "Detail", hint[1], 48.0f, glm::vec2(0.0f, -60.0f), glm::vec2(900.0f, 70.0f));
        group.SetActive(false);
        panel.TutorialPanels.emplace_back(&group);
    }
    menus.tutorialPanel.Reset(&panel);
}

} // namespace Vond::Content::detail
