#pragma once
// The tournament ladder: sixteen countries in a knock-out of four levels, the
// player's "USA" always in the lower half's slot 0. Every won match advances it
// one level (the level won recorded for the player, the other pairings of that
// level decided by a coin flip); winning the final raises the tier. The ladder
// lives in the saved settings only, so it survives restarts, and this screen
// draws it and fades it in and out through its canvas group.
//
// It lives with the win panel in "ManagerScene" for the whole run and stays
// active while hidden, so the match finds it at its start and the win panel
// after it. A new ladder is drawn at a start (StartGame) when none is in play:
// when the controller is made and again whenever a level loads, so the match
// after a won final already plays the new ladder's first opponent.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Callback.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Ref.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/routine/RoutineHandle.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/frame/events/ListenerHandle.hpp"
#include "game/league/tournament/TournamentInfo.hpp"
#include "game/league/tournament/slot/TournamentInfo.hpp"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace Vond::Managers::Menu {

class TournamentController : public Engine::Behaviour {
public:
    static constexpr const char* kPlayerCountry = "USA";
    static constexpr int kLevels = 4;

    Engine::Ref<Engine::Ui::CanvasGroup> CanvasGroup;
    glm::vec4 YellowColor{1.0f, 0.82f, 0.25f, 1.0f};
    Engine::Ref<Engine::Ui::Image> TournamentLigImage;
    Engine::Ref<Engine::Ui::Image> TournamentLigBackgroundImage;
    Engine::Ref<Engine::Ui::Image> TournamentCupImage;
    Engine::Ref<Engine::Ui::Text> TournamentLigText; // optional: the tier's name
    Engine::Ref<Vond::LeagueSystem::TournamentInfo> Info;
    std::vector<std::string> CountryNames;
    std::vector<std::string> CountryFlags;               // sprite names, one per country name, same order
    std::vector<Engine::Ref<TournamentInfo>> DownLevel0; // 8, slot 0 the player
    std::vector<Engine::Ref<TournamentInfo>> UpLevel0;   // 8
    std::vector<Engine::Ref<TournamentInfo>> DownLevel1; // 4
    std::vector<Engine::Ref<TournamentInfo>> UpLevel1;   // 4
    std::vector<Engine::Ref<TournamentInfo>> DownLevel2; // 2
    std::vector<Engine::Ref<TournamentInfo>> UpLevel2;   // 2
    Engine::Ref<TournamentInfo> DownLevel3;
    Engine::Ref<TournamentInfo> UpLevel3;
    Engine::Ref<TournamentInfo> FinalInfo;
    // What the next-level button does: the win panel's way on.
    Engine::Callback<void()> NextLevel;

    // Creation: keeps the full country list, starts a ladder when none is in
    // play, and listens for level loads to do the same. Once per controller.
    void Initialize();
    // Records the level just won, moves up one level and fades the ladder in.
    void OpenTournament();
    // Fades the ladder in as it stands, advancing nothing.
    void ShowTournament();
    // Fades the ladder out; touches pass through once it is out.
    void CloseTournament();
    // Hidden at once, for a panel that opens on its own card.
    void HideAtOnce();
    bool IsOpen() const { return open; }
    void NextLevelButtonClick();
    void LevelUpTournament();
    // The sprite of the flag of the player's next opponent.
    std::string GetEnemyFlag() const;
    // A new ladder when none is in play ("TournamentStart" 0).
    void StartGame();
    void RefreshTournament();

private:
    void FirstSetCountry();
    void ClearScreen();
    void PlayPair(bool upperHalf, int level, int a);
    void RefreshLevel(int level);
    void ShowSlot(TournamentInfo* slot, const std::string& key);
    void StrikeOut(TournamentInfo* slot);
    void Mark(TournamentInfo* slot);
    void NameAnimation(Engine::Object& target);
    Engine::Routine Pulse(Engine::Ref<Engine::Object> target);
    void Fade(float to, float duration, bool interactable);
    bool LadderReadable() const;
    std::vector<Engine::Ref<TournamentInfo>>* Slots(bool upperHalf, int level);

    std::vector<std::string> countryNamesNext;
    std::vector<glm::vec4> slotColours; // each slot's image colour as built, to untint on a new draw
    std::vector<TournamentInfo*> allSlots;
    bool initialized = false;
    bool open = false;
    Engine::Tween fade;
    Engine::RoutineHandle animation;
    Engine::Ref<Engine::Object> animated;
    Vond::Managers::Events::ListenerHandle levelLoaded;
};

} // namespace Vond::Managers::Menu
