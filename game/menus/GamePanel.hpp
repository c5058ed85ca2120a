#pragma once
// The heads-up display of a match on the manager scene's canvas: the level
// number, one counter per currency and the settings (pause) button. The score
// labels and the opponent's flag stay on the match scene's own canvas, where
// the rally flow writes them; this panel reads the two labels every frame so
// the win panel can price the match.

#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"
#include "game/frame/currency/CurrencyUI.hpp"
#include "game/frame/events/ListenerHandle.hpp"
#include "game/menus/PanelManager.hpp"

#include <vector>

namespace Vond::Managers::Menu {

class GamePanel : public PanelManager {
public:
    static constexpr const char* kPlayerScoreName = "PlayerScoreText";
    static constexpr const char* kEnemyScoreName = "EnemyScoreText";

    Engine::Ref<Engine::Object> SettingsButton;
    Engine::Ref<Engine::Ui::Text> LevelText;     // optional
    Engine::Ref<Engine::Ui::Text> NextLevelText; // optional
    // Looked up by name in the loaded scenes at every LevelLoaded (the match's labels).
    Engine::Ref<Engine::Ui::Text> PlayerScoreText;
    Engine::Ref<Engine::Ui::Text> EnemyScoreText;
    std::vector<Engine::Ref<CurrencyUI>> CurrencyPanels;
    Engine::Ref<Engine::Object> CurrencyParent;
    int PlayerScore = 0;
    int EnemyScore = 0;

    // Registers the panel's listeners and builds one counter per currency from
    // the asset "CurrencyUI"; a second call does neither again.
    void Initialize() override;

    // Shows the saved camera mode's camera and starts the scores from 0-0.
    void LevelStart();
    void LevelLoaded(const Events::LevelLoadedArgs* args);
    void SpendMoney(const Events::CurrencyArgs* args);
    // Copies the score labels into playerScore / enemyScore. A label that does
    // not read as a whole number leaves its score as it was.
    void MatchResults();

    void Update() override;

private:
    bool listening = false;
    std::vector<Vond::Managers::Events::ListenerHandle> listeners; // bus registrations, gone with it
};

} // namespace Vond::Managers::Menu
