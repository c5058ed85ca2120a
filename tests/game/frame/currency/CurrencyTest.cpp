/*
 * Checks how balances change, are saved and are shown. Amounts earned through the event bus change
 * the balance, are written to the store under a key that ends in the currency's index, and raise
 * an update that panels follow. A level load sets per-level currencies to zero, and a granted
 * reward is paid after a delay. The panel tests also count bus listeners, because one left behind
 * would be called after its panel is gone.
 */
#include "CurrencyFixture.hpp"

#include "engine/core/Log.hpp"
#include "engine/ui/Text.hpp"
#include "game/frame/currency/CoinRewarded.hpp"
#include "game/frame/currency/CurrencyPanel.hpp"
#include "game/frame/events/EventRunner.hpp"

using Vond::EventTypes;
using Vond::Managers::CoinRewarded;
using Vond::Managers::CurrencyPanel;

using namespace Vond::Managers;
using Events::EventRunner;

namespace {

// A second currency after the coins, initialised the way the hub does it.
Currencies::Currency& AddCurrency(HubFixture& f, bool resetOnLevelChange, int editorAmount) {
    // The returned reference points into this table, and growing the table may move its entries,
    // so hold it only while no further currency is added.
    auto& table = f.Hub().GetCurrencyManager()->Currencies;
    Currencies::Currency extra;
    extra.ResetOnLevelChange = resetOnLevelChange;
    extra.CurrencyAmount = editorAmount;
    table.push_back(extra);
    // Runs on the stored entry and not on the local copy, which is thrown away. With only the
    // coins before it the index is 1, which leads to the key Currency1.
    table.back().Initialize(static_cast<int>(table.size()) - 1);
    return table.back();
}

void RaiseLevelLoaded(HubFixture& f) {
    Events::LevelLoadedArgs args(0, 1, false, false, false);
    // The listeners run before InvokeEvent returns, so the arguments can live on the stack.
    f.Bus().InvokeEvent(EventTypes::LevelLoaded, &args);
}

} // namespace

TEST_F(CurrencyFixture, EarningThroughTheBusSavesAtOnceAndRaisesOneUpdate) {
    // The saved amount must be in the store before AddCurrency, whose Initialize call reads it.
    // The 5 saved and the 10 earned make the 15 expected below.
    Store().SetInt("Currency1", 5);
    Currencies::Currency& gems = AddCurrency(*this, false, 0);
    ASSERT_EQ(gems.CurrencyAmount, 5) << "a kept currency starts from its saved amount";
    raised.clear();

    EventRunner::EarnCurrency(1, 10, false);

    EXPECT_EQ(gems.CurrencyAmount, 15);
    // The fallback of -1 tells a key that was never written from one saved as 0.
    EXPECT_EQ(Store().GetInt("Currency1", -1), 15);
    EXPECT_EQ(Store().GetInt("Currency0", -1), -1) << "the coins' key is not touched";
    EXPECT_EQ(Raised("CurrencyUpdate"), 1);
}

TEST_F(CurrencyFixture, PerLevelCurrencyIgnoresItsKeyAndIsZeroAfterEveryLevelLoad) {
    Store().SetInt("Currency1", 40);
    Currencies::Currency& keys = AddCurrency(*this, true, 7);
    EXPECT_EQ(keys.CurrencyAmount, 7) << "starts at its editor value, not the saved one";

    RaiseLevelLoaded(*this);
    EXPECT_EQ(keys.CurrencyAmount, 0);
    // The load clears the stored amount as well, replacing the 40 written at the start.
    EXPECT_EQ(Store().GetInt("Currency1", -1), 0);

    EventRunner::EarnCurrency(1, 3, false);
    EXPECT_EQ(Store().GetInt("Currency1", -1), 3);
    RaiseLevelLoaded(*this);
    EXPECT_EQ(keys.CurrencyAmount, 0);
    EXPECT_EQ(Store().GetInt("Currency1", -1), 0);
    EXPECT_EQ(Coins(), 0) << "the coins are not a per-level currency";
}

