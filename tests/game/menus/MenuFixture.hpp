#pragma once
// The game booted with its menus installed, the way the app will: the manager
// scene with the menu canvases, the real main menu, and a tiny stand-in for
// the match scene that carries only the two score labels and the camera modes
// (for the menus' own rules; PlayFixture.hpp has the real match, for flows).
// Input is scripted pointer and key events on the 1080 × 1920 virtual screen,
// on a 60 Hz virtual clock.

#include "content/menus/MainMenuScene.hpp"
#include "content/menus/MenuCanvases.hpp"
#include "content/scenes/GameScenes.hpp"
#include "content/scenes/ManagerScene.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/store/PrefsStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/match/camera/ChangeCameraMode.hpp"
#include "game/menus/GamePanel.hpp"
#include "game/menus/MenuManager.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Vond::EventTypeName;
using Vond::EventTypes;
using Vond::Dunewave::ChangeCameraMode;

namespace MenusTest {

inline void BuildMenuManagerScene(Engine::Scene& scene) {
    Vond::Content::BuildManagerScene(scene);
    Vond::Content::InstallMenus(*scene.Find("MainManager"));
}

inline void BuildTinyMatch(Engine::Scene& scene) {
    Engine::Object& canvas = scene.CreateObject("MatchCanvas");
    for (const char* name : {"PlayerScoreText", "EnemyScoreText"}) {
        canvas.CreateChild(name).AddComponent<Engine::Ui::Text>().text = "0";
    }
    Engine::Object& modes = scene.CreateObject("CameraModes");
    auto& switcher = modes.AddComponent<ChangeCameraMode>();
    for (const char* name : {"Camera0", "Camera1"}) {
        switcher.Cameras.emplace_back(&modes.CreateChild(name));
    }
}

inline void RegisterMenuScenes(Engine::SceneManager& scenes, bool tinyMatch) {
    Vond::Content::RegisterGameScenes(scenes);
    scenes.Register("ManagerScene", "Scenes/ManagerScene.scene", BuildMenuManagerScene);
    scenes.Register(Vond::Content::kMainMenuSceneName, Vond::Content::kMainMenuScenePath,
                    Vond::Content::BuildMainMenuScene);
    if (tinyMatch) {
        scenes.Register("DeveloperTavik", "Scenes/DeveloperTavik.scene", BuildTinyMatch);
    }
}

struct MenuFixture : ::testing::Test {
    Engine::Runtime runtime{1234};
    Engine::LogCapture log;
    std::vector<std::string> raised;
    bool tinyMatch = true; // false: the real match scene

    void SetUp() override {
        Vond::Managers::Events::EventManager::SetRaiseObserver(
            [this](EventTypes type, const Vond::Managers::Events::EventArgs* args) {
                raised.push_back(std::string(EventTypeName(type)) + (args ? " " + args->Describe() : ""));
            });
        RegisterMenuScenes(runtime.Scenes(), tinyMatch);
    }
    void TearDown() override { Vond::Managers::Events::EventManager::SetRaiseObserver(nullptr); }

    Engine::PrefsStore& Store() { return runtime.Get<Engine::PrefsStore>(); }
    Vond::Managers::MainManager& Hub() { return *Vond::Managers::MainManager::Instance(); }
    Vond::Managers::Menu::MenuManager& Menus() { return *Hub().GetMenuManager(); }
    Vond::Managers::Menu::GamePanel& Game() { return *Menus().GetGamePanel(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(1.0 / 60.0);
        }
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    // Runs frames until `done` holds or `seconds` of real time pass; true when it held.
    template <typename F> bool SecondsUntil(F done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5) && !done(); ++i) {
            Frames(1);
        }
        return done();
    }
    float TimeScale() { return runtime.GetTime().TimeScale(); }

    // The manager scene up and the main menu shown.
    void Boot() {
        runtime.Scenes().LoadSceneNow("ManagerScene");
        Frames(3);
    }
    // From the main menu into the level with a click on PLAY, past the loader's life.
    void EnterLevel() {
        Click("PlayButton");
        Seconds(1.2);
    }
    void BootIntoLevel() {
        Boot();
        EnterLevel();
    }

    bool Loaded(const char* scene) { return runtime.Scenes().GetSceneByName(scene) != nullptr; }
    // The first object of that name in the loaded scenes, inactive ones included.
    Engine::Object* Find(const std::string& name) {
        for (std::size_t i = 0; i < runtime.Scenes().SceneCount(); ++i) {
            if (Engine::Object* o = runtime.Scenes().GetSceneAt(i).Find(name)) {
                return o;
            }
        }
        return nullptr;
    }
    Engine::Object& Get(const std::string& name) {
        Engine::Object* o = Find(name);
        if (!o) {
            ADD_FAILURE() << "no object " << name;
            throw std::runtime_error("no object " + name);
        }
        return *o;
    }
    // A tap as a mouse or finger makes it: down, one frame, up at the element's centre.
    void Click(Engine::Object& element) {
        const glm::vec2 at = Engine::Ui::RectTransform::Of(element).ScreenRect().Center();
        runtime.GetInput().PointerDown(at);
        Frames(1);
        runtime.GetInput().PointerUp(at);
        Frames(1);
    }
    void Click(const std::string& name) { Click(Get(name)); }
    void Tap(glm::vec2 at) {
        runtime.GetInput().PointerDown(at);
        Frames(1);
        runtime.GetInput().PointerUp(at);
        Frames(1);
    }
    static glm::vec2 Centre() { return {540.0f, 960.0f}; }
    void Key(Engine::Key key) {
        runtime.GetInput().KeyDown(key);
        Frames(1);
        runtime.GetInput().KeyUp(key);
        Frames(1);
    }
    void SetScore(int player, int enemy) {
        Get("PlayerScoreText").GetComponent<Engine::Ui::Text>()->text = std::to_string(player);
        Get("EnemyScoreText").GetComponent<Engine::Ui::Text>()->text = std::to_string(enemy);
    }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(raised.begin(), raised.end(), event));
    }
    int CountPrefix(const std::string& prefix) const {
        return static_cast<int>(std::count_if(raised.begin(), raised.end(),
                                              [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }));
    }
    int Coins() { return Store().GetInt("Currency0", 0); }
    static bool Shown(const Vond::Managers::Menu::PanelManager* panel) {
        return panel && panel->Owner().ActiveInHierarchy();
    }
    // Up and done fading in: its buttons take touches.
    static bool Settled(const Vond::Managers::Menu::PanelManager* panel) {
        return Shown(panel) && !panel->IsFading();
    }
};

} // namespace MenusTest
