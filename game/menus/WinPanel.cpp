#include "game/menus/WinPanel.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/routine/Routines.hpp"
#include "game/ads/InterstitialSdkManager.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/events/EventRunner.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/prefs/SavedKeys.hpp"
#include "game/frame/prefs/SavedSettings.hpp"
#include "game/menus/GamePanel.hpp"
#include "game/menus/MenuManager.hpp"

#include <string>

using Vond::Ads::InterstitialSdkManager;

namespace Vond::Managers::Menu {

using Events::Listener;

void WinPanel::Initialize() {
    PanelManager::Initialize();
    if (TournamentController* tournament = Tournament.Get()) {
        tournament->Initialize();
    }
    if (listening) {
        return;
    }
    listening = true;
    listeners.push_back(MainManager::Instance()->GetEventManager()->Listen(
        EventTypes::LevelLoaded, Listener::Of<&WinPanel::LevelLoaded>(this)));
}

void WinPanel::LevelLoaded() {
    RewardedClick = false;
    Multiplier = 1;
    paid = false;
    ladderAdvanced = false;
    if (Engine::Object* button = RewardedObject.Get()) {
        button->SetActive(true);
    }
}

void WinPanel::OnEnable() {
    // The level flow has counted the win already, so the counter is the level just won.
    const long long level =
        SavedSettings::Store().GetInt(Vond::Managers::SavedKeys::kLevel, 0); // wide: one more never wraps
    if (auto* text = LevelText.Get()) {
        text->text = "Level " + std::to_string(level);
    }
    if (auto* text = NextOpponentText.Get()) {
        text->text = "Next opponent: Level " + std::to_string(level + 1);
    }
    Multiplier = 1;
    if (TournamentController* tournament = Tournament.Get()) {
        tournament->HideAtOnce(); // each win opens on the panel itself
    }
    CountUp();
}

int WinPanel::CalculateEarnedMoney() const {
    const GamePanel* panel = gamePanel.Get();
    const int won = panel ? panel->PlayerScore : 0;
    const int lost = panel ? panel->EnemyScore : 0;
    if (lost > won) {
        return 0;
    }
    return (won * kCoinsPerPointWon - lost * kCoinsPerPointLost) * Multiplier;
}

void WinPanel::ReadScores() {
    // The game panel copies the labels once a frame, and is hidden by now; the
    // labels themselves are the truth while the match scene is still loaded.
    if (GamePanel* panel = gamePanel.Get()) {
        panel->MatchResults();
    }
}

void WinPanel::CountUp() {
    ReadScores();
    if (IncrementText* text = CoinText.Get()) {
        text->SetValue(0, CalculateEarnedMoney());
    }
}

void WinPanel::RewardedButtonClick() {
    if (RewardedClick) {
        return;
    }
    RewardedClick = true;
    if (Engine::Object* button = RewardedObject.Get()) {
        button->SetActive(false);
    }
    InterstitialSdkManager* ads = MainManager::Instance()->GetInterstitialSdkManager();
    // The advert may report its reward after this panel is gone.
    Engine::Ref<WinPanel> self(this);
    auto reward = [self] {
        if (WinPanel* panel = self.Get()) {
            panel->RewardGranted();
        }
    };
    if (!ads || !ads->ShowRewardedAd(reward)) {
        Engine::Log::Info("No rewarded advert to show");
    }
}

void WinPanel::RewardGranted() {
    if (!IsActiveAndEnabled() || paid) {
        return; // the coins of a paid match stay as paid
    }
    GetRuntime().Get<Engine::Routines>().Start(*this, DoubleAfterDelay());
}

Engine::Routine WinPanel::DoubleAfterDelay() {
    co_await Engine::WaitSeconds(kRewardDelay);
    if (paid) {
        co_return;
    }
    Multiplier = 2;
    CountUp();
}

void WinPanel::Pay() {
    if (paid) {
        return;
    }
    paid = true;
    ReadScores();
    const int coins = CalculateEarnedMoney();
    if (coins > 0) {
        Events::EventRunner::EarnCurrency(0, coins, true);
    }
}

void WinPanel::AdvanceLadder() {
    TournamentController* tournament = Tournament.Get();
    if (ladderAdvanced || !tournament) {
        return;
    }
    ladderAdvanced = true;
    tournament->LevelUpTournament();
}

void WinPanel::OpenTournament() {
    TournamentController* tournament = Tournament.Get();
    if (!IsShown() || !tournament || TournamentOpen()) {
        return;
    }
    // Opened again after BACK, the ladder shows the same win: it moves once per match.
    if (ladderAdvanced) {
        tournament->ShowTournament();
        return;
    }
    ladderAdvanced = true;
    tournament->OpenTournament();
}

void WinPanel::CloseTournament() {
    if (TournamentController* tournament = Tournament.Get()) {
        tournament->CloseTournament();
    }
}

bool WinPanel::TournamentOpen() const {
    const TournamentController* tournament = Tournament.Get();
    return tournament && tournament->IsOpen();
}

void WinPanel::HandleNextLevel() {
    if (!IsShown()) {
        return; // already on its way out: a second press would load a second level
    }
    CloseTournament();
    AdvanceLadder();
    Pay();
    MainManager::Instance()->GetEventManager()->InvokeEvent(EventTypes::ShowInterstitial);
    Disappear();
    Events::EventRunner::LoadSceneStart(true);
}

void WinPanel::BackToMainMenuButton() {
    if (!IsShown()) {
        return;
    }
    CloseTournament();
    AdvanceLadder();
    Pay();
    MainManager* hub = MainManager::Instance();
    hub->GetEventManager()->InvokeEvent(EventTypes::ShowInterstitial);
    if (MenuManager* menus = hub->GetMenuManager()) {
        menus->ReturnToMainMenu();
    }
}

} // namespace Vond::Managers::Menu
