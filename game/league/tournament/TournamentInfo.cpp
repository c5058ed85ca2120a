/*
 * Maps the saved tier number to that tier's pictures and name. SetTiers splits the content into
 * parallel lists, and each getter looks up its own list with the index from GetTournamentLig, read
 * anew from the store on each call, so a raised tier shows at the next lookup.
 */
#include "game/league/tournament/TournamentInfo.hpp"

#include "game/frame/prefs/SavedKeys.hpp"
#include "game/frame/prefs/SavedSettings.hpp"

#include <algorithm>

namespace Vond::LeagueSystem {

namespace {

template <typename T> T At(const std::vector<T>& list, int index) {
    if (list.empty()) {
        // Before SetTiers has run, a lookup gives an empty name, or an empty sprite with a white
        // tint.
        return T{};
    }
    return list[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

} // namespace

void TournamentInfo::SetTiers(const TournamentData& data) {
    // Clearing first makes a second call replace the tiers instead of appending to them.
    TournamentLigSprites.clear();
    TournamentCupSprites.clear();
    TournamentLigBackgroundSprites.clear();
    TierNames.clear();
    for (const TournamentTier& tier : data.Tiers) {
        TournamentLigSprites.push_back(tier.Lig);
        TournamentCupSprites.push_back(tier.Cup);
        TournamentLigBackgroundSprites.push_back(tier.Background);
        TierNames.push_back(tier.Name);
    }
}

int TournamentInfo::GetTournamentLig() const {
    const int saved =
        Vond::Managers::SavedSettings::Store().GetInt(Vond::Managers::SavedKeys::kTournamentTier, 0);
    // The inner max keeps the upper bound at 0 for an empty list, as clamp needs ordered bounds.
    // With three tiers a saved 7 gives 2.
    return std::clamp(saved, 0, std::max(0, static_cast<int>(TournamentLigSprites.size()) - 1));
}

TierPicture TournamentInfo::GetLigSprite() const {
    return At(TournamentLigSprites, GetTournamentLig());
}

TierPicture TournamentInfo::GetCupSprite() const {
    return At(TournamentCupSprites, GetTournamentLig());
}

TierPicture TournamentInfo::GetLigBackground() const {
    return At(TournamentLigBackgroundSprites, GetTournamentLig());
}

std::string TournamentInfo::GetTierName() const {
    return At(TierNames, GetTournamentLig());
}

} // namespace Vond::LeagueSystem
