/*
 * Sets up the surroundings the currency tests share and gives them short ways to reach them. SetUp
 * boots the hub first, because the pools and the drop manager come from it, then stocks the pools,
 * and hands the counter to the drop manager last. Tests then act through the managers and read
 * back the balance, the store and the recorded event lines.
 */
#pragma once
// The hub with the shipped currency pools, a main camera looking at the court
// and the match panel's coin counter on an overlay canvas, wired to the drop
// manager the way the match panel wires its displays.

#include "../HubFixture.hpp"
#include "content/currency/CurrencyTemplates.hpp"
#include "engine/core/Object.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/store/PrefsStore.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/frame/currency/CurrencyDropManager.hpp"
#include "game/frame/currency/CurrencyManager.hpp"
#include "game/frame/currency/CurrencyUI.hpp"
#include "game/frame/pool/PoolingManager.hpp"

#include <algorithm>

struct CurrencyFixture : HubFixture {
    Vond::Managers::Menu::CurrencyUI* display = nullptr;
    Engine::Camera* camera = nullptr;

    void SetUp() override {
        Boot();
        auto* pools = Hub().GetPoolingManager();
        pools->PoolingData = std::make_shared<Vond::Managers::Pool::ScriptablePooling>();
        // The table has to be filled before Initialize, which stocks the pools from it.
        Vond::Content::FillPoolTable(*pools->PoolingData);
        pools->Initialize();

        Engine::Object& cameraObject = runtime.CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.SetPosition(glm::vec3(0.0f, 6.0f, -12.0f));
        cameraObject.LookAt(glm::vec3(0.0f));
        camera = &cameraObject.AddComponent<Engine::Camera>();

        Engine::Object& canvas = runtime.CreateObject("GamePanel");
        canvas.AddComponent<Engine::Ui::Canvas>();
        Engine::Object& made = runtime.Instantiate(Vond::Content::CurrencyUITemplate(), &canvas);
        display = made.GetComponent<Vond::Managers::Menu::CurrencyUI>();
        // Starting from the current balance keeps the counter and the coins in step from the first
        // frame.
        display->Initialize("Coin", "", Coins());
        Drops().CurrencyDisplays = {display};
    }

    Engine::PrefsStore& Store() { return runtime.Get<Engine::PrefsStore>(); }
    Vond::Managers::CurrencyDropManager& Drops() { return *Hub().GetCurrencyDropManager(); }
    Vond::Managers::PoolingManager& Pools() { return *Hub().GetPoolingManager(); }
    int Coins() { return Hub().GetCurrencyManager()->Currencies[0].CurrencyAmount; }
    // Compares whole lines, so an event with arguments has to be written out in full to be
    // counted.
    long Raised(const std::string& line) const { return std::count(raised.begin(), raised.end(), line); }
    // Game time, which stands still while the time scale is 0.
    double Now() { return runtime.GetTime().GameTimeD(); }
};
