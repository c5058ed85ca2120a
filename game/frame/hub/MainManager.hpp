#pragma once
// The hub: one behaviour in "ManagerScene" that holds every manager, creates the
// event bus, starts the managers in a fixed order and loads the main menu.
// Everything outside a match reaches the managers through MainManager::Instance().

#include "engine/core/Object.hpp"
#include "game/frame/hub/EditorGameSettings.hpp"
#include "game/frame/hub/SceneSingleton.hpp"

#include <memory>
#include <string>

namespace Vond::Managers::Events {
class EventManager;
}
namespace Vond::Managers::Menu {
class MenuManager;
}
namespace Vond::Managers::Currencies {
class Currency;
}
namespace Vond::Utility {
class RemoteConfigManager;
}
namespace Vond::LeagueSystem {
class LeagueManager;
}
namespace Vond::Dunewave {
class GameStartController;
}
namespace Vond::Ads {
class InterstitialSdkManager;
}
namespace Vond::Customisation {
class UpgradeManager;
}

namespace Vond::Managers {

class SDKManager;
class GameManager;
class InputManager;
class CurrencyManager;
class AssetManager;
class SettingsManager;
class PoolingManager;
class AudioManager;
class CurrencyDropManager;

class MainManager : public Vond::Utility::SceneSingleton<MainManager> {
public:
    static constexpr const char* kTypeName = "Vond::Managers::MainManager";

    MainManager();
    ~MainManager() override;

    // References set by the scene that holds the hub; the data assets are shared
    // with that scene's asset table.
    std::shared_ptr<EditorGameSettings> editorGameSettings;
    Engine::Ref<GameManager> gameManager;
    Engine::Ref<InputManager> inputManager;
    std::shared_ptr<CurrencyManager> currencyManager;
    std::shared_ptr<AssetManager> assetManager;
    Engine::Ref<SDKManager> SdkManager;
    std::shared_ptr<SettingsManager> settingsManager;
    Engine::Ref<PoolingManager> poolingManager;
    Engine::Ref<AudioManager> audioManager;
    Engine::Ref<CurrencyDropManager> currencyDropManager;
    Engine::Ref<Vond::LeagueSystem::LeagueManager> LeagueManager;
    Engine::Ref<Customisation::UpgradeManager> UpgradeManager;
    Engine::Ref<Ads::InterstitialSdkManager> InterstitialSdkManager;
    Engine::Ref<Vond::Dunewave::GameStartController> GameStartController;

    GameManager* GetGameManager() const { return gameManager.Get(); }
    CurrencyManager* GetCurrencyManager() const { return currencyManager.get(); }
    CurrencyDropManager* GetCurrencyDropManager() const { return currencyDropManager.Get(); }
    Events::EventManager* GetEventManager() const { return eventManager.get(); }
    AssetManager* GetAssetManager() const { return assetManager.get(); }
    SDKManager* GetSdkManager() const { return SdkManager.Get(); }
    SettingsManager* GetSettingsManager() const { return settingsManager.get(); }
    Vond::Utility::RemoteConfigManager* GetRemoteConfigManager() const { return remoteConfigManager.get(); }
    EditorGameSettings* GetEditorGameSettings() const { return editorGameSettings.get(); }
    PoolingManager* GetPoolingManager() const { return poolingManager.Get(); }
    AudioManager* GetAudioManager() const { return audioManager.Get(); }
    Vond::LeagueSystem::LeagueManager* GetLeagueManager() const { return LeagueManager.Get(); }
    Customisation::UpgradeManager* GetUpgradeManager() const { return UpgradeManager.Get(); }
    Ads::InterstitialSdkManager* GetInterstitialSdkManager() const { return InterstitialSdkManager.Get(); }

    Menu::MenuManager* GetMenuManager() const { return menuManager.Get(); }
    void SetMenuManager(Menu::MenuManager* value);
    const std::string& LastLoadedScene() const { return lastLoadedScene; }
    void SetLastLoadedScene(std::string value) { lastLoadedScene = std::move(value); }
    Engine::Object* LastLoadedSceneTemplate() const { return lastLoadedSceneTemplate.Get(); }
    void SetLastLoadedSceneTemplate(Engine::Object* value);

    // The start-up sequence; runs once per hub, later calls do nothing.
    void Initialize();
    bool IsInitialized() const { return initialized; }
    // Unloads the named scene after 1 s of game time.
    void UnloadScene(const std::string& sceneName);

    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Menu::MenuManager> menuManager;
    std::unique_ptr<Events::EventManager> eventManager;
    std::unique_ptr<Vond::Utility::RemoteConfigManager> remoteConfigManager;
    std::string lastLoadedScene;
    Engine::Ref<Engine::Object> lastLoadedSceneTemplate;
    struct PendingUnload {
        std::string Scene;
        double At;
    };
    std::vector<PendingUnload> pendingUnloads;
    bool initialized = false;
};

} // namespace Vond::Managers
