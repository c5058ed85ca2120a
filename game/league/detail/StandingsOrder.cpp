/*
 * Compares two table rows key by key, each key deciding only when the earlier ones tie; fully
 * equal rows give false both ways, as a sort predicate must.
 */
#include "game/league/detail/StandingsOrder.hpp"

#include "game/league/detail/NickOrder.hpp"

namespace Vond::LeagueSystem::detail {

bool RanksBefore(const LeagueOrder& a, const LeagueOrder& b) {
    if (a.Point != b.Point) {
        return a.Point > b.Point;
    }
    if (a.GoalAverage != b.GoalAverage) {
        return a.GoalAverage > b.GoalAverage;
    }
    if (a.GoalCount != b.GoalCount) {
        return a.GoalCount > b.GoalCount;
    }
    if (const int byNick = CompareNicks(a.Nick, b.Nick); byNick != 0) {
        return byNick < 0;
    }
    // Reached only for names that match byte for byte.
    return a.Priority > b.Priority;
}

} // namespace Vond::LeagueSystem::detail
