// The name chain: how it is learned, sampled and backed off, and the names it makes.

#include "game/league/names/MarkovWordlist.hpp"
#include "game/league/names/NameGenerator.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "game/frame/audio/AssetRoot.hpp"

#include <gtest/gtest.h>

#include <map>
#include <random>

using Vond::LeaderBoard::Markov::Generator::NameGenerator;
using Vond::LeaderBoard::Runtime::ChainElement;
using Vond::LeaderBoard::Runtime::MarkovWordlist;

namespace {

std::map<std::string, double> Next(MarkovWordlist& list, const std::string& key) {
    std::map<std::string, double> out;
    for (const ChainElement& e : list.SerializedChain()) {
        if (e.Key == key) {
            out[e.Value] = e.Probability;
        }
    }
    return out;
}

} // namespace

TEST(MarkovWordlist, LearnsEveryContextLengthFromFramedLowerCaseWords) {
    MarkovWordlist list = MarkovWordlist::FromData(2, {"Ab", "ac"}, 'S', 'E');
    EXPECT_EQ(Next(list, "SS"), (std::map<std::string, double>{{"a", 1.0}}));
    EXPECT_EQ(Next(list, "Sa"), (std::map<std::string, double>{{"b", 0.5}, {"c", 0.5}}));
    EXPECT_EQ(Next(list, "ab"), (std::map<std::string, double>{{"E", 1.0}}));
    EXPECT_EQ(Next(list, "a"), (std::map<std::string, double>{{"b", 0.5}, {"c", 0.5}}));
    EXPECT_EQ(Next(list, "S"), (std::map<std::string, double>{{"a", 1.0}}));
    EXPECT_TRUE(Next(list, "A").empty()) << "words are learned lower case";
    // Contexts in order of first appearance: the one-letter contexts of "SabE" come first.
    EXPECT_EQ(list.SerializedChain().front().Key, "S");
}

TEST(MarkovWordlist, AnUnseenContextBacksOffToItsShorterSuffixes) {
    MarkovWordlist list = MarkovWordlist::FromData(3, {"xyz"}, '^', '$');
    struct Case {
        const char* key;
        const char* next;
    };
    const Case cases[] = {
        {"qxy", "z"}, // "qxy" and "xy"... "xy" seen: z
        {"qqy", "z"}, // down to "y"
        {"qqz", "$"}, // "z" ends the word
        {"qqq", "$"}, // a single unseen character ends the word
        {"q", "$"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(list.PickNext(c.key), c.next) << c.key;
    }
}

// With order 2 and the words "ab" and "ax", a name starts "a", takes b or x,
// and ends too early; the working text is cut back to "SSa", so the next key is
// "Sa" again and its letter is appended behind the first: SSabE then x gives "abx".
TEST(MarkovWordlist, AnEarlyEndGoesOnFromTheContextBeforeTheLastLetter) {
    MarkovWordlist list = MarkovWordlist::FromData(2, {"ab", "ax"}, 'S', 'E');
    bool sawWorkedCase = false;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        list.SetRandomSeed(seed);
        // The draws GenerateName makes: "SS" -> a, "Sa" -> ?, "a?" -> E, "Sa" -> ?.
        std::mt19937 draws(seed);
        std::uniform_real_distribution<double> r(0.0, 1.0);
        r(draws);
        const char second = r(draws) < 0.5 ? 'b' : 'x';
        r(draws);
        const char third = r(draws) < 0.5 ? 'b' : 'x';
        const std::string name = list.GenerateName(3, 12);
        EXPECT_EQ(name, std::string("a") + second + third) << "seed " << seed;
        sawWorkedCase = sawWorkedCase || name == "abx";
    }
    EXPECT_TRUE(sawWorkedCase);
}

// Two early ends in a row leave a context of end characters only, which only
// ever ends: the name used to be sampled forever.
TEST(MarkovWordlist, ANameThatKeepsEndingTooEarlyStillComesOut) {
    MarkovWordlist list = MarkovWordlist::FromData(1, {"ab", "a"}, '^', '$');
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        list.SetRandomSeed(seed);
        const std::string name = list.GenerateName(3, 12);
        EXPECT_GE(name.size(), 3u) << seed;
        EXPECT_EQ(name.find_first_of("^$"), std::string::npos) << name;
    }
}

