// An upgrade's levels, prices and purchases, on a small table and on the
// shipped one.

#include "game/customisation/upgrades/UpgradeData.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/store/PrefsStore.hpp"
#include "game/customisation/upgrades/UpgradeDataLoader.hpp"
#include "game/frame/audio/AssetRoot.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using Vond::Customisation::Upgrade;
using Vond::Customisation::UpgradeData;
using Vond::Customisation::UpgradeDataLoader;

// Checks how an upgrade's value, price and stored level follow from its table. CheckUpgrade
// answers for a level passed in, while GetLevel, GetUpgrade and GetValue start from the level in
// the settings store under the upgrade's key. LevelUp asks a purchase callback for the price and
// raises the stored level if it agrees. The fixture supplies the store, a three-level table and a
// wallet to pay from; the last test loads the shipped tables instead.
struct UpgradeDataTest : ::testing::Test {
    Engine::Runtime runtime{7};
    Engine::PrefsStore& Store() { return runtime.Get<Engine::PrefsStore>(); }

    // Three levels ending at 10, growing by 0.5 and 100 past them.
    static UpgradeData Small() {
        UpgradeData data;
        data.PlayerPrefCode = "UpgradeSpeed";
        // The middle price has a fraction so that a test can see it dropped when paying.
        data.Upgrade = {{8.0f, 100.0f}, {9.0f, 149.9f}, {10.0f, 200.0f}};
        data.ValueMultiplier = 0.5f;
        data.PriceMultiplier = 100.0f;
        return data;
    }
    // A purchase that pays when `coins` suffice, remembering what it was asked.
    struct Wallet {
        int coins = 0;
        std::vector<int> asked;
        UpgradeData::Purchase Pay() {
            // The callback refers to the wallet itself, so the wallet must outlive it, and coins
            // set between purchases take effect.
            return [this](int price) {
                // Noted before the coins are checked, so refused requests are remembered too.
                asked.push_back(price);
                if (price > coins) {
                    return false;
                }
                coins -= price;
                return true;
            };
        }
    };
};

TEST_F(UpgradeDataTest, PastTheTableValueAndPriceGrowByTheMultipliersEachLevel) {
    const UpgradeData data = Small();
    // Level 2 is the last one written, so level 5 lies three steps past it: 10 + 3 x 0.5 = 11.5
    // and 200 + 3 x 100 = 500. Level 49 lies 47 steps past it, at 33.5 and 4900.
    struct Case {
        int level;
        float value, price;
    } cases[] = {
        {0, 8.0f, 100.0f},  {2, 10.0f, 200.0f},   {3, 10.5f, 300.0f},
        {5, 11.5f, 500.0f}, {49, 33.5f, 4900.0f}, {-4, 8.0f, 100.0f}, // no level below 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const Upgrade u = data.CheckUpgrade(c.level);
        EXPECT_FLOAT_EQ(u.Value, c.value);
        EXPECT_FLOAT_EQ(u.Price, c.price);
    }
}

TEST_F(UpgradeDataTest, TheGainIsTheNextLevelsValueLessThisOnesAtEveryStoredLevel) {
    const UpgradeData data = Small();
    // Levels 0 and 1 take their gain from the table. Level 2 is the last entry, so its gain of 0.5
    // already needs the multiplier, and 7 lies wholly past the list.
    for (int level : {0, 1, 2, 7}) {
        SCOPED_TRACE(level);
        Store().SetInt("UpgradeSpeed", level);
        const Upgrade u = data.GetUpgrade();
        EXPECT_EQ(data.GetLevel(), level);
        EXPECT_FLOAT_EQ(u.Value, data.CheckUpgrade(level).Value);
        EXPECT_FLOAT_EQ(u.Price, data.CheckUpgrade(level).Price);
        EXPECT_FLOAT_EQ(u.ValueIncrease, data.CheckUpgrade(level + 1).Value - u.Value);
        EXPECT_FLOAT_EQ(data.GetValue(), u.Value);
    }
}

