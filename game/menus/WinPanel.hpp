#pragma once
// The panel after a won match: the level just won, the coins the match earned
// counting up, the next opponent, "Next" (the circle closes and the next level
// loads), the tournament screen and "Main menu". The coins are paid once per
// win, by whichever way on is taken first; a rewarded advert, when one plays,
// doubles them.

#include "engine/core/Ref.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/ui/Text.hpp"
#include "game/frame/currency/IncrementText.hpp"
#include "game/frame/events/ListenerHandle.hpp"
#include "game/league/tournament/TournamentController.hpp"
#include "game/menus/IInitializable.hpp"
#include "game/menus/PanelManager.hpp"

#include <vector>

namespace Vond::Managers::Menu {

class GamePanel;

class WinPanel : public PanelManager, public IInitializable {
public:
    static constexpr int kCoinsPerPointWon = 60;
    static constexpr int kCoinsPerPointLost = 10;
    static constexpr float kRewardDelay = 0.35f; // game s between a granted reward and the doubled count

    Engine::Ref<Engine::Ui::Text> LevelText;
    Engine::Ref<IncrementText> CoinText;
    Engine::Ref<Engine::Ui::Text> NextOpponentText; // optional; the next opponent's level
    Engine::Ref<Engine::Object> RewardedObject;     // optional
    Engine::Ref<GamePanel> gamePanel;
    // The tournament ladder, over this panel and closed with it. Each win
    // advances it once, by whichever way on is taken first: opening the ladder,
    // "Next" or "Main menu".
    Engine::Ref<TournamentController> Tournament;
    int Multiplier = 1;
    bool RewardedClick = false;

    void Initialize() override;
    void LevelLoaded();
    void OnEnable() override;

    // Coins for the match just won: (won × 60 − lost × 10) × multiplier, 0 after a loss.
    int CalculateEarnedMoney() const;
    // Once per match: hides the button and asks the advert layer for a rewarded advert.
    void RewardedButtonClick();
    // The reward action: doubles the coins 0.35 s later, unless the panel is hidden first.
    void RewardGranted();
    // "Next": pays, then closes the circle and finishes the level (the next one loads).
    void HandleNextLevel();
    // "Main menu": pays and goes back to the main menu.
    void BackToMainMenuButton();
    // Opens the tournament screen over the panel; its way on is HandleNextLevel.
    void OpenTournament();
    // Back from the tournament screen to this panel.
    void CloseTournament();
    bool TournamentOpen() const;
    bool Paid() const { return paid; }
    bool LadderAdvanced() const { return ladderAdvanced; }

private:
    void Pay();
    void AdvanceLadder();
    void ReadScores();
    void CountUp();
    Engine::Routine DoubleAfterDelay();

    bool listening = false;
    std::vector<Vond::Managers::Events::ListenerHandle> listeners; // bus registrations, gone with it
    bool paid = false;
    bool ladderAdvanced = false;
};

} // namespace Vond::Managers::Menu
