// The season end of one league and its lookups, on hand-made rows.

#include "game/league/model/League.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vond::LeagueSystem;

namespace {

League::Row MakeRow(const std::string& nick, int order, LeagueID id, int priority = 0) {
    auto row = std::make_shared<LeagueOrder>();
    row->Nick = nick;
    row->Order = order;
    row->LeagueID = id;
    row->PrevLeagueID = id;
    row->Priority = priority;
    return row;
}

League Filled(const std::string& name, LeagueID id, int rows, const std::string& prefix) {
    League league({name, id});
    for (int i = 1; i <= rows; ++i) {
        league.Orders.push_back(MakeRow(prefix + std::to_string(i), i, id));
    }
    return league;
}

std::vector<std::string> Nicks(const League& league) {
    std::vector<std::string> out;
    for (const League::Row& row : league.Orders) {
        out.push_back(row->Nick);
    }
    return out;
}

} // namespace

// Ten rows, two up and two down, after the league below has already sent two
// arrivals: places 1-2 go up, 9-10 go down, and 3-8 stay ahead of the arrivals,
// which are not this league's to move yet.
TEST(League, SeasonEndMovesTheTopAndBottomRowsAndLeavesArrivalsBehind) {
    League lower = Filled("Lower", LeagueID::League1, 4, "l");
    League middle = Filled("Middle", LeagueID::League2, 10, "m");
    League upper = Filled("Upper", LeagueID::League3, 4, "u");
    lower.EndSeason(true, false, 2, 2, nullptr, &middle);
    ASSERT_EQ(Nicks(middle).size(), 12u); // the two arrivals appended

    middle.EndSeason(false, false, 2, 2, &lower, &upper);

    EXPECT_EQ(Nicks(middle), (std::vector<std::string>{"m3", "m4", "m5", "m6", "m7", "m8", "l1", "l2"}));
    EXPECT_EQ(Nicks(upper), (std::vector<std::string>{"u1", "u2", "u3", "u4", "m1", "m2"}));
    EXPECT_EQ(Nicks(lower), (std::vector<std::string>{"l3", "l4", "m9", "m10"}));

    // Arrivals keep their league until the IDs are updated; a row that stayed keeps PrevLeagueID = LeagueID.
    EXPECT_EQ(middle.Orders[6]->LeagueID, LeagueID::League1);
    middle.UpdateLeagueIDs();
    EXPECT_EQ(middle.Orders[6]->LeagueID, LeagueID::League2);
    EXPECT_EQ(middle.Orders[6]->PrevLeagueID, LeagueID::League1);
    EXPECT_EQ(middle.Orders[0]->PrevLeagueID, LeagueID::League2);
    EXPECT_EQ(middle.Orders[0]->LeagueID, LeagueID::League2);
}

TEST(League, TheEndsOfTheLadderMoveOneWayAndALoneLeagueNone) {
    struct Case {
        bool first, last;
        std::vector<std::string> left, below, above;
    };
    const Case cases[] = {
        {true, false, {"x3", "x4", "x5", "x6"}, {}, {"x1", "x2"}},
        {false, true, {"x1", "x2", "x3", "x4"}, {"x5", "x6"}, {}},
        {true, true, {"x1", "x2", "x3", "x4", "x5", "x6"}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + std::to_string(c.last));
        League below({"Below", LeagueID::League1});
        League league = Filled("Here", LeagueID::League2, 6, "x");
        League above({"Above", LeagueID::League3});
        league.EndSeason(c.first, c.last, 2, 2, &below, &above);
        EXPECT_EQ(Nicks(league), c.left);
        EXPECT_EQ(Nicks(below), c.below);
        EXPECT_EQ(Nicks(above), c.above);
    }
}

TEST(League, LookupsAreExactAndTheFirstMatchWins) {
    League league = Filled("Here", LeagueID::League1, 3, "Team");
    league.Orders.push_back(MakeRow("Player", 4, LeagueID::League1, 1));
    EXPECT_EQ(league.FindOrderByNick("Team2"), league.Orders[1]);
    EXPECT_EQ(league.FindOrderByNick("team2"), nullptr);
    EXPECT_EQ(league.FindOrderByOrder(3), league.Orders[2]);
    EXPECT_EQ(league.FindOrderByOrder(9), nullptr);
    EXPECT_EQ(league.GetPlayer(), league.Orders[3]);
    league.AssignLeagueMetaData("Renamed", LeagueID::League4);
    EXPECT_EQ(league.LeagueName(), "Renamed");
    EXPECT_EQ(league.LeagueID(), LeagueID::League4);
    // The rows now belong to another league than the identity says: none of them is this league's to move.
    EXPECT_TRUE(league.GetFirstNOrder(2).empty());
    EXPECT_TRUE(league.GetLastNOrder(2).empty());
}