TEST_F(UpgradeDataTest, ALevelIsBoughtAtItsPriceLessTheFractionAndRefusedWithoutTheCoins) {
    UpgradeData data = Small();
    Wallet wallet;
    // Enough for the first level at 100, leaving 148, which is one coin short of the second.
    wallet.coins = 248;
    EXPECT_EQ(data.GetLevel(), 0) << "a fresh save owns level 0";
    EXPECT_TRUE(data.LevelUp(wallet.Pay()));
    EXPECT_EQ(Store().GetInt("UpgradeSpeed", -1), 1);
    EXPECT_EQ(wallet.coins, 148);
    // 149.9 costs 149: one coin short is refused and changes nothing.
    wallet.coins = 148;
    EXPECT_FALSE(data.LevelUp(wallet.Pay()));
    EXPECT_EQ(data.GetLevel(), 1);
    EXPECT_EQ(wallet.coins, 148);
    wallet.coins = 149;
    EXPECT_TRUE(data.LevelUp(wallet.Pay()));
    EXPECT_EQ(wallet.coins, 0);
    EXPECT_EQ(data.GetLevel(), 2);
    // The 149 appears twice because the refused attempt was asked for as well.
    EXPECT_EQ(wallet.asked, (std::vector<int>{100, 149, 149}));
    EXPECT_FALSE(data.LevelUp(nullptr)) << "nothing to pay with buys nothing";
    EXPECT_EQ(data.GetLevel(), 2);
}

TEST_F(UpgradeDataTest, ANegativeStoredLevelReadsAsZeroAndBuysLevelOne) {
    UpgradeData data = Small();
    // Counting up from the raw number would store -5 after a paid purchase. The level is taken as
    // 0 first, so the price is that of level 0 and the result is 1.
    Store().SetInt("UpgradeSpeed", -6);
    EXPECT_EQ(data.GetLevel(), 0);
    Wallet wallet;
    wallet.coins = 100;
    EXPECT_TRUE(data.LevelUp(wallet.Pay()));
    EXPECT_EQ(Store().GetInt("UpgradeSpeed", -1), 1) << "paid for one level, owns one level";
}

TEST_F(UpgradeDataTest, APriceGrownPastAnIntCostsTheLargestIntAndTheTopLevelDoesNotWrap) {
    UpgradeData data = Small();
    // Level 40 is 38 steps past the table, about 38 billion coins. That does not fit an int, and
    // converting such a float directly is undefined in C++, so the price has to be capped first.
    data.PriceMultiplier = 1e9f;
    EXPECT_EQ(data.PriceToPay(40), INT_MAX);
    Store().SetInt("UpgradeSpeed", INT_MAX);
    Wallet wallet;
    // The wallet could pay even the capped price, so the refusal must come from the level. Adding
    // one to the largest int would overflow.
    wallet.coins = INT_MAX;
    EXPECT_FALSE(data.LevelUp(wallet.Pay()));
    EXPECT_EQ(data.GetLevel(), INT_MAX);
}

// The shipped tables: sensible starts, values toward their ends, prices that rise,
// and the first level of each within three wins' pay (100 to 180 coins a win).
TEST(ShippedUpgrades, StartWhereTheMatchStoodAndRiseInValueAndPrice) {
    Engine::Runtime runtime(1);
    const auto tables =
        UpgradeDataLoader::Load(runtime.Get<Vond::Managers::AssetRoot>().Folder(UpgradeDataLoader::kFolder));
    // Stops here if loading fails, since the cases below read through the result.
    ASSERT_TRUE(tables);
    struct Case {
        // Refers into the loaded tables, which stay alive until the test ends.
        const UpgradeData& data;
        float first, highest;
    } cases[] = {
        {*tables->Speed, 5.0f, 20.0f},
        {*tables->Power, 0.0f, 1.0f},
        {*tables->Accuracy, 60.0f, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.Name);
        EXPECT_FLOAT_EQ(c.data.CheckUpgrade(0).Value, c.first);
        // Together with the next check this puts the first price between 181 and 300 coins.
        EXPECT_LE(c.data.PriceToPay(0), 3 * 100) << "three of the smallest wins buy the first level";
        EXPECT_GT(c.data.PriceToPay(0), 180) << "not within a single win";
        // Covers each level up to the highest that can be stored, most of which may come from the
        // multipliers and not from the file.
        for (int level = 1; level <= UpgradeData::kMaxStoredLevel; ++level) {
            SCOPED_TRACE(level);
            EXPECT_GT(c.data.CheckUpgrade(level).Value, c.data.CheckUpgrade(level - 1).Value);
            // Compares whole coins, so a rise of less than one coin, such as 100.2 to 100.8, would
            // fail.
            EXPECT_GT(c.data.PriceToPay(level), c.data.PriceToPay(level - 1));
            EXPECT_LE(c.data.CheckUpgrade(level).Value, c.highest);
        }
        // The card shows the value times this number, so 0 would make every level read as 0.
        EXPECT_GE(c.data.UIMultiplier, 1);
        EXPECT_FALSE(c.data.Icon.empty());
    }
    EXPECT_EQ(tables->Speed->PlayerPrefCode, "UpgradeSpeed");
    EXPECT_EQ(tables->Power->PlayerPrefCode, "UpgradePower");
    EXPECT_EQ(tables->Accuracy->PlayerPrefCode, "UpgradeAccuracy");
}

} // namespace
