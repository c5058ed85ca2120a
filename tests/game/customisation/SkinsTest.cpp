// Dressing the player's pair from the saved choices, on stand-in models.

#include "game/customisation/catalogue/Catalogue.hpp"
#include "game/customisation/skins/ColorController.hpp"
#include "game/customisation/skins/EnvironmentController.hpp"
#include "game/customisation/skins/PartnerClothes.hpp"
#include "game/customisation/skins/SkinModels.hpp"
#include "game/customisation/skins/UpdateSkin.hpp"
#include "game/frame/prefs/SavedSettings.hpp"
#include "tests/game/frame/HubFixture.hpp"

namespace {

using namespace Vond::Customisation;
using Vond::Managers::SavedSettings::Store;

// Checks which models are switched on for the saved choices, first for the player and partner,
// then for the scenery. Dressing builds both characters and runs one frame so that Start can link
// and dress them. After that a test writes item and colour numbers to the store, calls
// UpdateCharacter and reads the visible model with ShownIndex. The scenery tests at the end use
// their own fixture and call the controllers directly.
struct Dressing : HubFixture {
    Engine::Scene* scene = nullptr;
    UpdateSkin* skin = nullptr;
    PartnerClothes* partner = nullptr;

    // Creates the models in order under the parent, so a model's place in the returned list equals
    // the number in its name.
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
        // Fifty hairs and forty clothes leave room for item times ten plus colour: hair 4 in
        // colour 7 is model 47, and clothes 3 start at 30. The other slots have no colours and
        // need one model per item.
        skin->hairs = Models(player, "Hair", 50);
        skin->hairclips = Models(player, "Clip", 4);
        skin->hats = Models(player, "Hat", 3);
        skin->clothes = Models(player, "Clothes", 40);
        skin->armpads = Models(player, "Arm", 3);
        skin->legpads = Models(player, "Leg", 3);
        for (const auto& list : catalogue.Items) {
            // The skin is given addresses inside the shared catalogue, not copies, and in the
            // catalogue's own order.
            skin->datas.push_back(&list);
        }
        for (const auto& list : catalogue.Colours) {
            skin->colors.push_back(&list);
        }
        // The partner must be in the scene before the frame below runs, because nothing here hands
        // it to the skin; Start has to find it.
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
    // For a slot, -1 means that no model in it is shown.
    for (const SkinModels* slot : {&skin->hairclips, &skin->hats, &skin->armpads, &skin->legpads}) {
        EXPECT_EQ(ShownIndex(*slot), -1);
    }
}

// Item and colour as they are saved, with the model they lead to. Item -1 means the clothes were
// taken off.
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
        // The choices are read from the store during this call, so both numbers must be written
        // before it.
        skin->UpdateCharacter();
        EXPECT_EQ(ShownIndex(skin->clothes), c.model);
        // For the row with -1 this must give 0 and not the raw -10, so the number agrees with the
        // model on show.
        EXPECT_EQ(UpdateSkin::clothNumber(), c.model);
        EXPECT_EQ(ShownIndex(partner->clothes), c.model);
    }
}

TEST_F(Dressing, SingleSlotsShowTheChosenItemOrNone) {
    Build();
    Store().SetInt("SelectedHat", 2);
    // Item 0 is a real choice here and shows the first leg pads; it must not be taken for an empty
    // slot.
    Store().SetInt("SelectedLegPads", 0);
    Store().SetInt("SelectedHair", 4);
    Store().SetInt("SelectedHairColor", 7);
    skin->UpdateCharacter();
    EXPECT_EQ(ShownIndex(skin->hats), 2);
    EXPECT_EQ(ShownIndex(skin->legpads), 0);
    // Hair combines item and colour as clothes do: 4 x 10 + 7.
    EXPECT_EQ(ShownIndex(skin->hairs), 47);
    // A hat at -1 leaves the slot bare, whereas clothes at -1 fall back to model 0.
    Store().SetInt("SelectedHat", -1);
    skin->UpdateCharacter();
    EXPECT_EQ(ShownIndex(skin->hats), -1);
}

} // namespace

namespace {

// Saves a level, builds a root with three environments and lets a controller choose among them.
// The returned objects are in list order, so a test can ask by index which one is active.
struct Scenery : HubFixture {
    std::vector<Engine::Object*> Environments(int level) {
        Vond::Managers::SavedSettings::Store().SetInt("Level", level);
        Engine::Object& root =
            runtime.Scenes().GetSceneByName("ManagerScene")->CreateObject("Scenery" + std::to_string(level));
        std::vector<Engine::Object*> out;
        auto& controller = root.AddComponent<Vond::Customisation::EnvironmentController>();
        for (int i = 0; i < 3; ++i) {
            out.push_back(&root.CreateChild("Environment" + std::to_string(i)));
            controller.environmentParents.emplace_back(out.back());
        }
        // The list must be filled and the level saved before this call, which makes the choice
        // from both.
        controller.ChangeEnvironment();
        return out;
    }
};

// Each level shows the environment after the previous level's, round the list.
TEST_F(Scenery, EachLevelShowsTheNextEnvironment) {
    Boot();
    // Level 0 shows index 1, the one after its own.
    const std::vector<Engine::Object*> first = Environments(0);
    EXPECT_FALSE(first[0]->ActiveSelf());
    EXPECT_TRUE(first[1]->ActiveSelf());
    // Level 2 would be index 3, which is past the end of three, so it comes round to 0.
    const std::vector<Engine::Object*> third = Environments(2);
    EXPECT_TRUE(third[0]->ActiveSelf());
    EXPECT_FALSE(third[2]->ActiveSelf());
}

TEST_F(Scenery, APaletteOfTwoAlwaysSwaps) {
    Boot();
    Engine::Object& sky = runtime.Scenes().GetSceneByName("ManagerScene")->CreateObject("Sky");
    auto& cycle = sky.AddComponent<Vond::Customisation::ColorController>();
    for (int round = 0; round < 8; ++round) {
        // The palette is set afresh each round; otherwise a second swap would bring back the
        // starting order. Eight rounds make it unlikely that a shuffle which sometimes keeps the
        // order would pass.
        cycle.colors = {{glm::vec4(1.0f), glm::vec4(0.1f), glm::vec4(0.2f)},
                        {glm::vec4(0.5f), glm::vec4(0.3f), glm::vec4(0.4f)}};
        cycle.Shuffle();
        EXPECT_FLOAT_EQ(cycle.colors[0].TopColor.r, 0.3f) << round;
    }
}

} // namespace
