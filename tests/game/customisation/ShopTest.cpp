// The shop lists what can be bought, never a free first item.

#include "game/customisation/catalogue/Catalogue.hpp"
#include "game/customisation/shop/ShopItem.hpp"
#include "game/customisation/shop/ShopTab.hpp"
#include "tests/game/frame/HubFixture.hpp"

namespace {

using namespace Vond::Customisation;

// Fills a shop strip from the hair, hat and clothes lists and checks that a free first item gets
// no entry. The tab builds its entries through the shopItem recipe, so that must be set before
// CreateItems runs.
TEST_F(HubFixture, TheShopListsEveryItemButAFreeFirstOne) {
    Boot();
    Catalogue& catalogue = Catalogue::Shared();
    Engine::Object& page = runtime.Scenes().GetSceneByName("ManagerScene")->CreateObject("Shop");
    auto& shop = page.AddComponent<ShopTab>();
    shop.shopItem = {"ShopItem", [](Engine::Object& o) { o.AddComponent<ShopItem>(); }};
    for (int category : {Catalogue::kHair, Catalogue::kHats, Catalogue::kClothes}) {
        const ItemDataList& list = catalogue.Items[static_cast<std::size_t>(category)];
        SCOPED_TRACE(list.name);
        Engine::Object& strip = page.CreateChild(list.name);
        const std::vector<ShopItem*> entries = shop.CreateItems({Engine::Ref<Engine::Object>(&strip), &list});
        // A list of five with a free first item gives four entries; without one it gives five.
        EXPECT_EQ(entries.size(), list.shopItems.size() - (list.isFirstOneAlwaysBought ? 1 : 0));
        for (const ShopItem* entry : entries) {
            // Stops the test here, since the next line reads through this pointer.
            ASSERT_NE(entry->itemData(), nullptr);
            EXPECT_FALSE(list.isFirstOneAlwaysBought && entry->itemData()->id == 0);
        }
        EXPECT_EQ(strip.ChildCount(), entries.size());
    }
}

} // namespace