TEST(MarkovWordlist, TheStoredChainReadsBackToTheSameNames) {
    MarkovWordlist built =
        MarkovWordlist::FromData(3, {"Marlin", "Costa", "Santos", "Reyes", "Laguna"}, '^', '$');
    std::string error;
    std::optional<MarkovWordlist> read = MarkovWordlist::Parse(built.ToJson(), "chain", &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->ToJson(), built.ToJson());
    built.SetRandomSeed(11);
    read->SetRandomSeed(11);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(read->GenerateName(3, 12), built.GenerateName(3, 12));
    }
    const char* bad[][2] = {
        {R"({"Order":0,"StartCharacter":"^","EndCharacter":"$","Chain":[]})", "Order: must be >= 1"},
        // A name starts from Order start characters, and its pick budget grows with Order.
        {R"({"Order":1073741824,"StartCharacter":"^","EndCharacter":"$","Chain":[{"Key":"^","Value":"a","Probability":1}]})",
         "Order: must be at most 16"},
        {R"({"Order":2,"StartCharacter":"^^","EndCharacter":"$","Chain":[]})", "StartCharacter"},
        {R"({"Order":2,"StartCharacter":"^","EndCharacter":"$","Chain":[]})", "the chain is empty"},
        {R"({"Order":2,"StartCharacter":"^","EndCharacter":"$","Chain":[{"Key":"^","Value":"a","Probability":0.5}]})",
         "add up to"},
        {R"({"Order":1,"StartCharacter":"^","EndCharacter":"$","Chain":[{"Key":"^^","Value":"a","Probability":1}]})",
         "Key: must be 1 to Order"},
    };
    for (const auto& c : bad) {
        EXPECT_FALSE(MarkovWordlist::Parse(c[0], "chain", &error)) << c[0];
        EXPECT_NE(error.find(c[1]), std::string::npos) << error;
    }
}

TEST(NameGenerator, NamesAreThreeToTwelveLettersLowerCaseButPerhapsTheFirst) {
    Engine::Runtime runtime{3};
    auto& names = runtime.CreateObject("Names").AddComponent<NameGenerator>();
    std::string error;
    names.Wordlist = MarkovWordlist::Load((Vond::Managers::AssetRoot::Search() / "league").string(), &error);
    ASSERT_TRUE(names.Wordlist) << error;
    names.Wordlist->SetRandomSeed(5);
    int capitals = 0;
    for (int i = 0; i < 400; ++i) {
        const std::string name = names.GenerateName();
        EXPECT_EQ(name, names.Name());
        ASSERT_GE(name.size(), 3u);
        ASSERT_LE(name.size(), 12u);
        capitals += (name[0] >= 'A' && name[0] <= 'Z') ? 1 : 0;
        for (std::size_t k = 1; k < name.size(); ++k) {
            ASSERT_TRUE(name[k] >= 'a' && name[k] <= 'z') << name;
        }
    }
    EXPECT_GT(capitals, 150);
    EXPECT_LT(capitals, 250);
}

TEST(NameGenerator, TheSameSeedsGiveTheSameNames) {
    auto run = [](std::uint32_t chainSeed, std::uint32_t coinSeed) {
        Engine::Runtime runtime;
        auto& names = runtime.CreateObject("Names").AddComponent<NameGenerator>();
        names.Wordlist = std::make_shared<MarkovWordlist>(MarkovWordlist::FromData(
            2, {"Marlin", "Costa", "Santos", "Reyes", "Laguna", "Delmar"}, '^', '$'));
        names.Wordlist->SetRandomSeed(chainSeed);
        Engine::Random coin(coinSeed);
        names.RandomSource = &coin;
        std::vector<std::string> out;
        for (int i = 0; i < 12; ++i) {
            out.push_back(names.GenerateName());
        }
        return out;
    };
    EXPECT_EQ(run(1, 2), run(1, 2));
    EXPECT_NE(run(1, 2), run(9, 2));
}
