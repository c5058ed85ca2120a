#pragma once
// One league of the ladder: its identity and its standings rows, in ranking
// order once the league manager has re-sorted them.

#include "game/league/model/LeagueOrder.hpp"
#include "game/league/model/LeaguesDefinitions.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Vond::LeagueSystem {

class League {
public:
    using Row = std::shared_ptr<LeagueOrder>;

    League() = default;
    explicit League(LeaguesDefinitions metaData) : LeagueMetaData(std::move(metaData)) {}

    LeaguesDefinitions LeagueMetaData;
    std::vector<Row> Orders;

    const std::string& LeagueName() const { return LeagueMetaData.LeagueName; }
    Vond::LeagueSystem::LeagueID LeagueID() const { return LeagueMetaData.LeagueID; }

    void AssignLeagueMetaData(const std::string& leagueName, Vond::LeagueSystem::LeagueID leagueID);
    // Exact, case-sensitive match; null when absent.
    Row FindOrderByNick(const std::string& nick) const;
    Row FindOrderByOrder(int order) const;
    // The first row with Priority 1; null when the player is not in this league.
    Row GetPlayer() const;
    // This league's own rows (arrivals of the current season end excluded) with
    // 1 <= Order <= n, in list order.
    std::vector<Row> GetFirstNOrder(int n) const;
    // This league's own rows among its n largest Order values, in list order.
    std::vector<Row> GetLastNOrder(int n) const;
    void AddFromList(const std::vector<Row>& newOrders);
    // Moves the top firstN own rows to nextLeague (unless this is the last
    // league) and the bottom lastN own rows to prevLeague (unless it is the
    // first). Arrivals keep their old LeagueID until UpdateLeagueIDs, which
    // keeps them out of this league's own moves.
    void EndSeason(bool isFirstLeague, bool isLastLeague, int firstN, int lastN, League* prevLeague,
                   League* nextLeague);
    // After every league has ended its season: each row remembers the league
    // it came from and takes this one's ID.
    void UpdateLeagueIDs();

private:
    // Removes up to `limit` (at most all rows but one) of `rows` from this league
    // and returns the ones removed.
    std::vector<Row> Take(std::vector<Row> rows, int limit);
};

} // namespace Vond::LeagueSystem
