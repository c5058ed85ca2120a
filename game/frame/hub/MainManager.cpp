/*
 * Brings the game's managers up in a fixed order and later unloads scenes after a delay. Awake
 * sets the frame rate and calls Initialize, which checks saved values, creates the bus, starts
 * each manager that is present and finally requests the main menu. Steps for higher managers go
 * through startUp when one was supplied. UnloadScene only queues a request, which Update carries
 * out.
 */
#include "game/frame/hub/MainManager.hpp"

#include "engine/core/Runtime.hpp"
#include "game/frame/audio/AssetManager.hpp"
#include "game/frame/audio/AudioManager.hpp"
#include "game/frame/currency/CurrencyManager.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/HubStartUp.hpp"
#include "game/frame/hub/InputManager.hpp"
#include "game/frame/level/GameManager.hpp"
#include "game/frame/pool/PoolingManager.hpp"
#include "game/frame/prefs/RemoteConfigManager.hpp"
#include "game/frame/prefs/SavedValueCheck.hpp"
#include "game/frame/prefs/SettingsManager.hpp"

namespace Vond::Managers {

MainManager::MainManager() : remoteConfigManager(std::make_unique<Vond::Utility::RemoteConfigManager>()) {}
MainManager::~MainManager() = default;

void MainManager::SetLastLoadedSceneTemplate(Engine::Object* value) {
    lastLoadedSceneTemplate.Reset(value);
}

void MainManager::Awake() {
    auto& app = GetRuntime().Application();
    app.targetFrameRate = 60;
    app.vSyncCount = 0;
    Initialize();
}

void MainManager::Initialize() {
    // The flag is set before any work, so a second or nested call cannot replace the bus and lose
    // its registrations.
    if (initialized) {
        return;
    }
    initialized = true;
    Engine::Runtime& runtime = GetRuntime();

    // Before any manager reads a saved value: a damaged one goes back to its
    // default here, once, instead of in every reader.
    SavedValueCheck::Run(runtime.Get<Engine::PrefsStore>(),
                         currencyManager ? static_cast<int>(currencyManager->Currencies.size()) : 0,
                         startUp ? startUp->SavedValueRules() : SavedValueCheck::Rules{});
    if (assetManager) {
        assetManager->Initialize();
    }
    // The bus must be initialized before the steps below, so that its own sweep is registered
    // ahead of the managers' listeners.
    eventManager = std::make_unique<Events::EventManager>();
    eventManager->Initialize();
    if (startUp) {
        startUp->FindMenus(*this);
    }
    if (currencyManager) {
        currencyManager->Initialize();
    }
    if (settingsManager) {
        settingsManager->Initialize();
    }
    if (startUp) {
        startUp->StartMenus(*this);
        startUp->StartSdk(*this);
    }
    if (auto* pools = poolingManager.Get()) {
        pools->Initialize();
    }
    if (auto* audio = audioManager.Get()) {
        audio->Initialize();
    }
    if (auto* game = gameManager.Get()) {
        game->Initialize();
    }
    if (auto* input = inputManager.Get()) {
        input->Initialize();
    }
    if (startUp) {
        startUp->StartLeague(*this);
        startUp->StartGameStart(*this);
        startUp->StartInterstitials(*this);
    }
    // Requested last, once the start-up steps above have run.
    runtime.Scenes().LoadSceneAsync("GameMainMenu");
}

void MainManager::UnloadScene(const std::string& sceneName) {
    // Due one second of game time from now: queued at 12.0, the scene is unloaded by the first
    // Update at about 13.0 or later.
    pendingUnloads.push_back({sceneName, GetRuntime().GetTime().GameTimeD() + 1.0});
}

void MainManager::Update() {
    double now = GetRuntime().GetTime().GameTimeD();
    // No increment in the header: after an erase the next entry slides into position i and must
    // still be looked at.
    for (std::size_t i = 0; i < pendingUnloads.size();) {
        // The tiny tolerance keeps rounding in the sum from delaying an unload by a frame.
        if (now >= pendingUnloads[i].at - 1e-9) {
            // Copied out because the erase destroys the entry that holds the name.
            std::string scene = pendingUnloads[i].scene;
            pendingUnloads.erase(pendingUnloads.begin() + static_cast<std::ptrdiff_t>(i));
            GetRuntime().Scenes().UnloadSceneAsync(scene);
        } else {
            ++i;
        }
    }
}

} // namespace Vond::Managers
