// The random colour draw: its highlight timings and the unlock that survives a relaunch.

#include "engine/routine/Routines.hpp"
#include "game/customisation/catalogue/Catalogue.hpp"
#include "game/customisation/shop/BuyColorList.hpp"
#include "game/customisation/shop/BuyRandomColor.hpp"
#include "game/frame/prefs/SavedSettings.hpp"
#include "tests/game/frame/HubFixture.hpp"

#include <vector>

namespace {

using namespace Vond::Customisation;
using Vond::Managers::SavedSettings::Store;

struct ColourDraw : HubFixture {
    BuyColorList list;
    BuyRandomColor* draw = nullptr;
    Engine::Object* locks = nullptr;

    void Build(int locked) {
        Boot();
        Engine::Scene& scene = *runtime.Scenes().GetSceneByName("ManagerScene");
        Engine::Object& board = scene.CreateObject("Board");
        locks = &board.CreateChild("Locks");
        for (int i = 0; i < 6; ++i) {
            locks->CreateChild("Lock" + std::to_string(i));
            list.items.push_back({{}, i >= 6 - locked});
        }
        draw = &board.AddComponent<BuyRandomColor>();
        draw->locks.Reset(locks);
        draw->buyColor = &list;
        draw->spinTime = 0.1f;
        draw->lastSpinTimeDelay = 0.0f;
        Frames(1); // OpenLocks
    }
    // Which cover is grown, or −1, sampled every 10 ms of real time.
    std::vector<int> Trace(double seconds) {
        std::vector<int> out;
        for (int step = 0; step < static_cast<int>(seconds * 100.0 + 0.5); ++step) {
            int grown = -1;
            for (std::size_t i = 0; i < locks->ChildCount(); ++i) {
                if (locks->Child(i).LocalScale().x > 1.01f && locks->Child(i).ActiveSelf()) {
                    grown = static_cast<int>(i);
                }
            }
            out.push_back(grown);
            runtime.Step(0.01);
        }
        return out;
    }
};

// Four locked colours, 0.1 s a highlight and winner 2: two laps of four (0.8 s), covers 0 and 1 for
// 0.1 s and 0.25 s, then the winner for 0.6 s.
TEST_F(ColourDraw, TwoLapsThenASlowingRunToTheWinner) {
    Build(4);
    EXPECT_FALSE(locks->Child(0).ActiveSelf()) << "unlocked colours show no cover";
    EXPECT_TRUE(locks->Child(2).ActiveSelf());
    // The draw's only random number is the winner: pick a seed that stops on the third.
    std::uint32_t seed = 1;
    while (Engine::Random(seed).Range(0, 4) != 2) {
        ++seed;
    }
    runtime.GetRandom().Seed(seed);
    runtime.Get<Engine::Routines>().Start(*draw, draw->Spin(2, draw->spinColorsList));
    const std::vector<int> trace = Trace(2.0);
    // Runs of one highlighted cover (covers 2..5 are the locked ones, in order).
    std::vector<std::pair<int, int>> runs; // cover, samples
    for (int shown : trace) {
        if (runs.empty() || runs.back().first != shown) {
            runs.push_back({shown, 0});
        }
        ++runs.back().second;
    }
    const std::vector<std::pair<int, int>> expected{{2, 10}, {3, 10}, {4, 10}, {5, 10}, {2, 10}, {3, 10},
                                                    {4, 10}, {5, 10}, {2, 10}, {3, 25}, {4, 60}};
    ASSERT_GE(runs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(runs[i].first, expected[i].first) << "highlight " << i;
        EXPECT_NEAR(runs[i].second, expected[i].second, 1) << "highlight " << i;
    }
    EXPECT_FALSE(locks->Child(4).ActiveSelf()) << "the winner's cover is gone";
    EXPECT_FALSE(list.items[4].isLocked);
    EXPECT_EQ(list.LockedCount(), 3);
    EXPECT_FLOAT_EQ(draw->lastSpinTimeDelay, 0.0f);
    EXPECT_TRUE(draw->spinColorsList.empty());
}

TEST_F(ColourDraw, NothingLeftToWinChargesNothing) {
    Build(0);
    Store().SetInt("Currency0", 500);
    EXPECT_FALSE(draw->SpinButton());
    EXPECT_EQ(Store().GetInt("Currency0", 0), 500);
}

// A colour won with coins is paid progress: the next launch still has it.
TEST_F(ColourDraw, AWonColourStaysUnlockedAfterARelaunch) {
    Boot();
    const Catalogue& catalogue = Catalogue::Shared();
    BuyColorList first = BuyColorList::FromCatalogue(catalogue);
    const int locked = first.LockedCount();
    ASSERT_GT(locked, 0);
    std::size_t won = 0;
    while (!first.items[won].isLocked) {
        ++won;
    }
    first.Unlock(won);
    EXPECT_EQ(Store().GetInt("UnlockedClothesColour" + std::to_string(won), 0), 1);
    const BuyColorList next = BuyColorList::FromCatalogue(catalogue);
    EXPECT_FALSE(next.items[won].isLocked);
    EXPECT_EQ(next.LockedCount(), locked - 1);
}

} // namespace