namespace {
struct PanelFixture : CurrencyFixture {
    // Leaves the panel uninitialised, so a test can first change the balance or count the
    // listeners.
    CurrencyPanel* MakePanel(bool outoUnregister) {
        Engine::Object& o = runtime.CreateObject("CoinPanel");
        auto& text = o.AddComponent<Engine::Ui::Text>();
        auto& panel = o.AddComponent<CurrencyPanel>();
        panel.CurrencyText.Reset(&text);
        panel.OutoUnregister = outoUnregister;
        return &panel;
    }
    std::string Shown(CurrencyPanel* p) { return p->CurrencyText->text; }
};
} // namespace

TEST_F(PanelFixture, ShowsTheSavedAmountAndFollowsUpdates) {
    // Purchases and payouts call the currency directly and raise no update.
    Hub().GetCurrencyManager()->Currencies[0].Earn(120);
    CurrencyPanel* panel = MakePanel(false);
    // The earlier Earn raised no update, so 120 can only come from Initialize reading the balance
    // itself.
    panel->Initialize();
    EXPECT_EQ(Shown(panel), "120");

    EventRunner::EarnCurrency(0, 30, true);
    EXPECT_EQ(Shown(panel), "150");
    // Spending the whole balance is allowed: 120 + 30 - 150 leaves exactly 0.
    EXPECT_TRUE(EventRunner::SpendCurrency(0, 150, false));
    EXPECT_EQ(Shown(panel), "0");
}

TEST_F(PanelFixture, OneListenerPerPanelAndNoneOnceItIsGone) {
    const std::size_t before = Bus().ListenerCount(EventTypes::CurrencyUpdate);
    CurrencyPanel* kept = MakePanel(false);
    kept->Initialize();
    // A second Initialize must not register again, or each update would reach the panel twice.
    kept->Initialize();
    EXPECT_EQ(Bus().ListenerCount(EventTypes::CurrencyUpdate), before + 1);

    CurrencyPanel* swept = MakePanel(true);
    swept->Initialize();
    // Only the panel made with OutoUnregister set loses its listener here; the other has to go on
    // listening across levels.
    EventRunner::LevelRestart();
    EXPECT_EQ(Bus().ListenerCount(EventTypes::CurrencyUpdate), before + 1) << "the level's panel is swept";

    // A menu scene going away must not leave the bus calling into a dead panel.
    Engine::Object::Destroy(&kept->Owner());
    Engine::Object::Destroy(&swept->Owner());
    // One frame lets the destruction be carried out before the listeners are counted.
    Frames(1);
    EXPECT_EQ(Bus().ListenerCount(EventTypes::CurrencyUpdate), before);
    EventRunner::EarnCurrency(0, 1, false);
    EXPECT_EQ(Coins(), 1);
}

TEST_F(CurrencyFixture, RewardedCoinsWithoutAnAdvertPayNothing) {
    Engine::LogCapture log;
    auto& button = runtime.CreateObject("Rewarded").AddComponent<CoinRewarded>();
    raised.clear();

    EXPECT_FALSE(button.GetRewarded());
    // One second is longer than the reward delay, so a payment that was merely late would show up
    // too.
    Frames(60);

    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Raised("CurrencyEarned currencyId=0 changeAmount=250 addIncrementally=false"), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "No rewarded advert to show"), 1);
}

TEST_F(CurrencyFixture, GrantedRewardPaysAfterItsDelayUnlessTheButtonGoesFirst) {
    auto& button = runtime.CreateObject("Rewarded").AddComponent<CoinRewarded>();
    button.RewardGranted();
    const double granted = Now();
    double paidAt = -1.0;
    for (int i = 0; i < 60 && paidAt < 0.0; ++i) {
        Frames(1);
        if (Coins() != 0) {
            paidAt = Now() - granted;
        }
    }
    EXPECT_EQ(Coins(), 250);
    // The payment can only fall on a frame, so it may come up to one frame after the delay; the
    // tiny extra absorbs rounding.
    EXPECT_NEAR(paidAt, CoinRewarded::kRewardDelay, 1.0 / 60.0 + 1e-6);

    button.RewardGranted();
    button.Owner().SetActive(false);
    Frames(60);
    EXPECT_EQ(Coins(), 250) << "the pending reward ends with its button";
}
