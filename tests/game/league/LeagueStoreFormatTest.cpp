// The text kept under "LeagueOrders": its layout, the way back, and what it refuses.

#include "game/league/model/LeagueStoreFormat.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace Vond::LeagueSystem;

namespace {

// Builds a small two-league model, writes it to text and reads it back, then gives the reader
// damaged copies of that same text. Sample is the common source of both tests: the round trip
// compares its text with the text of the model read back, and most refusal cases patch one piece
// of its output. A value changed here must therefore be changed in the expected prefix and in the
// search strings of the refusal cases as well.
LeaguesHolder Sample() {
    LeaguesHolder holder;
    League first({"Bronze \"B\" League", LeagueID::League1});
    League second({"Top", LeagueID::League10});
    // One line per league, in the order of the assignments below. The goal average is the
    // difference of the two goal counts: 99 - 70 = 29, and 60 - 81 = -21, which puts a negative
    // number through the round trip.
    const int values[][12] = {{1, 3, 2, 0, 5, 8, 4, 1, 99, 70, 29, 0},
                              {0, 1, 1, 0, 2, 5, 3, 2, 60, 81, -21, 0}};
    const char* nicks[] = {"Player", "Zoë-Ray"};
    for (int i = 0; i < 2; ++i) {
        auto row = std::make_shared<LeagueOrder>();
        const int* v = values[i];
        row->Priority = v[0];
        row->PrevOrder = v[1];
        row->Order = v[2];
        row->CountryID = v[3];
        row->PrevPoint = v[4];
        row->Point = v[5];
        row->WinCount = v[6];
        row->LoseCount = v[7];
        row->GoalCount = v[8];
        row->GoalConceded = v[9];
        row->GoalAverage = v[10];
        row->Nick = nicks[i];
        row->PrevLeagueID = i == 0 ? LeagueID::League1 : LeagueID::League9;
        row->LeagueID = i == 0 ? LeagueID::League1 : LeagueID::League10;
        (i == 0 ? first : second).Orders.push_back(row);
    }
    // A new row copied from the first, not a second pointer to it, so the rename on the next line
    // leaves "Zoë-Ray" alone. Its Priority stays 0, which keeps the model at exactly one player
    // row.
    second.Orders.push_back(std::make_shared<LeagueOrder>(*second.Orders[0]));
    second.Orders.back()->Nick = "Second";
    holder.Leagues = {first, second};
    return holder;
}

} // namespace

TEST(LeagueStoreFormat, WritesTheLayoutInOrderAndReadsBackTheSameModel) {
    const LeaguesHolder holder = Sample();
    const std::string text = LeagueStoreFormat::Write(holder);
    // rfind with position 0 can match only at the very start, so this is a prefix check. The
    // prefix stops after the first league; the second is covered by the read-back.
    EXPECT_EQ(
        text.rfind(
            R"({"Leagues":[{"LeagueMetaData":{"LeagueID":"League1","LeagueName":"Bronze \"B\" League"},)"
            R"("orders":[{"Priority":1,"PrevOrder":3,"Order":2,"CountryID":0,"Nick":"Player",)"
            R"("PrevPoint":5,"Point":8,"WinCount":4,"LoseCount":1,"GoalCount":99,"GoalConceded":70,)"
            R"("GoalAverage":29,"PrevLeagueID":"League1","LeagueID":"League1"}]},)",
            0),
        0u)
        << text;

    std::string error;
    const std::optional<LeaguesHolder> back = LeagueStoreFormat::Read(text, &error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->Leagues.size(), 2u);
    EXPECT_EQ(back->Leagues[1].LeagueName(), "Top");
    EXPECT_EQ(back->Leagues[1].LeagueID(), LeagueID::League10);
    ASSERT_EQ(back->Leagues[1].Orders.size(), 2u);
    const LeagueOrder& row = *back->Leagues[1].Orders[0];
    EXPECT_EQ(row.Nick, "Zoë-Ray");
    EXPECT_EQ(row.GoalAverage, -21);
    EXPECT_EQ(row.PrevLeagueID, LeagueID::League9);
    EXPECT_EQ(back->Leagues[1].Orders[1]->Nick, "Second");
    EXPECT_EQ(LeagueStoreFormat::Write(*back), text); // every field and the row order came back
}

TEST(LeagueStoreFormat, RefusesTextThatIsNotAUsableModel) {
    const std::string good = LeagueStoreFormat::Write(Sample());
    // Changes the first match only. A search string that is absent makes std::string::replace
    // throw, so a case cannot quietly run on undamaged text.
    auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        std::string text;
        const char* error;
    };
    // The opening quote in "Point" keeps the patch off "PrevPoint". 4294967296 is 2^32, one past
    // what 32 bits can hold. Raising the first Priority 0 to 1 gives two players, and lowering the
    // only 1 leaves none.
    const Case cases[] = {
        {"{\"Leagues\":[", "not valid JSON"},
        {"", "not valid JSON"},
        {"[]", "(text): expected an object"},
        {"{\"Leagues\":[]}", "Leagues: no league"},
        {replaced("\"LeagueID\":\"League10\"", "\"LeagueID\":\"League11\""),
         "Leagues[1].LeagueMetaData: LeagueID"},
        {replaced("\"Point\":8", "\"Point\":\"8\""), "Leagues[0].orders[0]: Point: expected a whole number"},
        {replaced("\"Point\":8", "\"Point\":8.5"), "Point: expected a whole number"},
        {replaced("\"Point\":8", "\"Point\":4294967296"), "Point: out of the 32-bit range"},
        {replaced("\"WinCount\":4,", ""), "Leagues[0].orders[0]: WinCount: missing"},
        {replaced("\"CountryID\":0,", "\"CountryID\":0,\"Extra\":1,"), "Extra: not a member this data has"},
        {replaced("\"Priority\":0", "\"Priority\":1"), "2 rows of the player, not one"},
        {replaced("\"Priority\":1", "\"Priority\":0"), "0 rows of the player, not one"},
        {replaced("\"League10\",\"LeagueName\"", "\"League1\",\"LeagueName\""), "League1 twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Fresh for each case, so an earlier message cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(LeagueStoreFormat::Read(c.text, &error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}
