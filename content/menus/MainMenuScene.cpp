#include "content/menus/MainMenuScene.hpp"

#include "content/menus/detail/UiKit.hpp"
#include "content/preview/Athlete.hpp"
#include "content/preview/AthleteBob.hpp"
#include "content/preview/Court.hpp"
#include "content/preview/MatchCamera.hpp"
#include "content/preview/MatchLooks.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/VMath.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/menus/MainTab.hpp"
#include "game/menus/Mainmenu.hpp"
#include "game/menus/TopPanel.hpp"

namespace Dunewave::Content {

using namespace MenuKit;
using Engine::Object;

namespace {

void PlaceAthlete(Engine::Scene& scene, const Engine::ObjectTemplate& figure, glm::vec3 at, float yaw,
                  float phase) {
    Object& o = scene.CreateObject(figure.name);
    figure.build(o);
    o.SetPosition(at);
    o.SetRotation(Engine::Math::Euler(0.0f, yaw, 0.0f));
    PoseReady(o, 0.25f);
    if (auto* bob = o.GetComponent<AthleteBob>()) {
        bob->phase = phase;
    }
}

void BuildMenuCanvas(Engine::Scene& scene) {
    Object& root = scene.CreateObject("MainMenu");
    Engine::Ui::RectTransform::Of(root);
    root.AddComponent<Engine::Ui::Canvas>().sortOrder = kMainMenuSortOrder;
    auto& menu = root.AddComponent<Mainmenu>();
    auto& tab = root.AddComponent<MainTab>();
    auto& top = root.AddComponent<TopPanel>();
    menu.topPanel.Reset(&top);

    // The top bar, below where a notch would be.
    Object& bar =
        Element(root, "TopBar", glm::vec2(0.5f, 1.0f), glm::vec2(0.0f, -110.0f), glm::vec2(1020.0f, 120.0f));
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
    top.goldText.Reset(&goldText);

    Engine::Ref<TopPanel> topRef(&top);
    Engine::Ui::Button& settings = MakeButton(bar, "SettingsButton", "", glm::vec2(0.0f), glm::vec2(104.0f),
                                              ButtonStyle::Round, [topRef] {
                                                  if (TopPanel* t = topRef.Get()) {
                                                      t->OpenSettings();
                                                  }
                                              });
    auto& settingsRect = Engine::Ui::RectTransform::Of(settings.Owner());
    settingsRect.anchorMin = settingsRect.anchorMax = glm::vec2(1.0f, 0.5f);
    settingsRect.anchoredPosition = glm::vec2(-60.0f, 0.0f);
    Gear(settings.Owner(), "Cog", 66.0f, kInk, kPrimary);

    Label(root, "Title", "DUNEWAVE", 150.0f, glm::vec2(0.0f, 640.0f), glm::vec2(1000.0f, 190.0f), kGold);
    Label(root, "Subtitle", "BEACH VOLLEY", 58.0f, glm::vec2(0.0f, 520.0f), glm::vec2(800.0f, 80.0f));

    Engine::Ui::Text& level =
        Label(root, "MenuLevel", "Level 1", 64.0f, glm::vec2(0.0f, -520.0f), glm::vec2(600.0f, 90.0f));
    top.levelText.Reset(&level);

    Engine::Ref<MainTab> tabRef(&tab);
    Engine::Ui::Button& play = MakeButton(root, "PlayButton", "PLAY", glm::vec2(0.0f, -700.0f),
                                          glm::vec2(680.0f, 210.0f), ButtonStyle::Primary, [tabRef] {
                                              if (MainTab* t = tabRef.Get()) {
                                                  t->ButtonStart();
                                              }
                                          });
    play.Owner().GetComponentInChildren<Engine::Ui::Text>()->fontSize = 120.0f;
}

} // namespace

void BuildMainMenuScene(Engine::Scene& scene) {
    Engine::Runtime::BuildScope build(scene.GetRuntime());
    BuildCourt(scene);
    Object& camera = AddMatchCamera(scene);
    // Low behind the player's end line, so the pair stands large with the net,
    // the beach and the sea behind them.
    const glm::vec3 eye{0.0f, 2.1f, -12.4f};
    const glm::vec3 target{0.0f, 1.35f, -5.0f};
    camera.SetPosition(eye);
    camera.SetRotation(Engine::Math::LookRotation(target - eye, glm::vec3(0.0f, 1.0f, 0.0f)));

    // Facing the camera, turned a little toward each other.
    PlaceAthlete(scene, MakeAthleteTemplate(PlayerLook(), "PlayerCharacter"), {-0.8f, 0.0f, -6.6f}, 195.0f,
                 0.0f);
    PlaceAthlete(scene, MakeAthleteTemplate(PartnerLook(), "PlayerPartner"), {0.8f, 0.0f, -6.3f}, 165.0f,
                 1.7f);
    BuildMenuCanvas(scene);
}

} // namespace Dunewave::Content
