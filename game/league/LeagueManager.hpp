#pragma once
// Owns the league ladder at run time: creates it on the first start (or reads
// it from the saved-settings key "LeagueOrders"), simulates matches between
// teams, applies the player's results, ends seasons, and after every change
// re-sorts the standings and saves them. Nothing in normal play calls it: only
// its developer shortcuts (Space, O, W, F, E, G on the main menu) move the
// ladder, and the main menu's League tab shows it.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Ref.hpp"
#include "game/league/model/LeagueData.hpp"
#include "game/league/results/PlayerMatchResult.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vond::LeaderBoard::Markov::Generator {
class NameGenerator;
}

namespace Vond::LeagueSystem {

class LeagueManager : public Engine::Behaviour {
public:
    using Row = League::Row;

    // The log line of a pairing that cannot be played, in the editor console's red.
    static constexpr const char* kImpossibleMatchLine = "<color=#EC4D4D> Imposible match </color>";

    // The ladder's set-up, given by the scene that holds the hub.
    void SetLeagueData(std::shared_ptr<LeagueData> data) { leagueData = std::move(data); }
    LeagueData* GetLeagueData() const { return leagueData.get(); }

    // Once, from the hub's start-up: reads the stored ladder, or creates,
    // sorts and saves a new one when there is none. A stored text that cannot
    // be read is replaced by a new ladder, with one warning line.
    void Initialize();

    League* GetLeagueByName(const std::string& leagueName);
    League* GetLeagueByLeagueID(LeagueID leagueID);
    // The first league, lowest first, holding the player's row; null before Initialize.
    League* GetPlayerLeague();
    Row GetPlayerOrder();

    void CalculateRandomMatch(League& league);
    void CalculateRandomMatchAtAllLeagues();
    void CalculateRandomMatchWithPlayer(bool shouldPlayerWin);
    // Logs kImpossibleMatchLine and changes nothing when player2 is the player's
    // own row or in another league.
    void CalculateMatchWithPlayer(bool shouldPlayerWin, const Row& player2);
    void SaveRealMatchResult(const PlayerMatchResult& recievedResult, const Row& player2);
    void EndSeasons();

    // The league's own random source, seeded at Initialize from the engine's
    // without drawing from it, so the ladder is repeatable under --seed and
    // leaves every seeded match as it was.
    Engine::Random& RandomSource() { return random; }
    // Grows with every change of the standings, so a view redraws only then.
    std::uint64_t Revision() const { return revision; }
    // One log line per simulated result ("Randomly selected ..."), for a
    // developer watching the ladder move; off in the game.
    bool LogResults = false;

    void Update() override;

private:
    void CreateInitialData();
    League CreateNewLeague(const LeaguesDefinitions& leagueMetaData) const;
    Row CreateNewLeagueOrder(int order, const std::string& nick, LeagueID leagueID, LeagueID prevLeagueID,
                             int priority, int prevOrder, int countryID, int prevPoint, int point,
                             int winCount, int loseCount, int goalCount, int goalConceded,
                             int goalAverage) const;
    void OrderLeagues();
    void SaveLeaguesToStore();
    bool LoadLeagueDataFromStore(std::string* error);
    SimulatedScoreObject SimulateByMatchResult(const MatchResultObject& randomResult);
    void LogMatchResult(bool player1Win, const std::string& player1Nick, const std::string& player2Nick,
                        const MatchResultObject& randomResult) const;
    // Applies one result with `first` as the first side and `second` as the
    // second, then re-sorts and saves.
    void ApplyResult(LeagueOrder& first, LeagueOrder& second, const MatchResultObject& result,
                     const SimulatedScoreObject& score);
    // The outcome entries whose Player1Win is `won`.
    std::vector<const MatchResultObject*> Outcomes(bool won) const;
    void PlayAgainst(bool shouldPlayerWin, const Row& player2, Engine::Random& choices);
    bool DeveloperShortcutsListen() const;

    std::shared_ptr<LeagueData> leagueData;
    Engine::Ref<Vond::LeaderBoard::Markov::Generator::NameGenerator> nameGenerator;
    Engine::Random random;
    std::uint64_t revision = 0;
};

} // namespace Vond::LeagueSystem
