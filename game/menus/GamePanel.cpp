/*
 * Keeps the match display in step with the event bus and the score labels. Initialize registers
 * the listeners and builds the currency counters; from then on LevelLoaded refreshes the texts and
 * finds the labels of the new match, and currency events update a single counter. Scores travel
 * the other way: Update parses the labels each frame into PlayerScore and EnemyScore.
 * CurrencyPanels runs parallel to the currency manager's list, and a currency's id is also used as
 * its index there.
 */
#include "game/menus/GamePanel.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "game/frame/audio/AssetManager.hpp"
#include "game/frame/currency/CurrencyDropManager.hpp"
#include "game/frame/currency/CurrencyManager.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/prefs/SavedKeys.hpp"
#include "game/frame/prefs/SavedSettings.hpp"
#include "game/match/camera/ChangeCameraMode.hpp"
#include "game/menus/MenuManager.hpp"

#include <charconv>
#include <string>

using Vond::Dunewave::ChangeCameraMode;

namespace Vond::Managers::Menu {

using Events::Listener;

namespace {

// Returns the first text whose object has exactly this name, or null. It walks through the texts
// of the runtime, so it is called once per label at a level load and the result is kept.
Engine::Ui::Text* FindText(Engine::Runtime& runtime, const char* name) {
    for (Engine::Ui::Text* text : runtime.FindAll<Engine::Ui::Text>(true)) {
        if (text->Owner().Name() == name) {
            return text;
        }
    }
    return nullptr;
}

void ReadScore(const Engine::Ui::Text* text, int& score) {
    if (!text) {
        return;
    }
    const std::string& s = text->text;
    int value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole label must be a number that fits an int and is not negative: "12" is taken, while
    // "", "12 pts", "-3" and an overflowing number leave the score as it was.
    if (error == std::errc() && end == s.data() + s.size() && value >= 0) {
        score = value;
    }
}

} // namespace

void GamePanel::Initialize() {
    PanelManager::Initialize();
    // The flag guards the counters as well as the listeners; a second pass would add another set
    // of counters and shift ids against CurrencyPanels.
    if (listening) {
        return;
    }
    listening = true;
    MainManager* hub = MainManager::Instance();
    auto* bus = hub->GetEventManager();
    listeners.push_back(bus->Listen(EventTypes::CurrencySpent, Listener::Of<&GamePanel::SpendMoney>(this)));
    // Earning and spending share one handler because it shows the currency's present amount and
    // does not apply the change itself.
    listeners.push_back(bus->Listen(EventTypes::CurrencyEarned, Listener::Of<&GamePanel::SpendMoney>(this)));
    listeners.push_back(bus->Listen(EventTypes::LevelLoaded, Listener::Of<&GamePanel::LevelLoaded>(this)));
    listeners.push_back(bus->Listen(EventTypes::LevelStart, Listener::Of<&GamePanel::LevelStart>(this)));

    CurrencyManager* currencies = hub->GetCurrencyManager();
    AssetManager* assets = hub->GetAssetManager();
    const Engine::ObjectTemplate* display = assets ? assets->GetTemplate("CurrencyUI") : nullptr;
    Engine::Object* parent = CurrencyParent.Get();
    if (!currencies || !display || !parent) {
        return;
    }
    for (const Currencies::Currency& currency : currencies->Currencies) {
        Engine::Object& made = GetRuntime().Instantiate(*display, parent);
        CurrencyUI* ui = made.GetComponent<CurrencyUI>();
        // Added even when the component is missing, so that the later counters keep the index that
        // matches their currency.
        CurrencyPanels.emplace_back(ui);
        if (ui) {
            const std::string* sprite = assets->GetSprite(currency.CurrencyImage);
            // Without a sprite registered under the image name, the name itself is passed on.
            ui->Initialize(sprite ? *sprite : currency.CurrencyImage, currency.CurrencySign,
                           currency.CurrencyAmount);
        }
    }
    if (CurrencyDropManager* drops = hub->GetCurrencyDropManager()) {
        drops->CurrencyDisplays = CurrencyPanels; // drop icons fly to these counters
    }
}

void GamePanel::LevelStart() {
    // The match opens on the camera the player picked.
    if (ChangeCameraMode* cameras = ChangeCameraMode::Instance()) {
        cameras->ChangeCamera();
    }
    // A new match starts from 0-0 even while the labels still show the last one.
    PlayerScore = 0;
    EnemyScore = 0;
}

void GamePanel::LevelLoaded(const Events::LevelLoadedArgs* /*args*/) {
    MainManager* hub = MainManager::Instance();
    MenuManager* menus = hub ? hub->GetMenuManager() : nullptr;
    // A level load that ends in the main menu hides the display and leaves the texts, labels and
    // scores untouched.
    if (menus && menus->MainMenuUp()) {
        Disappear();
        return;
    }
    Appear();
    // Wide, so a counter saturated at its largest value still reads one more.
    const long long level = SavedSettings::Store().GetInt(Vond::Managers::SavedKeys::kLevel, 0);
    if (auto* text = LevelText.Get()) {
        text->text = "Level " + std::to_string(level + 1);
    }
    if (auto* text = NextLevelText.Get()) {
        // A saved level of 4 shows "Level 5" here and 6 as the next one.
        text->text = std::to_string(level + 2);
    }
    if (auto* button = SettingsButton.Get()) {
        button->SetActive(true);
    }
    if (CurrencyManager* currencies = hub ? hub->GetCurrencyManager() : nullptr) {
        // Bounded by both lists: there are fewer counters than currencies when the template or
        // parent was not there at Initialize.
        for (std::size_t i = 0; i < CurrencyPanels.size() && i < currencies->Currencies.size(); ++i) {
            if (CurrencyUI* ui = CurrencyPanels[i].Get()) {
                ui->SetCurrency(currencies->Currencies[i].CurrencyAmount);
            }
        }
    }
    // Each level load brings new labels with the new match scene.
    if (Engine::Ui::Text* text = FindText(GetRuntime(), kPlayerScoreName)) {
        // If no label is found, the earlier reference stays.
        PlayerScoreText.Reset(text);
    }
    if (Engine::Ui::Text* text = FindText(GetRuntime(), kEnemyScoreName)) {
        EnemyScoreText.Reset(text);
    }
    PlayerScore = 0;
    EnemyScore = 0;
}

void GamePanel::SpendMoney(const Events::CurrencyArgs* args) {
    // The id is checked before the cast below uses it as an index; a negative one would become a
    // huge size_t.
    if (!args || args->CurrencyId < 0 ||
        static_cast<std::size_t>(args->CurrencyId) >= CurrencyPanels.size()) {
        return;
    }
    CurrencyManager* currencies = MainManager::Instance()->GetCurrencyManager();
    const Currencies::Currency* currency = currencies ? currencies->Find(args->CurrencyId) : nullptr;
    CurrencyUI* ui = CurrencyPanels[static_cast<std::size_t>(args->CurrencyId)].Get();
    if (!currency || !ui) {
        return;
    }
    if (args->AddIncrementally) {
        // The event decides how the counter gets to the new amount: stepwise for AddIncrementally,
        // otherwise at once.
        ui->SetCurrencyIncremental(currency->CurrencyAmount);
    } else {
        ui->SetCurrency(currency->CurrencyAmount);
    }
}

void GamePanel::MatchResults() {
    ReadScore(PlayerScoreText.Get(), PlayerScore);
    ReadScore(EnemyScoreText.Get(), EnemyScore);
}

void GamePanel::Update() {
    MatchResults();
}

} // namespace Vond::Managers::Menu
