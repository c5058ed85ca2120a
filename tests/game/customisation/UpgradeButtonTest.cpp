// An upgrade card's labels at the first, a middle and the last level, and its
// buy action with and without the coins.

#include "game/customisation/upgrades/UpgradeButton.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/store/PrefsStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/customisation/upgrades/UpgradePanel.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Vond::Customisation::UpgradeButton;
using Vond::Customisation::UpgradeData;
using Vond::Customisation::UpgradePanel;

// Builds one upgrade card with its labels, icon and button, and joins it to a panel that pays from
// the coins field. SetUp ends with the panel's Initialize, after which the labels already show the
// stored level. Tests then set coins and call Upgrade, or write a level to the store and call
// SetValues, and read the labels back. The table has two levels, so higher ones come from the
// multipliers.
struct UpgradeButtonTest : ::testing::Test {
    Engine::Runtime runtime{3};
    UpgradeButton* card = nullptr;
    int coins = 0;

    void SetUp() override {
        auto data = std::make_shared<UpgradeData>();
        data->Name = "SPEED";
        data->Description = "Run faster";
        data->Icon = "IconShoe";
        data->PlayerPrefCode = "UpgradeSpeed";
        // Each pair is a value and a price. The fraction in 149.9 separates the two roundings: the
        // label shows 150 while the purchase takes 149.
        data->Upgrade = {{5.0f, 149.9f}, {5.2f, 200.0f}};
        data->ValueMultiplier = 0.2f;
        data->PriceMultiplier = 50.0f;
        data->UIMultiplier = 10;
        Engine::Object& root = runtime.CreateObject("Speed");
        card = &root.AddComponent<UpgradeButton>();
        card->UpgradeData = data;
        // Makes a child object for a label and returns its text part, so a test can later check
        // whether the owning object is hidden.
        auto text = [&root](const char* name) {
            return &root.CreateChild(name).AddComponent<Engine::Ui::Text>();
        };
        card->Name.Reset(text("Name"));
        card->Description.Reset(text("Description"));
        card->Value.Reset(text("Value"));
        card->ValueIncrease.Reset(text("ValueIncrease"));
        card->Price.Reset(text("Price"));
        card->Level.Reset(text("Level"));
        card->Icon.Reset(&root.CreateChild("Icon").AddComponent<Engine::Ui::Image>());
        card->Button.Reset(&root.CreateChild("Buy").AddComponent<Engine::Ui::Button>());
        // The card and the way to pay must both be in place before Initialize at the end.
        auto& panel = runtime.CreateObject("Panel").AddComponent<UpgradePanel>();
        panel.UpgradeButtons.emplace_back(card);
        // Reads the coins at the time of the purchase, so a test may set them after SetUp. A
        // refusal takes nothing.
        panel.Purchase = [this](int price) {
            if (price > coins) {
                return false;
            }
            coins -= price;
            return true;
        };
        panel.Initialize();
    }
    Engine::PrefsStore& Store() { return runtime.Get<Engine::PrefsStore>(); }
    std::string Shown(const Engine::Ref<Engine::Ui::Text>& label) { return label->text; }
};

TEST_F(UpgradeButtonTest, ShowsTheStoredLevelOneUpItsValueGainAndPriceAsWholeNumbers) {
    EXPECT_EQ(Shown(card->Name), "SPEED");
    EXPECT_EQ(Shown(card->Description), "Run faster");
    EXPECT_EQ(card->Icon->sprite, "IconShoe");
    EXPECT_EQ(card->Multiplier, 10);
    // Stored levels count from 0 and the label from 1, so a fresh save reads as level 1.
    EXPECT_EQ(Shown(card->Level), "Lv. 1");
    // The value 5.0 is shown times the UI multiplier of 10.
    EXPECT_EQ(Shown(card->Value), "50");
    EXPECT_EQ(Shown(card->ValueIncrease), "+2") << "a gain of 0.2 shown ten times over";
    EXPECT_EQ(Shown(card->Price), "150") << "149.9 is shown rounded";
    EXPECT_TRUE(card->Button->interactable);
}

TEST_F(UpgradeButtonTest, ABuyPaysThePriceLessItsFractionAndShowsTheNextLevelARefusalChangesNothing) {
    // One coin less than the label asks, yet exactly enough, because the fraction is dropped when
    // paying.
    coins = 149;
    card->Upgrade();
    EXPECT_EQ(coins, 0) << "149.9 costs 149";
    EXPECT_EQ(Store().GetInt("UpgradeSpeed", -1), 1);
    EXPECT_EQ(Shown(card->Level), "Lv. 2");
    EXPECT_EQ(Shown(card->Value), "52");
    EXPECT_EQ(Shown(card->Price), "200");
    // No coins are left against a price of 200, so the stored level and the labels must stay as
    // they were.
    card->Upgrade();
    EXPECT_EQ(Store().GetInt("UpgradeSpeed", -1), 1);
    EXPECT_EQ(Shown(card->Level), "Lv. 2");
    EXPECT_EQ(Shown(card->Price), "200");
}

TEST_F(UpgradeButtonTest, TheLastLevelShowsMaxWithoutPriceOrGainAndTakesNoTap) {
    // Level 48 can still be bought from and shows as 49. Level 49 is the last, and 60 checks that
    // a stored number beyond it is treated the same way.
    for (int level : {48, 49, 60}) {
        SCOPED_TRACE(level);
        Store().SetInt("UpgradeSpeed", level);
        // Writing to the store does not by itself redraw the card here; this call reads the level
        // again.
        card->SetValues();
        const bool max = level >= 49;
        EXPECT_EQ(Shown(card->Level), max ? "MAX" : "Lv. 49");
        // At the top level the price and gain objects are switched off, not just given empty text.
        EXPECT_EQ(card->Price->Owner().ActiveSelf(), !max);
        EXPECT_EQ(card->ValueIncrease->Owner().ActiveSelf(), !max);
        EXPECT_EQ(card->Button->interactable, !max);
    }
    // The loop left 60 in the store, so the last level is written again before its value is
    // checked.
    Store().SetInt("UpgradeSpeed", 49);
    card->SetValues();
    EXPECT_EQ(Shown(card->Value), "148") << "5.2 + 48 x 0.2 past the table, times 10";
}

TEST(UpgradeButton, WholeNumbersRoundHalvesAwayFromZero) {
    EXPECT_EQ(UpgradeButton::WholeNumber(149.9f), "150");
    // A half tells this rule from rounding to the even number, which would give 80.
    EXPECT_EQ(UpgradeButton::WholeNumber(80.5f), "81");
    EXPECT_EQ(UpgradeButton::WholeNumber(81.49f), "81");
    EXPECT_EQ(UpgradeButton::WholeNumber(0.0f), "0");
}

} // namespace
