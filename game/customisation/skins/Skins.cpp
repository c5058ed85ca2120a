/*
 * Dresses the athletes and picks the level's environment by switching scene objects on and off.
 * UpdateSkin turns the saved choices into model indices, and ShowOnly puts one model per slot on
 * show. The clothes index also goes into WornClothes through clothNumber, where PartnerClothes and
 * RandomizeSkin read it to match the player. Random outfits draw from OutfitDraws, whose seed
 * depends on the saved level.
 */
#include "game/customisation/skins/EnemyClothes.hpp"
#include "game/customisation/skins/EnvironmentController.hpp"
#include "game/customisation/skins/PartnerClothes.hpp"
#include "game/customisation/skins/RandomizeSkin.hpp"
#include "game/customisation/skins/SkinModels.hpp"
#include "game/customisation/skins/SkinPieces.hpp"
#include "game/customisation/skins/UpdateSkin.hpp"
#include "game/customisation/skins/WornClothes.hpp"

#include "game/customisation/skins/OutfitDraws.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "game/customisation/catalogue/ColorDataList.hpp"
#include "game/customisation/catalogue/ItemDataList.hpp"
#include "game/frame/prefs/SavedKeys.hpp"
#include "game/frame/prefs/SavedSettings.hpp"

namespace Vond::Customisation {

namespace {

// Switches a model together with the pieces its SkinPieces lists, so a shirt never leaves its
// sleeves behind. Empty references are skipped.
void SetShown(const Engine::Ref<Engine::Object>& model, bool shown) {
    Engine::Object* o = model.Get();
    if (!o) {
        return;
    }
    o->SetActive(shown);
    if (const SkinPieces* pieces = o->GetComponent<SkinPieces>()) {
        for (const auto& piece : pieces->Pieces) {
            if (Engine::Object* p = piece.Get()) {
                p->SetActive(shown);
            }
        }
    }
}

} // namespace

void ShowOnly(const SkinModels& models, int index) {
    for (const auto& model : models) {
        // Hiding comes first for the whole list: a piece listed by two models would otherwise be
        // switched off again after the chosen one showed it.
        SetShown(model, false);
    }
    if (index >= 0 && index < static_cast<int>(models.size())) {
        SetShown(models[static_cast<std::size_t>(index)], true);
    }
}

int ShownIndex(const SkinModels& models) {
    for (std::size_t i = 0; i < models.size(); ++i) {
        if (models[i] && models[i]->ActiveSelf()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// XOR with a fixed number keeps different levels on different seeds, and the same level gives the
// same seed again. The level is read once, at construction.
OutfitDraws::OutfitDraws(Engine::Runtime&)
    : random(0x5a17u ^ static_cast<std::uint32_t>(Vond::Managers::SavedSettings::Store().GetInt(
                           Vond::Managers::SavedKeys::kLevel, 0))) {}

// Range leaves out its upper bound, so the size itself is never drawn. An empty slot returns −1
// without using up a draw, and ShowOnly then shows nothing.
int RandomIndex(Engine::Runtime& runtime, const SkinModels& models) {
    return models.empty() ? -1
                          : runtime.Get<OutfitDraws>().Random().Range(0, static_cast<int>(models.size()));
}

// Returns a reference into the current runtime's WornClothes, so UpdateClothes can write through
// it and the others can read it without an UpdateSkin at hand.
int& UpdateSkin::clothNumber() {
    return Engine::Runtime::Current().Get<WornClothes>().Number;
}

void UpdateSkin::Start() {
    // The partner is looked up before dressing, because UpdateClothes passes the outfit on through
    // partnerClothes.
    if (Engine::Object* partner = GetRuntime().FindObject("PlayerPartner")) {
        partnerClothes.Reset(partner->GetComponentInChildren<PartnerClothes>(true));
    }
    UpdateCharacter();
}

int UpdateSkin::ItemIndex(std::size_t category) const {
    return category < datas.size() && datas[category] ? datas[category]->GetSelectedIndex() : -1;
}

// A missing colour list counts as colour 0, the first model of the item's block, while a missing
// item list gives −1 for nothing chosen.
int UpdateSkin::ColourIndex(std::size_t category) const {
    return category < colors.size() && colors[category] ? colors[category]->GetSelectedIndex() : 0;
}

void UpdateSkin::UpdateCharacter() {
    UpdateHair();
    UpdateHairClips();
    UpdateHats();
    UpdateClothes();
    UpdateArmpads();
    UpdateLegpads();
}

void UpdateSkin::UpdateHair() {
    // Item 2 in colour 3 is model 23. With no item, −1 × 10 plus a colour of 0 to 9 stays negative
    // and falls back to model 0.
    const int i = ItemIndex(0) * 10 + ColourIndex(0);
    ShowOnly(hairs, i < 0 ? 0 : i);
}

// An index of −1 goes straight to ShowOnly, so these slots can be bare, unlike hair and clothes.
void UpdateSkin::UpdateSingle(const SkinModels& models, std::size_t category) {
    ShowOnly(models, ItemIndex(category));
}

void UpdateSkin::UpdateHairClips() {
    UpdateSingle(hairclips, 1);
}

void UpdateSkin::UpdateHats() {
    UpdateSingle(hats, 2);
}

void UpdateSkin::UpdateClothes() {
    // Clothes are item category 3 but colour list 1, as only hair and clothes have colours.
    int i = ItemIndex(3) * 10 + ColourIndex(1);
    if (i < 0) {
        i = 0; // taking the clothes off leaves the first outfit on, not a bare athlete
    }
    ShowOnly(clothes, i);
    // Must be stored before the partner is dressed, since SameClothesWithPlayer reads this number.
    clothNumber() = i;
    if (PartnerClothes* partner = partnerClothes.Get()) {
        partner->SameClothesWithPlayer();
    }
}

void UpdateSkin::UpdateArmpads() {
    UpdateSingle(armpads, 4);
}

void UpdateSkin::UpdateLegpads() {
    UpdateSingle(legpads, 5);
}

// Matches by index alone, so the partner's models must be in the same order as the player's.
void PartnerClothes::SameClothesWithPlayer() {
    ShowOnly(clothes, UpdateSkin::clothNumber() < 0 ? 0 : UpdateSkin::clothNumber());
}

void EnemyClothes::RandomizeClothes() {
    ShowOnly(clothes, RandomIndex(GetRuntime(), clothes));
}

} // namespace Vond::Customisation

namespace Vond::Dunewave {

using Vond::Customisation::ShowOnly;
using Vond::Customisation::UpdateSkin;

void RandomizeSkin::Start() {
    if (Engine::Object* player = GetRuntime().FindObject("PlayerCharacter")) {
        updateSkin.Reset(player->GetComponentInChildren<UpdateSkin>(true));
    }
    Engine::Log::Info(std::string("RandomizeSkin: player skin ") + (updateSkin ? "found" : "not found"));
    RandomizeCharacter();
}

// The slots share one random sequence, so changing the order of these calls changes the outfit a
// level gives. Clothes are left to GetClothes or SameClothesWithPlayer.
void RandomizeSkin::RandomizeCharacter() {
    GetHair();
    GetLegAccessory();
    GetArmAccessory();
}

void RandomizeSkin::GetHair() {
    ShowOnly(hairs, Vond::Customisation::RandomIndex(GetRuntime(), hairs));
}
void RandomizeSkin::GetLegAccessory() {
    ShowOnly(legAccessory, Vond::Customisation::RandomIndex(GetRuntime(), legAccessory));
}
void RandomizeSkin::GetArmAccessory() {
    ShowOnly(armAccessory, Vond::Customisation::RandomIndex(GetRuntime(), armAccessory));
}
void RandomizeSkin::GetClothes() {
    ShowOnly(clothes, Vond::Customisation::RandomIndex(GetRuntime(), clothes));
}

void RandomizeSkin::SameClothesWithPlayer() {
    Engine::Log::Info("cloth number: " + std::to_string(UpdateSkin::clothNumber()));
    ShowOnly(clothes, UpdateSkin::clothNumber() < 0 ? 0 : UpdateSkin::clothNumber());
}

} // namespace Vond::Dunewave

namespace Vond::Customisation {

void EnvironmentController::ChangeEnvironment() {
    const int n = static_cast<int>(environmentParents.size());
    if (n == 0) {
        return;
    }
    const int level = Vond::Managers::SavedSettings::Store().GetInt(Vond::Managers::SavedKeys::kLevel, 0);
    counter = level + 1;
    auto show = [&](int index, bool shown) {
        if (Engine::Object* o = environmentParents[static_cast<std::size_t>(index)].Get()) {
            o->SetActive(shown);
        }
    };
    // With 3 environments, level 5 hides number 2 and shows number 0. Hiding first matters with a
    // single environment, where both calls hit the same object. Other entries keep the state they
    // had.
    show(level % n, false);
    show((level + 1) % n, true);
}

} // namespace Vond::Customisation
