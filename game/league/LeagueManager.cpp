/*
 * Runs the league ladder: it loads or creates the standings, simulates matches, ends seasons, and
 * re-ranks and saves after each of these changes. Initialize must come first, as it seeds the
 * generator and fills the standings. A match goes from picking teams and an outcome, through
 * SimulateByMatchResult, into ApplyResult, which updates both rows, then ranks and saves. Rows are
 * shared pointers, so ranking moves pointers while the team records stay in place. Without
 * leagueData the lookups return null and the match and season calls change nothing.
 */
#include "game/league/LeagueManager.hpp"

#include "engine/core/Input.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/store/PrefsStore.hpp"
#include "game/league/detail/StandingsOrder.hpp"
#include "game/league/model/LeagueStoreFormat.hpp"
#include "game/league/names/NameGenerator.hpp"

#include <algorithm>
#include <limits>

namespace Vond::LeagueSystem {

using Vond::LeaderBoard::Markov::Generator::NameGenerator;

namespace {

constexpr const char* kPlayerNick = "Player";
// Looked up by name in DeveloperShortcutsListen; if the scene is renamed, the shortcuts stop
// responding.
constexpr const char* kMainMenuScene = "GameMainMenu";
constexpr const char* kWinColour = "#6ED437";
constexpr const char* kLoseColour = "#EC4D4D"; // RGB 236, 77, 77
// Mixed into the seed taken from the engine's source, so the league's draws
// are not the engine's own first draws over again.
constexpr std::uint32_t kSeedSalt = 0x1ea9e5u;

// Every candidate gets a key from `choices`; the smallest key wins, the earlier
// candidate on equal keys. Null when there is no candidate.
template <typename T> T Choose(const std::vector<T>& candidates, Engine::Random& choices) {
    T chosen{};
    std::uint32_t best = std::numeric_limits<std::uint32_t>::max();
    bool any = false;
    for (const T& candidate : candidates) {
        const std::uint32_t key = choices.Engine()();
        // The flag takes the first candidate even when its key is the largest 32-bit value, which
        // could never be below the starting best. Keys 7, 3, 3 select the second candidate.
        if (!any || key < best) {
            best = key;
            chosen = candidate;
            any = true;
        }
    }
    return chosen;
}

std::vector<League::Row> GeneratedTeams(const League& league, const League::Row& except = nullptr) {
    std::vector<League::Row> out;
    for (const League::Row& row : league.Orders) {
        // The player's row is created with Priority 1, so the test for 0 leaves it out of the
        // draw.
        if (row->Priority == 0 && row != except) {
            out.push_back(row);
        }
    }
    return out;
}

} // namespace

void LeagueManager::Initialize() {
    nameGenerator.Reset(Owner().GetComponent<NameGenerator>());
    if (!leagueData) {
        Engine::Log::Error("LeagueManager: no league data was given; the league is not started");
        return;
    }
    // A copy of the engine's generator tells the seed without drawing from it.
    std::mt19937 peek = GetRuntime().GetRandom().Engine();
    // Seeded before anything draws from it. The name chain's seed below is then taken from this
    // stream, so it too follows from the engine's seed.
    random.Seed(peek() ^ kSeedSalt);
    if (NameGenerator* names = nameGenerator.Get()) {
        // A raw pointer to a member, so this manager must outlive the generator's use of it.
        names->RandomSource = &random;
        if (names->Wordlist) {
            names->Wordlist->SetRandomSeed(random.Engine()());
        }
    }

    // Standings already in the shared data are dropped, so the table is either the stored one or a
    // new one.
    leagueData->Data.Leagues.clear();
    Engine::PrefsStore& store = GetRuntime().Get<Engine::PrefsStore>();
    if (store.HasKey(LeagueStoreFormat::kStoreKey)) {
        std::string why;
        if (LoadLeagueDataFromStore(&why)) {
            return;
        }
        // A save from a damaged disk or an older build must not leave the menu
        // without a league, nor stop the game.
        Engine::Log::Warning(std::string("The saved league standings (\"") + LeagueStoreFormat::kStoreKey +
                             "\") cannot be read (" + why + "); a new league is made in their place");
    }
    CreateInitialData();
    OrderLeagues();
    SaveLeaguesToStore();
}

// `error` must not be null. The text is parsed into a separate holder and moved in only on
// success, so a failed read leaves the current standings untouched; the revision rises only when
// they are replaced.
bool LeagueManager::LoadLeagueDataFromStore(std::string* error) {
    const std::optional<std::string> text =
        GetRuntime().Get<Engine::PrefsStore>().FindString(LeagueStoreFormat::kStoreKey);
    if (!text) {
        *error = "not a text value";
        return false;
    }
    std::optional<LeaguesHolder> holder = LeagueStoreFormat::Read(*text, error);
    if (!holder) {
        return false;
    }
    leagueData->Data = std::move(*holder);
    ++revision;
    return true;
}

// Builds one league per definition, each with LeaguePlayerCount generated teams; the player joins
// only the first definition's league. Points, wins and goals start at 0. A missing name generator
// gives empty nicks, not fewer teams. The definition list must hold at least one entry, since
// front() is read.
void LeagueManager::CreateInitialData() {
    NameGenerator* names = nameGenerator.Get();
    if (!names || !names->Wordlist) {
        Engine::Log::Error("LeagueManager: no name generator with a name chain on its object; the generated "
                           "teams have no names");
    }
    LeaguesHolder& holder = leagueData->Data;
    holder.Leagues.clear();
    const LeagueID firstID = leagueData->Leagues.front().LeagueID;
    for (const LeaguesDefinitions& definition : leagueData->Leagues) {
        League league = CreateNewLeague(definition);
        for (int k = 1; k <= leagueData->LeaguePlayerCount; ++k) {
            const std::string nick = names ? names->GenerateName() : std::string();
            league.Orders.push_back(
                CreateNewLeagueOrder(k, nick, definition.LeagueID, firstID, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
        }
        if (definition.LeagueID == firstID) {
            league.Orders.push_back(CreateNewLeagueOrder(static_cast<int>(league.Orders.size()), kPlayerNick,
                                                         definition.LeagueID, definition.LeagueID, 1, 0, 0, 0,
                                                         0, 0, 0, 0, 0, 0));
        }
        holder.Leagues.push_back(std::move(league));
    }
}

League LeagueManager::CreateNewLeague(const LeaguesDefinitions& leagueMetaData) const {
    return League(leagueMetaData);
}

League::Row LeagueManager::CreateNewLeagueOrder(int order, const std::string& nick, LeagueID leagueID,
                                                LeagueID prevLeagueID, int priority, int prevOrder,
                                                int countryID, int prevPoint, int point, int winCount,
                                                int loseCount, int goalCount, int goalConceded,
                                                int goalAverage) const {
    auto row = std::make_shared<LeagueOrder>();
    row->Priority = priority;
    row->PrevOrder = prevOrder;
    row->Order = order;
    row->CountryID = countryID;
    row->Nick = nick;
    row->PrevPoint = prevPoint;
    row->Point = point;
    row->WinCount = winCount;
    row->LoseCount = loseCount;
    row->GoalCount = goalCount;
    row->GoalConceded = goalConceded;
    row->GoalAverage = goalAverage;
    row->PrevLeagueID = prevLeagueID;
    row->LeagueID = leagueID;
    return row;
}

void LeagueManager::OrderLeagues() {
    for (League& league : leagueData->Data.Leagues) {
        // Saved before the ranks below are overwritten. This runs for every league on each call,
        // so PrevOrder is the rank before the latest ranking, even in a league that played no
        // match.
        for (const Row& row : league.Orders) {
            row->PrevOrder = row->Order;
        }
        std::vector<Row> sorted = league.Orders;
        // Stable, so teams that RanksBefore does not separate keep their previous order instead of
        // swapping places between calls.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const Row& a, const Row& b) { return detail::RanksBefore(*a, *b); });
        league.Orders = std::move(sorted);
        for (std::size_t i = 0; i < league.Orders.size(); ++i) {
            league.Orders[i]->Order = static_cast<int>(i) + 1;
        }
    }
    ++revision;
}

void LeagueManager::SaveLeaguesToStore() {
    GetRuntime().Get<Engine::PrefsStore>().SetString(LeagueStoreFormat::kStoreKey,
                                                     LeagueStoreFormat::Write(leagueData->Data));
}

// The returned pointer leads into Data.Leagues and becomes invalid once that vector is rebuilt, as
// in CreateInitialData or a load, so it should not be kept.
League* LeagueManager::GetLeagueByName(const std::string& leagueName) {
    if (!leagueData) {
        return nullptr;
    }
    for (League& league : leagueData->Data.Leagues) {
        if (league.LeagueName() == leagueName) {
            return &league;
        }
    }
    return nullptr;
}

League* LeagueManager::GetLeagueByLeagueID(LeagueID leagueID) {
    if (!leagueData) {
        return nullptr;
    }
    for (League& league : leagueData->Data.Leagues) {
        if (league.LeagueID() == leagueID) {
            return &league;
        }
    }
    return nullptr;
}

// The league is found by searching for the player's row, so no separate record has to follow the
// player from one league to another.
League* LeagueManager::GetPlayerLeague() {
    if (!leagueData) {
        return nullptr;
    }
    for (League& league : leagueData->Data.Leagues) {
        if (league.GetPlayer()) {
            return &league;
        }
    }
    return nullptr;
}

League::Row LeagueManager::GetPlayerOrder() {
    League* league = GetPlayerLeague();
    return league ? league->GetPlayer() : nullptr;
}

std::vector<const MatchResultObject*> LeagueManager::Outcomes(bool won) const {
    std::vector<const MatchResultObject*> out;
    for (const MatchResultObject& outcome : leagueData->RandomResultsData.ResultPosibilities) {
        if (outcome.Player1Win == won) {
            out.push_back(&outcome);
        }
    }
    return out;
}

// Draws the goals for the sets each side lost: `first` gets one draw per set won by the second
// side, and the reverse. Won sets are worth SetGoalCount each and are added in ApplyResult. For a
// 3 - 1 result, the first side gets one draw and the second three.
SimulatedScoreObject LeagueManager::SimulateByMatchResult(const MatchResultObject& randomResult) {
    const int g = leagueData->SetGoalCount;
    int first = 0;
    for (int i = 0; i < randomResult.ScoreSecond; ++i) {
        first += random.Range(0, g - 1);
    }
    int second = 0;
    for (int i = 0; i < randomResult.ScoreFirst; ++i) {
        second += random.Range(0, g - 1);
    }
    return SimulatedScoreObject(randomResult.Player1Win, first, second);
}

void LeagueManager::ApplyResult(LeagueOrder& a, LeagueOrder& b, const MatchResultObject& r,
                                const SimulatedScoreObject& s) {
    const int g = leagueData->SetGoalCount;
    // Copied before the points are added, so it holds the total before this match.
    a.PrevPoint = a.Point;
    a.Point += r.PointFirst;
    (s.Player1Win ? a.WinCount : a.LoseCount) += 1;
    // With 11 goals a set and a 3 - 1 result, random values 7 and 16 give 40 goals to a (7 + 33)
    // and 27 to b (16 + 11). One side's goals are the other's conceded, and GoalAverage is a
    // difference, not a ratio: here +13 and -13 for rows that started at 0.
    const int goalsA = s.RandomGoalValue1 + r.ScoreFirst * g;
    const int goalsB = s.RandomGoalValue2 + r.ScoreSecond * g;
    a.GoalCount += goalsA;
    a.GoalConceded += goalsB;
    a.GoalAverage = a.GoalCount - a.GoalConceded;
    b.PrevPoint = b.Point;
    (s.Player1Win ? b.LoseCount : b.WinCount) += 1;
    b.GoalCount += goalsB;
    b.GoalConceded += goalsA;
    b.Point += r.PointSecond;
    b.GoalAverage = b.GoalCount - b.GoalConceded;
    // Ranked before saving, so the store receives ranks that match the new points.
    OrderLeagues();
    SaveLeaguesToStore();
    if (LogResults) {
        LogMatchResult(s.Player1Win, a.Nick, b.Nick, r);
    }
}

void LeagueManager::LogMatchResult(bool player1Win, const std::string& player1Nick,
                                   const std::string& player2Nick,
                                   const MatchResultObject& randomResult) const {
    auto tagged = [](const std::string& nick, const char* colour) {
        return std::string("<color=") + colour + "> " + nick + "</color>";
    };
    const std::string a = tagged(player1Nick, player1Win ? kWinColour : kLoseColour);
    const std::string b = tagged(player2Nick, player1Win ? kLoseColour : kWinColour);
    Engine::Log::Info("Randomly selected " + a + " and " + b + " and " + a +
                      (player1Win ? " won " : " lost ") + std::to_string(randomResult.ScoreFirst) + " - " +
                      std::to_string(randomResult.ScoreSecond) + " against " + b);
}

void LeagueManager::CalculateRandomMatch(League& league) {
    if (!leagueData) {
        return;
    }
    // Picks run on a separate generator seeded by a single draw, so the number of teams or
    // outcomes does not shift the main sequence that the goal draws use.
    Engine::Random choices(random.Engine()());
    const Row a = Choose(GeneratedTeams(league), choices);
    // The first team is left out of the second pick, so a team cannot meet itself.
    const Row b = a ? Choose(GeneratedTeams(league, a), choices) : nullptr;
    std::vector<const MatchResultObject*> all;
    for (const MatchResultObject& outcome : leagueData->RandomResultsData.ResultPosibilities) {
        all.push_back(&outcome);
    }
    const MatchResultObject* r = Choose(all, choices);
    // The data's limits give every league two teams and the table an entry;
    // a ladder short of them plays no match rather than half a one.
    if (!a || !b || !r) {
        return;
    }
    ApplyResult(*a, *b, *r, SimulateByMatchResult(*r));
}

void LeagueManager::CalculateRandomMatchAtAllLeagues() {
    if (!leagueData) {
        return;
    }
    // ApplyResult reorders rows inside the leagues but never resizes the list of leagues, so the
    // loop's reference stays valid.
    for (League& league : leagueData->Data.Leagues) {
        CalculateRandomMatch(league);
    }
}

void LeagueManager::PlayAgainst(bool shouldPlayerWin, const Row& player2, Engine::Random& choices) {
    const MatchResultObject* r = Choose(Outcomes(shouldPlayerWin), choices);
    // Nothing is played when no outcome has the wanted winner, when there is no opponent, as in a
    // league without generated teams, or when the player has no row.
    if (!r || !player2 || !GetPlayerOrder()) {
        return;
    }
    const SimulatedScoreObject s = SimulateByMatchResult(*r);
    SaveRealMatchResult(PlayerMatchResult(*r, s), player2);
}

void LeagueManager::CalculateRandomMatchWithPlayer(bool shouldPlayerWin) {
    League* league = GetPlayerLeague();
    if (!league) {
        return;
    }
    Engine::Random choices(random.Engine()());
    const Row b = Choose(GeneratedTeams(*league), choices);
    PlayAgainst(shouldPlayerWin, b, choices);
}

void LeagueManager::CalculateMatchWithPlayer(bool shouldPlayerWin, const Row& player2) {
    const Row player = GetPlayerOrder();
    // Unlike the random pick, the caller chooses the opponent here, so the player's own row and
    // teams of other leagues must be ruled out.
    if (!player || !player2 || player2 == player || player2->LeagueID != player->LeagueID) {
        Engine::Log::Info(kImpossibleMatchLine);
        return;
    }
    Engine::Random choices(random.Engine()());
    PlayAgainst(shouldPlayerWin, player2, choices);
}

void LeagueManager::SaveRealMatchResult(const PlayerMatchResult& recievedResult, const Row& player2) {
    const Row player = GetPlayerOrder();
    if (!player || !player2) {
        return;
    }
    ApplyResult(*player, *player2, recievedResult.MatchResult, recievedResult.GoalResults);
}

void LeagueManager::EndSeasons() {
    if (!leagueData || leagueData->Leagues.empty()) {
        return;
    }
    std::vector<League>& leagues = leagueData->Data.Leagues;
    const LeagueID firstID = leagueData->Leagues.front().LeagueID;
    const LeagueID lastID = leagueData->Leagues.back().LeagueID;
    League* previous = nullptr;
    for (std::size_t i = 0; i < leagues.size(); ++i) {
        League& league = leagues[i];
        // The first league handled has no previous one and the last has no next. The pointers
        // reach into `leagues`, which must not change size during the loop.
        League* next = (league.LeagueID() != lastID && i + 1 < leagues.size()) ? &leagues[i + 1] : nullptr;
        league.EndSeason(league.LeagueID() == firstID, league.LeagueID() == lastID,
                         leagueData->NextLeagueOrder, leagueData->PrevLeagueOrder, previous, next);
        previous = &league;
    }
    // A second pass, so that no league's IDs are updated before EndSeason has run for all of them.
    for (League& league : leagues) {
        league.UpdateLeagueIDs();
    }
    OrderLeagues();
    SaveLeaguesToStore();
}

bool LeagueManager::DeveloperShortcutsListen() const {
    // On the main menu only: in a match Space serves and W runs, and a rally
    // must not quietly rewrite the standings the League tab shows.
    return GetRuntime().Scenes().GetSceneByName(kMainMenuScene) != nullptr;
}

void LeagueManager::Update() {
    const Engine::Input& input = GetRuntime().GetInput();
    enum class Shortcut { None, AllLeagues, EndSeason, Win, Lose, WinAgainstFirst, LoseAgainstFirst };
    // At most one shortcut runs per frame: if several keys go down together, the earlier test
    // wins, so Space beats O.
    Shortcut pressed = Shortcut::None;
    if (input.GetKeyDown(Engine::Key::Space)) {
        pressed = Shortcut::AllLeagues;
    } else if (input.GetKeyDown(Engine::Key::O)) {
        pressed = Shortcut::EndSeason;
    } else if (input.GetKeyDown(Engine::Key::W)) {
        pressed = Shortcut::Win;
    } else if (input.GetKeyDown(Engine::Key::F)) {
        pressed = Shortcut::Lose;
    } else if (input.GetKeyDown(Engine::Key::E)) {
        pressed = Shortcut::WinAgainstFirst;
    } else if (input.GetKeyDown(Engine::Key::G)) {
        pressed = Shortcut::LoseAgainstFirst;
    }
    if (pressed == Shortcut::None || !leagueData || !DeveloperShortcutsListen()) {
        return;
    }
    switch (pressed) {
    case Shortcut::AllLeagues:
        CalculateRandomMatchAtAllLeagues();
        break;
    case Shortcut::EndSeason:
        EndSeasons();
        break;
    case Shortcut::Win:
    case Shortcut::Lose:
        CalculateRandomMatchWithPlayer(pressed == Shortcut::Win);
        break;
    case Shortcut::WinAgainstFirst:
    case Shortcut::LoseAgainstFirst:
        if (League* league = GetPlayerLeague()) {
            // OrderLeagues numbers from 1, so this asks for the top row. If that is the player's
            // own, CalculateMatchWithPlayer logs a line and plays nothing.
            CalculateMatchWithPlayer(pressed == Shortcut::WinAgainstFirst, league->FindOrderByOrder(1));
        }
        break;
    case Shortcut::None:
        break;
    }
}

} // namespace Vond::LeagueSystem
