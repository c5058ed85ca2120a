/*
 * Builds the object tree behind the hub that the rest of the game asks for its services. Plain
 * services and settings are shared objects assigned to the hub directly, while managers that live
 * in the scene are components on child objects, with the hub pointed at each one. Data is filled
 * in along the way: one currency, the pool table, audio, league files and upgrade tables. Menus
 * and adverts are installed on the hub object once all its manager references are set.
 */
#include "content/scenes/ManagerScene.hpp"

#include "content/ads/AdsInstaller.hpp"
#include "content/audio/GameAudio.hpp"
#include "content/currency/CurrencyTemplates.hpp"
#include "content/match/BallContactFx.hpp"
#include "content/menus/MenuCanvases.hpp"
#include "content/scenes/InterstitialRewardedAdvert.hpp"
#include "content/scenes/LeagueObjects.hpp"
#include "content/scenes/ManagerStartUp.hpp"

#include "engine/core/Scene.hpp"
#include "game/ads/InterstitialSdkManager.hpp"
#include "game/ads/SDKManager.hpp"
#include "game/customisation/upgrades/UpgradeDataLoader.hpp"
#include "game/customisation/upgrades/UpgradeManager.hpp"
#include "game/devtools/FPSDisplay.hpp"
#include "game/frame/audio/AssetManager.hpp"
#include "game/frame/audio/AssetRoot.hpp"
#include "game/frame/audio/AudioManager.hpp"
#include "game/frame/currency/CurrencyDropManager.hpp"
#include "game/frame/currency/CurrencyManager.hpp"
#include "game/frame/hub/InputManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/level/GameManager.hpp"
#include "game/frame/pool/PoolingManager.hpp"
#include "game/frame/prefs/SettingsManager.hpp"
#include "game/input/InputControl.hpp"
#include "game/input/TouchControlBuilder.hpp"
#include "game/input/TouchJoystick.hpp"
#include "game/league/LeagueManager.hpp"
#include "game/match/rally/GameStartController.hpp"
#include "game/menus/MenuManager.hpp"

using Vond::Ads::InterstitialSdkManager;
using Vond::Customisation::UpgradeDataLoader;
using Vond::Customisation::UpgradeManager;

namespace Vond::Content {

using namespace Vond::Managers;

void BuildManagerScene(Engine::Scene& scene) {
    Engine::Object& hubObject = scene.CreateObject("MainManager");
    MainManager& hub = hubObject.AddComponent<MainManager>();

    hub.startUp = std::make_shared<ManagerStartUp>();
    // Can be created before the interstitial manager exists, because it looks that manager up
    // through MainManager::Instance() at each request and answers false when there is none.
    hub.rewardedAdvert = std::make_shared<InterstitialRewardedAdvert>();
    hub.editorGameSettings = std::make_shared<EditorGameSettings>();
    hub.assetManager = std::make_shared<AssetManager>();
    hub.settingsManager = std::make_shared<SettingsManager>();
    hub.currencyManager = std::make_shared<CurrencyManager>();
    Currencies::Currency coins;
    coins.CurrencyImage = "Coin";
    coins.CurrencySign = "";
    // The list receives a copy, so the fields must be set before this call.
    hub.currencyManager->Currencies.push_back(coins);

    // Captures hubObject by reference, so the lambda is for use inside this function only.
    auto child = [&](const char* name) -> Engine::Object& { return hubObject.CreateChild(name); };
    hub.gameManager.Reset(&child("GameManager").AddComponent<GameManager>());
    Engine::Object& inputObject = child("InputManager");
    auto& input = inputObject.AddComponent<InputManager>();
    // The joystick is built on the input manager's own object, which is why that object is kept in
    // a variable.
    input.ControlSystem.Reset(&Vond::InputSystem::TouchControlBuilder::BuildTouchJoystick(inputObject));
    hub.inputManager.Reset(&input);
    hub.sdkManager.Reset(&child("SDKManager").AddComponent<SDKManager>());
    Engine::Object& poolObject = child("PoolingManager");
    auto& pools = poolObject.AddComponent<PoolingManager>();
    // The table must exist before the next call dereferences it to add the ball contact effect.
    pools.PoolingData = std::make_shared<Pool::ScriptablePooling>();
    FillPoolTable(*pools.PoolingData, BallContactFxTemplate());
    // Pool hangs under the PoolingManager object, not directly under the hub.
    pools.PoolParent.Reset(&poolObject.CreateChild("Pool"));
    hub.poolingManager.Reset(&pools);
    hub.audioManager.Reset(&child("AudioManager").AddComponent<AudioManager>());
    // Reads the reference back from the hub, so it has to follow the Reset above.
    InstallGameAudio(*hub.audioManager.Get());
    hub.currencyDropManager.Reset(&child("CurrencyDropManager").AddComponent<CurrencyDropManager>());
    hub.leagueManager.Reset(&BuildLeagueObjects(child("LeagueManager")));
    auto& upgrades = child("UpgradeManager").AddComponent<UpgradeManager>();
    // The app refuses to start on a table it cannot use; elsewhere the loader's error line stands.
    if (auto tables =
            UpgradeDataLoader::Load(scene.GetRuntime().Get<AssetRoot>().Folder(UpgradeDataLoader::kFolder))) {
        // When Load returns nothing, these three assignments are skipped and the component keeps
        // the values it was constructed with; the hub still gets its upgrade manager.
        upgrades.Speed = tables->Speed;
        upgrades.Power = tables->Power;
        upgrades.Accuracy = tables->Accuracy;
    }
    hub.upgradeManager.Reset(&upgrades);
    hub.interstitialSdkManager.Reset(&child("InterstitialSdkManager").AddComponent<InterstitialSdkManager>());
    hub.gameStartController.Reset(
        &child("GameStartController").AddComponent<Vond::Dunewave::GameStartController>());
    InstallMenus(hubObject);
    InstallAds(hubObject);
    // The frame-time read-out, hidden until F3.
    child("FrameTime").AddComponent<Vond::DevTools::FPSDisplay>();
}

} // namespace Vond::Content
