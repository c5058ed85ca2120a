// The shipped league data: the ladder loads, and the name chain is the one the
// word list makes. This is also the chain's builder: after the word list has
// been edited, DUNEWAVE_WRITE_NAME_CHAIN=1 writes assets/league/NameChain.json
// afresh from it (and the test then passes).

#include "game/frame/audio/AssetRoot.hpp"
#include "game/league/model/LeagueData.hpp"
#include "game/league/names/MarkovWordlist.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

using Vond::LeaderBoard::Runtime::MarkovWordlist;
using Vond::LeagueSystem::LeagueData;

namespace {

// Checks the league data in the assets folder and the parser that guards it. The word list is
// turned into a chain and its JSON compared with the stored chain, which is first rewritten if the
// environment asks for it. The ladder file is then loaded, and the ladder parser is given a small
// valid text followed by copies that each differ from it in one place.
constexpr int kOrder = 3;             // letters of context: long enough to sound like a name
constexpr char kStartCharacter = '^'; // never a letter of a name
constexpr char kEndCharacter = '$';

std::filesystem::path Folder() {
    return Vond::Managers::AssetRoot::Search() / "league";
}

// One word a line; blank lines and lines starting with '#' are not words.
std::vector<std::string> Words() {
    // A file that cannot be opened gives no lines and so an empty list, which the word count check
    // in the test then stops.
    std::ifstream in(Folder() / "NameWordlist.txt");
    std::vector<std::string> words;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') {
            words.push_back(line);
        }
    }
    return words;
}

} // namespace

TEST(NameChainData, TheShippedChainIsTheOneTheWordListMakes) {
    const std::vector<std::string> words = Words();
    // Stops the test before the write below, so a missing or badly cut word list cannot replace
    // the stored chain.
    ASSERT_GE(words.size(), 100u);
    for (const std::string& word : words) {
        ASSERT_GE(word.size(), 2u) << word; // a one-letter word lets a name end after its first letter
        for (char c : word) {
            // Keeps both frame characters out of the words, and also fails on a space or a
            // carriage return left at the end of a line.
            ASSERT_TRUE((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) << "letters only: " << word;
        }
    }
    MarkovWordlist built = MarkovWordlist::FromData(kOrder, words, kStartCharacter, kEndCharacter);
    const std::string text = built.ToJson();
    const std::filesystem::path file = Folder() / MarkovWordlist::kFileName;
    const char* write = std::getenv("DUNEWAVE_WRITE_NAME_CHAIN");
    if (write && std::string(write) == "1") {
        // The temporary stream closes at the end of this statement, so the new text is on file
        // before it is opened again below. Binary mode on both sides keeps line ends as they are.
        std::ofstream(file, std::ios::binary) << text;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream shipped;
    shipped << in.rdbuf();
    // Compared as a bool, so a mismatch prints the hint and not two whole chains. A missing file
    // reads as empty text and fails here too.
    EXPECT_TRUE(shipped.str() == text) << file << " is not the chain " << Folder() / "NameWordlist.txt"
                                       << " makes; rebuild it with DUNEWAVE_WRITE_NAME_CHAIN=1";
}

TEST(NameChainData, TheShippedLadderKeepsItsLimits) {
    std::string error;
    const std::shared_ptr<LeagueData> data = LeagueData::Load(Folder().string(), &error);
    ASSERT_TRUE(data) << error;
    // The parser accepts a ladder of one league, as the last case of the next test shows, so the
    // minimum of two is checked here.
    EXPECT_GE(data->Leagues.size(), 2u);
}

TEST(NameChainData, TheLadderRefusesBrokenLimits) {
    const std::string good =
        R"({"NextLeagueOrder":2,"PrevLeagueOrder":2,"LeaguePlayerCount":9,"SetGoalCount":21,
        "Leagues":[{"LeagueID":"League1","LeagueName":"A"},{"LeagueID":"League2","LeagueName":"B"}],
        "ResultPosibilities":[{"Player1Win":true,"ScoreFirst":2,"ScoreSecond":0,"PointFirst":3,"PointSecond":0},
                              {"Player1Win":false,"ScoreFirst":0,"ScoreSecond":2,"PointFirst":0,"PointSecond":3}]})";
    // The base text has to parse, or the cases below could be refused for a reason other than
    // their own change.
    ASSERT_TRUE(LeagueData::Parse(good, "L.json", nullptr));
    auto with = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // With 3 players a league cannot send 2 up and 2 down, since 2 + 2 = 4 is more than 3, though
    // each number alone would fit.
    const std::pair<std::string, const char*> cases[] = {
        {with("\"LeaguePlayerCount\":9", "\"LeaguePlayerCount\":1"), "LeaguePlayerCount: a league needs"},
        {with("\"LeaguePlayerCount\":9", "\"LeaguePlayerCount\":3"), "must not exceed LeaguePlayerCount"},
        {with("\"NextLeagueOrder\":2", "\"NextLeagueOrder\":0"), "NextLeagueOrder: both"},
        {with("\"SetGoalCount\":21", "\"SetGoalCount\":0"), "SetGoalCount: must be >= 1"},
        {with("\"League2\"", "\"League1\""), "Leagues[1]: LeagueID: League1 is given twice"},
        {with("\"Player1Win\":false", "\"Player1Win\":true"), "ResultPosibilities[1]: Player1Win"},
        {with("\"ScoreFirst\":2", "\"ScoreFirst\":\"2\""), "ScoreFirst: expected a whole number"},
        {with("\"SetGoalCount\":21,", "\"SetGoalCount\":21,\"Spare\":1,"), "Spare: not a member"},
        {with("{\"LeagueID\":\"League1\",\"LeagueName\":\"A\"},", ""), ""},
    };
    for (const auto& [text, fragment] : cases) {
        std::string error;
        const bool refused = !LeagueData::Parse(text, "L.json", &error);
        // An empty fragment marks the one text that must be accepted. It needs its own branch
        // because find("") matches in every string.
        if (*fragment == '\0') {
            EXPECT_FALSE(refused) << "one league is a ladder: " << error;
            continue;
        }
        EXPECT_TRUE(refused) << text;
        EXPECT_NE(error.find(fragment), std::string::npos) << error;
    }
}
