// Dressing the player's pair from the saved choices, on stand-in models.

#include "game/customisation/catalogue/Catalogue.hpp"
#include "game/customisation/skins/PartnerClothes.hpp"
#include "game/customisation/skins/SkinModels.hpp"
#include "game/customisation/skins/UpdateSkin.hpp"
#include "game/frame/prefs/SavedSettings.hpp"
#include "tests/game/frame/HubFixture.hpp"

namespace {

using namespace Vond::Customisation;
using Vond::Managers::SavedSettings::Store;

struct Dressing : HubFixture {
    Engine::Scene* scene = nullptr;
    UpdateSkin* skin = nullptr;
    PartnerClothes* partner = nullptr;

    SkinModels Models(Engine::Object& parent, const std::string& name, int count) {
        SkinModels out;
        for (int i = 0; i < count; ++i) {
            out.emplace_back(&parent.CreateChild(name + std::to_string(i)));
        }
        return out;
    }
    void Build() {
        Boot();
        scene = runtime.Scenes().GetSceneByName("ManagerScene");
        Engine::Object& player = scene->CreateObject("PlayerCharacter");
        Engine::Object& mate = scene->CreateObject("PlayerPartner");
        const Catalogue& catalogue = Catalogue::Shared();
        skin = &player.AddComponent<UpdateSkin>();
        skin->hairs = Models(player, "Hair", 50);
        skin->hairclips = Models(player, "Clip", 4);
        skin->hats = Models(player, "Hat", 3);
        skin->clothes = Models(player, "Clothes", 40);
        skin->armpads = Models(player, "Arm", 3);
        skin->legpads = Models(player, "Leg", 3);
        for (const auto& list : catalogue.Items) {
            skin->datas.push_back(&list);
        }
        for (const auto& list : catalogue.Colours) {
            skin->colors.push_back(&list);
        }
        partner = &mate.CreateChild("Model").AddComponent<PartnerClothes>();
        partner->clothes = Models(mate, "Clothes", 40);
        Frames(1); // Start: finds the partner and dresses both
    }
};

TEST_F(Dressing, AFreshSaveWearsTheFirstHairAndClothesAndNothingElse) {
    Build();
    EXPECT_EQ(skin->partnerClothes.Get(), partner);
    EXPECT_EQ(ShownIndex(skin->hairs), 0);
    EXPECT_EQ(ShownIndex(skin->clothes), 0);
    EXPECT_EQ(ShownIndex(partner->clothes), 0);
    for (const SkinModels* slot : {&skin->hairclips, &skin->hats, &skin->armpads, &skin->legpads}) {
        EXPECT_EQ(ShownIndex(*slot), -1);
    }
}

struct ClothesCase {
    int item, colour;
    int model; // on the player and the partner
};

TEST_F(Dressing, ClothesShowItemTimesTenPlusColourOnBoth) {
    Build();
    // Taking the clothes off (−1) with colour 0 is −10, which shows the first model.
    const ClothesCase cases[] = {{2, 3, 23}, {0, 9, 9}, {3, 0, 30}, {-1, 0, 0}};
    for (const ClothesCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + "/" + std::to_string(c.colour));
        Store().SetInt("SelectedClothes", c.item);
        Store().SetInt("SelectedClothesColor", c.colour);
        skin->UpdateCharacter();
        EXPECT_EQ(ShownIndex(skin->clothes), c.model);
        EXPECT_EQ(UpdateSkin::clothNumber, c.model);
        EXPECT_EQ(ShownIndex(partner->clothes), c.model);
    }
}

TEST_F(Dressing, SingleSlotsShowTheChosenItemOrNone) {
    Build();
    Store().SetInt("SelectedHat", 2);
    Store().SetInt("SelectedLegPads", 0);
    Store().SetInt("SelectedHair", 4);
    Store().SetInt("SelectedHairColor", 7);
    skin->UpdateCharacter();
    EXPECT_EQ(ShownIndex(skin->hats), 2);
    EXPECT_EQ(ShownIndex(skin->legpads), 0);
    EXPECT_EQ(ShownIndex(skin->hairs), 47);
    Store().SetInt("SelectedHat", -1);
    skin->UpdateCharacter();
    EXPECT_EQ(ShownIndex(skin->hats), -1);
}

} // namespace
