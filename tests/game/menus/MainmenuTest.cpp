/*
 * Runs the main menu's purchases and coin grant against one saved balance, each step starting from
 * the coins the last one left.
 */
#include "MenuFixture.hpp"

#include "game/menus/Mainmenu.hpp"

using Vond::Managers::Menu::Mainmenu;

namespace MenusTest {

using MainmenuBuy = MenuFixture;

TEST_F(MainmenuBuy, PaysOnlyWhatTheCoinsCover) {
    Store().SetInt("Currency0", 500);
    Boot();
    Mainmenu* menu = Mainmenu::Instance();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->Buy(501));
    EXPECT_EQ(Coins(), 500);
    EXPECT_FALSE(menu->Buy(-100)) << "a negative price would pay the player";
    EXPECT_EQ(Coins(), 500);
    EXPECT_TRUE(menu->Buy(500));
    EXPECT_EQ(Coins(), 0);
    Frames(1);
    EXPECT_EQ(Get("GoldAmount").GetComponent<Engine::Ui::Text>()->text, "0");
    menu->GainMoney();
    // Equals the bare grant only because the purchase of 500 had already brought the balance to 0.
    EXPECT_EQ(Coins(), Mainmenu::kGainMoneyAmount);
}

} // namespace MenusTest
