// `dunewave --autoplay-sessions N`: whole sessions through the screens on the
// headless binary. What the save holds afterwards must be what the lines say
// was won and paid, and each win must pay what its score is worth.

#include "engine/core/Runtime.hpp"
#include "engine/store/PrefsStore.hpp"
#include "game/customisation/upgrades/UpgradeDataLoader.hpp"
#include "tests/app/GameRun.hpp"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using AppTest::GameRun;
using AppTest::RunGame;

// The whole number after "key": in a JSON line, or -1 when it has none.
long long Field(const std::string& line, const std::string& key) {
    const std::string tag = "\"" + key + "\":";
    const auto at = line.find(tag);
    return at == std::string::npos ? -1 : std::stoll(line.substr(at + tag.size()));
}

struct Session {
    int wins = 0;
    long long paid = 0;
    long long summaryPaid = -1;
    int matches = 0;
};

struct AutoplaySessions : ::testing::Test {
    fs::path folder;

    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("dunewave-sessions-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Reads the lines, checking each match's pay against its score: (won × 60 −
    // lost × 10) × `multiplier` for a win, nothing for a loss.
    Session Read(const GameRun& run, int multiplier) {
        Session s;
        std::istringstream in(run.output);
        for (std::string line; std::getline(in, line);) {
            if (line.find("\"summary\":true") != std::string::npos) {
                s.summaryPaid = Field(line, "coins_paid");
                continue;
            }
            ++s.matches;
            const long long paid = Field(line, "coins_paid");
            const bool won = line.find("\"winner\":\"player\"") != std::string::npos;
            const long long expected =
                won ? (Field(line, "player") * 60 - Field(line, "enemy") * 10) * multiplier : 0;
            EXPECT_EQ(paid, expected) << line;
            s.wins += won ? 1 : 0;
            s.paid += paid;
        }
        return s;
    }
    void ExpectSaved(const Session& s) {
        Engine::Runtime runtime(1);
        auto& store = runtime.Get<Engine::PrefsStore>();
        ASSERT_TRUE(store.Open(folder));
        EXPECT_EQ(store.GetInt("Level", -1), s.wins) << "one level counted per win";
        EXPECT_EQ(store.GetInt("Currency0", -1), s.paid) << "every coin paid is kept";
        EXPECT_EQ(s.summaryPaid, s.paid);
    }
};

TEST_F(AutoplaySessions, TheSaveHoldsTheWinsAndEveryCoinPaid) {
    const GameRun run =
        RunGame("--headless --autoplay-sessions 5 --seed 3 --data-dir '" + folder.string() + "'", "", true);
    ASSERT_EQ(run.code, 0) << run.output << run.errors;
    const Session s = Read(run, 1);
    EXPECT_EQ(s.matches, 5) << run.output;
    EXPECT_GT(s.wins, 0) << "a seed that wins nothing would not show a pay-out";
    ExpectSaved(s);
}

// The rewarded press goes to the advert layer; the coins double only when it
// grants the reward, which it says it did not ("No rewarded advert to show").
TEST_F(AutoplaySessions, TheRewardedPressDoublesOnlyAGrantedReward) {
    // The trace brings the information lines, the advert layer's answer among them, to stderr.
    const GameRun run =
        RunGame("--headless --autoplay-sessions 2 --autoplay-rewarded --seed 3 --trace-events --data-dir '" +
                    folder.string() + "'",
                "", true);
    ASSERT_EQ(run.code, 0) << run.output << run.errors;
    const bool refused = run.errors.find("No rewarded advert to show") != std::string::npos;
    const Session s = Read(run, refused ? 1 : 2);
    ASSERT_GT(s.wins, 0) << run.output;
    ExpectSaved(s);
}

// The shopper pays for the cheapest level its coins cover after each win, one a
// win, and the save's coins and levels are what the pay and the prices leave.
TEST_F(AutoplaySessions, TheShopperBuysTheCheapestAffordableUpgradeAfterEachWin) {
    const GameRun run = RunGame("--headless --autoplay-sessions 8 --autoplay-shop --seed 3 --data-dir '" +
                                    folder.string() + "'",
                                "", true);
    ASSERT_EQ(run.code, 0) << run.output << run.errors;
    Engine::Runtime runtime(1);
    const auto tables =
        Vond::Customisation::UpgradeDataLoader::Load(fs::path(DUNEWAVE_ASSETS) / "customisation");
    ASSERT_TRUE(tables);
    const Vond::Customisation::UpgradeData* upgrades[] = {tables->Speed.get(), tables->Power.get(),
                                                          tables->Accuracy.get()};
    long long coins = 0;
    std::array<int, 3> levels{0, 0, 0};
    int bought = 0;
    std::istringstream in(run.output);
    for (std::string line; std::getline(in, line);) {
        if (line.find("\"summary\":true") != std::string::npos) {
            continue;
        }
        SCOPED_TRACE(line);
        coins += Field(line, "coins_paid");
        const auto at = line.find("\"upgrades\":[");
        ASSERT_NE(at, std::string::npos);
        std::array<int, 3> now{};
        ASSERT_EQ(std::sscanf(line.c_str() + at, "\"upgrades\":[%d,%d,%d]", &now[0], &now[1], &now[2]), 3);
        std::array<int, 3> expected = levels;
        if (line.find("\"winner\":\"player\"") != std::string::npos) {
            int cheapest = -1;
            for (int i = 0; i < 3; ++i) {
                const int price = upgrades[i]->PriceToPay(levels[i]);
                if (price <= coins &&
                    (cheapest < 0 || price < upgrades[cheapest]->PriceToPay(levels[cheapest]))) {
                    cheapest = i;
                }
            }
            if (cheapest >= 0) {
                coins -= upgrades[cheapest]->PriceToPay(levels[cheapest]);
                ++expected[cheapest];
                ++bought;
            }
        }
        EXPECT_EQ(now, expected);
        levels = now;
    }
    EXPECT_GE(bought, 2) << "too few wins to show the shopping: " << run.output;
    auto& store = runtime.Get<Engine::PrefsStore>();
    ASSERT_TRUE(store.Open(folder));
    EXPECT_EQ(store.GetInt("Currency0", -1), coins) << "every coin not spent on a level is kept";
    EXPECT_EQ(store.GetInt("UpgradeSpeed", -1), levels[0]);
    EXPECT_EQ(store.GetInt("UpgradePower", -1), levels[1]);
    EXPECT_EQ(store.GetInt("UpgradeAccuracy", -1), levels[2]);
}

} // namespace
