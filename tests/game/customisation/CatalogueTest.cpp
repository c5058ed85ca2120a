// The catalogue's ownership and choices, read from the saved settings.

#include "game/customisation/catalogue/Catalogue.hpp"
#include "game/customisation/catalogue/CatalogueAsset.hpp"
#include "game/frame/audio/AssetRoot.hpp"
#include "game/frame/prefs/SavedSettings.hpp"
#include "tests/game/frame/HubFixture.hpp"

#include <algorithm>

namespace {

using Vond::Customisation::Catalogue;
using Vond::Customisation::ItemDataList;
using Vond::Managers::SavedSettings::Store;

// Drives the shared catalogue through the saved settings and reads back what is owned and worn. A
// test boots the hub first, then initialises a list, which is what puts a free first item on.
// Ownership and the chosen index live in the settings store, so writing a key there changes the
// answers of items already in hand. Announcements gather in the fixture's raised list, which tests
// clear just before the act they count. The last test needs no hub: it parses whole catalogue
// texts and looks for the faulty field's name in the error.
struct CatalogueFlow : HubFixture {
    Catalogue& Shipped() { return Catalogue::Shared(); }
    long Selections() const { return std::count(raised.begin(), raised.end(), "SelectedItem"); }
    ItemDataList& List(int category) { return Shipped().Items[static_cast<std::size_t>(category)]; }
};

// A fresh install, after each list initialises as the outfit panel does.
TEST_F(CatalogueFlow, AFreshSaveOwnsAndWearsOnlyTheFreeFirstItems) {
    Boot();
    for (ItemDataList& list : Shipped().Items) {
        SCOPED_TRACE(list.name);
        list.Initialize();
        // Index -1 stands for nothing worn, and it goes together with a null GetSelected. A list
        // with a free first item starts at 0 instead.
        EXPECT_EQ(list.GetSelectedIndex(), list.isFirstOneAlwaysBought ? 0 : -1);
        EXPECT_EQ(list.GetSelected() != nullptr, list.isFirstOneAlwaysBought);
        for (const auto& item : list.GetItemDatas()) {
            EXPECT_EQ(item.CheckIfBought(), list.isFirstOneAlwaysBought && item.id == 0) << item.name;
            EXPECT_EQ(item.CheckIfSelected(), list.isFirstOneAlwaysBought && item.id == 0) << item.name;
        }
        // Both sides of the valid range give null. The -1 case matters because that is also the
        // index of an empty choice, so a caller may pass it straight in.
        EXPECT_EQ(list.GetItemData(-1), nullptr);
        EXPECT_EQ(list.GetItemData(static_cast<int>(list.shopItems.size())), nullptr);
    }
    // Hair and clothes come free; the rest start empty.
    EXPECT_TRUE(List(Catalogue::kHair).isFirstOneAlwaysBought);
    EXPECT_TRUE(List(Catalogue::kClothes).isFirstOneAlwaysBought);
    EXPECT_FALSE(List(Catalogue::kHats).isFirstOneAlwaysBought);
    // Colours are read without an Initialize call and still start at swatch 0, unlike a list of
    // items, which may start at -1.
    for (const auto& colours : Shipped().Colours) {
        EXPECT_EQ(colours.GetSelectedIndex(), 0);
        EXPECT_EQ(colours.colors.size(), 10u);
        EXPECT_TRUE(colours.GetSelected() && colours.GetSelected()->CheckIfSelected());
    }
}

TEST_F(CatalogueFlow, TakingOffLeavesNothingChosenEvenWhereTheFirstIsFree) {
    Boot();
    ItemDataList& hair = List(Catalogue::kHair);
    hair.Initialize();
    // Initialize has just chosen the free hair, so clearing here makes the count below cover
    // Deselect alone.
    raised.clear();
    hair.shopItems[0].Deselect();
    EXPECT_EQ(hair.GetSelectedIndex(), -1);
    EXPECT_EQ(hair.GetSelected(), nullptr);
    EXPECT_EQ(Selections(), 1);
    EXPECT_TRUE(hair.shopItems[0].CheckIfBought()) << "taking off is not selling";
}

TEST_F(CatalogueFlow, OnlyOneMeansOwned) {
    Boot();
    ItemDataList& hats = List(Catalogue::kHats);
    hats.Initialize();
    const auto& cap = hats.shopItems[0];
    EXPECT_EQ(cap.OwnedKey(), "OwnedHat0");
    // Ownership is equality with 1, not merely a nonzero value, so 2 and -1 are refused just as 0
    // is.
    for (int stored : {2, -1, 0}) {
        Store().SetInt(cap.OwnedKey(), stored);
        EXPECT_FALSE(cap.CheckIfBought()) << stored;
        EXPECT_FALSE(cap.TryToSelect()) << "an item not owned cannot be put on";
    }
    // Three refused attempts must leave the choice untouched, not half made.
    EXPECT_EQ(hats.GetSelectedIndex(), -1);
    // The key is written directly, with no purchase. The same item reference then answers
    // differently because the store is read at the time of the call.
    Store().SetInt(cap.OwnedKey(), 1);
    EXPECT_TRUE(cap.TryToSelect());
    EXPECT_EQ(hats.GetSelectedIndex(), 0);
}

TEST_F(CatalogueFlow, BuyingPaysAndPutsTheItemOnWithOneAnnouncement) {
    Boot();
    ItemDataList& clothes = List(Catalogue::kClothes);
    clothes.Initialize();
    const auto& jersey = clothes.shopItems[2];
    // Starting at -1 shows whether the callback ran at all: an uncalled one would leave a value
    // that does not match the price.
    int charged = -1;
    raised.clear();
    // The callback is handed the price and its answer decides the purchase. On false the item
    // stays unowned, the free first clothes stay on and nothing is announced.
    EXPECT_FALSE(jersey.TryToBuy([&](int price) {
        charged = price;
        return false; // the coins do not cover it
    }));
    EXPECT_EQ(charged, jersey.price);
    EXPECT_FALSE(jersey.CheckIfBought());
    EXPECT_EQ(clothes.GetSelectedIndex(), 0);
    EXPECT_EQ(Selections(), 0);

    EXPECT_TRUE(jersey.TryToBuy([](int) { return true; }));
    EXPECT_TRUE(jersey.CheckIfBought());
    EXPECT_EQ(clothes.GetSelectedIndex(), 2);
    // Buying both records ownership and moves the choice from 0 to 2, yet listeners must hear of
    // it once.
    EXPECT_EQ(Selections(), 1);
}

// Something can be bought after two or three wins, which pay 100 to 180 coins each.
TEST_F(CatalogueFlow, EveryCategoryHasAnItemWithinThreeWins) {
    Boot();
    for (const ItemDataList& list : Shipped().Items) {
        // Starts far above the 300 limit, so a list with nothing to pay for fails the upper check
        // below.
        int cheapest = 1 << 30;
        for (const auto& item : list.GetItemDatas()) {
            // A free first item is not for sale, so its price must not count as the cheapest.
            if (!(list.isFirstOneAlwaysBought && item.id == 0)) {
                cheapest = std::min(cheapest, item.price);
            }
        }
        EXPECT_GE(cheapest, 100) << list.name;
        EXPECT_LE(cheapest, 3 * 100) << list.name << ": three poor wins must pay for it";
    }
}

// One text and the part of the message expected for it. An empty error marks a text that must
// parse.
struct BadCatalogue {
    const char* what;
    std::string text;
    const char* error;
};

TEST(CatalogueFile, NamesTheFieldThatCannotBeUsed) {
    // The second list has two swatches, and LockedColours needs one entry per swatch: [false,
    // true] fits, [true] does not. The last case brings its own lists with one swatch and one
    // lock, so that the word "red" is its sole fault.
    const std::string colours = R"("Colours": [{"SelectedKey": "HC", "Swatches": ["#000000"]},
                                               {"SelectedKey": "CC", "Swatches": ["#FFFFFF", "#000000"]}])";
    auto items = [](const std::string& secondKey) {
        std::string out = "\"Items\": [";
        for (int i = 0; i < 6; ++i) {
            // Just the second entry's key comes from the caller. Passing "S0" repeats the key of
            // entry 0, and the error is then expected at Items[1], where the repeat appears.
            const std::string key = i == 1 ? secondKey : "S" + std::to_string(i);
            out += std::string(i ? "," : "") + R"({"Name": "N", "SelectedKey": ")" + key +
                   R"(", "OwnedKeyPrefix": "O)" + std::to_string(i) +
                   R"(", "FirstOneFree": false, "Entries": [{"Name": "A", "Icon": "circle", "Price": 10}]})";
        }
        return out + "]";
    };
    const BadCatalogue cases[] = {
        {"sound",
         "{" + items("S1") + "," + colours +
             R"(, "SpinPrice": 200, "BackgroundPalette": [{"Block": "#000000", "Top": "#111111", "Bottom": "#222222"}], "LockedColours": [false, true]})",
         ""},
        {"a shared key",
         "{" + items("S0") + "," + colours +
             R"(, "SpinPrice": 200, "BackgroundPalette": [{"Block": "#000000", "Top": "#111111", "Bottom": "#222222"}], "LockedColours": [false, true]})",
         "Items[1].SelectedKey"},
        {"locks per colour",
         "{" + items("S1") + "," + colours +
             R"(, "SpinPrice": 200, "BackgroundPalette": [{"Block": "#000000", "Top": "#111111", "Bottom": "#222222"}], "LockedColours": [true]})",
         "LockedColours"},
        {"an unknown field",
         "{" + items("S1") + "," + colours +
             R"(, "SpinPrice": 200, "BackgroundPalette": [{"Block": "#000000", "Top": "#111111", "Bottom": "#222222"}], "SpinPrise": 200, "LockedColours": [false, true]})",
         "SpinPrise"},
        {"not a colour", "{" + items("S1") + R"(, "Colours": [{"SelectedKey": "HC", "Swatches": ["red"]},
            {"SelectedKey": "CC", "Swatches": ["#FFFFFF"]}], "SpinPrice": 200, "BackgroundPalette": [{"Block": "#000000", "Top": "#111111", "Bottom": "#222222"}], "LockedColours": [false]})",
         "Swatches"},
    };
    for (const BadCatalogue& c : cases) {
        std::string error;
        const auto parsed = Catalogue::Parse(c.text, "Catalogue.json", &error);
        if (std::string(c.error).empty()) {
            EXPECT_TRUE(parsed.has_value()) << c.what << ": " << error;
        } else {
            EXPECT_FALSE(parsed.has_value()) << c.what;
            // A search for the field name leaves the rest of the message free to change.
            EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        }
    }
}

} // namespace
