#pragma once
// The hub: one behaviour in "ManagerScene" that holds every manager, creates the
// event bus, starts the managers in a fixed order and loads the main menu.
// Everything outside a match reaches the managers through MainManager::Instance().
// The hub names the managers above the frame (menus, league, adverts, the match's
// start screen) only to hand them out; it starts them through HubStartUp, which the
// builder of "ManagerScene" provides.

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
class HubStartUp;
class RewardedAdvert;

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
    Engine::Ref<SDKManager> sdkManager;
    std::shared_ptr<SettingsManager> settingsManager;
    Engine::Ref<PoolingManager> poolingManager;
    Engine::Ref<AudioManager> audioManager;
    Engine::Ref<CurrencyDropManager> currencyDropManager;
    Engine::Ref<Vond::LeagueSystem::LeagueManager> leagueManager;
    Engine::Ref<Customisation::UpgradeManager> upgradeManager;
    Engine::Ref<Ads::InterstitialSdkManager> interstitialSdkManager;
    Engine::Ref<Vond::Dunewave::GameStartController> gameStartController;
    // Set by the builder of "ManagerScene": the start-up steps of the managers above the
    // frame, and the rewarded advert as the frame's reward buttons ask for it.
    std::shared_ptr<HubStartUp> startUp;
    std::shared_ptr<RewardedAdvert> rewardedAdvert;
    // Found in the loaded scenes at start-up (HubStartUp::FindMenus).
    Engine::Ref<Menu::MenuManager> menuManager;

    GameManager* GetGameManager() const { return gameManager.Get(); }
    CurrencyManager* GetCurrencyManager() const { return currencyManager.get(); }
    CurrencyDropManager* GetCurrencyDropManager() const { return currencyDropManager.Get(); }
    Events::EventManager* GetEventManager() const { return eventManager.get(); }
    AssetManager* GetAssetManager() const { return assetManager.get(); }
    SDKManager* GetSdkManager() const { return sdkManager.Get(); }
    SettingsManager* GetSettingsManager() const { return settingsManager.get(); }
    Vond::Utility::RemoteConfigManager* GetRemoteConfigManager() const { return remoteConfigManager.get(); }
    EditorGameSettings* GetEditorGameSettings() const { return editorGameSettings.get(); }
    PoolingManager* GetPoolingManager() const { return poolingManager.Get(); }
    AudioManager* GetAudioManager() const { return audioManager.Get(); }
    Vond::LeagueSystem::LeagueManager* GetLeagueManager() const { return leagueManager.Get(); }
    Customisation::UpgradeManager* GetUpgradeManager() const { return upgradeManager.Get(); }
    Ads::InterstitialSdkManager* GetInterstitialSdkManager() const { return interstitialSdkManager.Get(); }
    RewardedAdvert* GetRewardedAdvert() const { return rewardedAdvert.get(); }

    Menu::MenuManager* GetMenuManager() const { return menuManager.Get(); }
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
    std::unique_ptr<Events::EventManager> eventManager;
    std::unique_ptr<Vond::Utility::RemoteConfigManager> remoteConfigManager;
    std::string lastLoadedScene;
    Engine::Ref<Engine::Object> lastLoadedSceneTemplate;
    struct PendingUnload {
        std::string scene;
        double at;
    };
    std::vector<PendingUnload> pendingUnloads;
    bool initialized = false;
};

} // namespace Vond::Managers
