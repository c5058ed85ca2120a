// The tournament's content: the shipped file, and the lists a ladder cannot be drawn from.

#include "game/league/tournament/TournamentData.hpp"
#include "game/frame/audio/AssetRoot.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Vond::LeagueSystem::TournamentData;

TEST(TournamentData, TheShippedFileHasTwentyFourCountriesWithTheirOwnFlagsAndATierPerDifficulty) {
    const auto data = TournamentData::Load((Vond::Managers::AssetRoot::Search() / "league").string());
    ASSERT_TRUE(data);
    EXPECT_GE(data->CountryNames.size(), 24u);
    ASSERT_EQ(data->CountryFlags.size(), data->CountryNames.size());
    // A set drops duplicates, so equal sizes prove that no two countries share a flag.
    EXPECT_EQ(std::set<std::string>(data->CountryFlags.begin(), data->CountryFlags.end()).size(),
              data->CountryFlags.size());
    for (const std::string& flag : data->CountryFlags) {
        // Given a start position of 0, rfind can match only at the very front, so this tests for a
        // prefix.
        EXPECT_EQ(flag.rfind("flagdesign:", 0), 0u) << flag;
    }
    EXPECT_EQ(data->Tiers.size(), 4u); // match/EnemyDifficultyData.json has one record per tier
}

// Builds one country record as JSON. The arguments are pasted in unescaped, so they must not
// contain quotes or backslashes. Only the first of the three colours varies, so a bad one is the
// record's single fault.
std::string Country(const std::string& name, const std::string& pattern = "Horizontal",
                    const std::string& colour = "#112233") {
    return "{\"Name\":\"" + name + "\",\"Pattern\":\"" + pattern + "\",\"Stripes\":3,\"Colours\":[\"" +
           colour +
           "\",\"#FFFFFF\",\"#000000\"],\"Option\":0,\"EmblemSize\":0,\"EmblemColour\":\"#FFFFFF\",\"Leaf\":"
           "false}";
}

// Names the countries C0, C1 and so on, then puts the extra record last. Its index therefore
// equals the count: File(15, x) places x at Countries[15], the path the expected messages name.
std::string File(int countries, const std::string& extra = "") {
    std::string list;
    for (int i = 0; i < countries; ++i) {
        list += (i ? "," : "") + Country("C" + std::to_string(i));
    }
    if (!extra.empty()) {
        list += (countries ? "," : "") + extra;
    }
    return "{\"CurrentSlotColour\":\"#FFD23F\",\"Countries\":[" + list +
           "],\"Tiers\":[{\"Name\":\"T\",\"LigSprite\":\"ring\",\"LigColour\":\"#FFFFFF\","
           "\"BackgroundSprite\":"
           "\"panel\",\"BackgroundColour\":\"#000000\",\"CupSprite\":\"circle\",\"CupColour\":\"#FFFFFF\"}]}";
}

TEST(TournamentData, ListsALadderCannotUseAreRefusedNamingTheField) {
    std::string error;
    // The control: 15 generated records parse, so each refusal below comes from the one thing its
    // case changes.
    ASSERT_TRUE(TournamentData::Parse(File(15), "T.json", &error)) << error;
    struct Case {
        std::string text;
        const char* says;
    } cases[] = {
        {File(14), "Countries: at least 15"},
        {File(15, Country("C3")), "Countries[15]: Name: 'C3' is the player's team or given twice"},
        {File(15, Country("USA")), "Countries[15]: Name: 'USA'"},
        {File(15, Country("X", "Stripy")), "Countries[15]: Pattern: 'Stripy' is not one of"},
        {File(15, Country("X", "Disc", "red")), "Countries[15]: Colours: each colour is written #RRGGBB"},
        {"{", "(file): not valid JSON"},
    };
    for (const Case& c : cases) {
        // Cleared so that a message left by the case before cannot satisfy the search.
        error.clear();
        EXPECT_FALSE(TournamentData::Parse(c.text, "T.json", &error)) << c.says;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

} // namespace
