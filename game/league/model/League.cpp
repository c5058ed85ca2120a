/*
 * Looks up rows of one league and moves them to its neighbours when a season ends. Rows are shared
 * pointers, so a move hands over the same object and an edit through a returned row changes the
 * table itself. EndSeason selects rows by their stored Order, Take removes them and AddFromList
 * appends them to the neighbour. Nothing here renumbers Order, so the selection relies on the last
 * ranking.
 */
#include "game/league/model/League.hpp"

#include <algorithm>

namespace Vond::LeagueSystem {

void League::AssignLeagueMetaData(const std::string& leagueName, Vond::LeagueSystem::LeagueID leagueID) {
    LeagueMetaData = LeaguesDefinitions(leagueName, leagueID);
}

League::Row League::FindOrderByNick(const std::string& nick) const {
    for (const Row& row : Orders) {
        if (row->Nick == nick) {
            return row;
        }
    }
    return nullptr;
}

League::Row League::FindOrderByOrder(int order) const {
    for (const Row& row : Orders) {
        if (row->Order == order) {
            return row;
        }
    }
    return nullptr;
}

League::Row League::GetPlayer() const {
    for (const Row& row : Orders) {
        if (row->Priority == 1) {
            return row;
        }
    }
    return nullptr;
}

std::vector<League::Row> League::GetFirstNOrder(int n) const {
    std::vector<Row> out;
    for (const Row& row : Orders) {
        if (row->LeagueID == LeagueID() && row->Order >= 1 && row->Order <= n) {
            out.push_back(row);
        }
    }
    return out;
}

// With Orders 1 to 10 and n = 2, biggest is 10 and the rows with Order 9 and 10 are returned.
// Measuring from the largest Order rather than the row count keeps this right after the top rows
// have left.
std::vector<League::Row> League::GetLastNOrder(int n) const {
    bool any = false;
    int biggest = 0;
    for (const Row& row : Orders) {
        if (row->LeagueID == LeagueID()) {
            biggest = any ? std::max(biggest, row->Order) : row->Order;
            any = true;
        }
    }
    std::vector<Row> out;
    for (const Row& row : Orders) {
        if (row->LeagueID == LeagueID() && row->Order > biggest - n && row->Order <= biggest) {
            out.push_back(row);
        }
    }
    return out;
}

void League::AddFromList(const std::vector<Row>& newOrders) {
    Orders.insert(Orders.end(), newOrders.begin(), newOrders.end());
}

std::vector<League::Row> League::Take(std::vector<Row> rows, int limit) {
    // Within the ladder's limits these are `limit` contiguous rows, as a removal by
    // position expects. Outside them (a league short of rows) only rows that
    // really leave are taken out, so no row is lost or left in two leagues.
    const int count = std::clamp(limit, 0, std::max(static_cast<int>(Orders.size()) - 1, 0));
    // A league of two rows with a limit of 2 gives count 1, so only the first selected row leaves
    // and the other stays in Orders.
    if (static_cast<int>(rows.size()) > count) {
        rows.resize(static_cast<std::size_t>(count));
    }
    for (const Row& row : rows) {
        // Compares pointers, not contents. Each row must come from Orders and appear once, since
        // erasing at end() is undefined.
        Orders.erase(std::find(Orders.begin(), Orders.end(), row));
    }
    return rows;
}

// The flags and the neighbour pointers must agree, because rows are taken out before the pointer
// is tested.
void League::EndSeason(bool isFirstLeague, bool isLastLeague, int firstN, int lastN, League* prevLeague,
                       League* nextLeague) {
    if (!isLastLeague) {
        const std::vector<Row> promoted = Take(GetFirstNOrder(firstN), firstN);
        if (nextLeague) {
            nextLeague->AddFromList(promoted);
        }
    }
    if (!isFirstLeague) {
        // The row count now includes rows another league appended earlier in this season end.
        const std::vector<Row> relegated = Take(GetLastNOrder(lastN), lastN);
        if (prevLeague) {
            prevLeague->AddFromList(relegated);
        }
    }
}

// Meant for one call per season end: a second call would set PrevLeagueID to the current league
// and lose where the row came from.
void League::UpdateLeagueIDs() {
    for (const Row& row : Orders) {
        row->PrevLeagueID = row->LeagueID;
        row->LeagueID = LeagueID();
    }
}

} // namespace Vond::LeagueSystem
