#pragma once
// The tournament tier's lookups: the pictures of each tier (its badge, the
// ladder's background and the cup) and the tier in force, the saved
// "TournamentLig" capped at the last tier. The match reads its enemy difficulty
// record by the same saved tier, capped the same way, from the match's own data
// (MatchDataClassesReferences), which holds one record per tier.

#include "engine/core/Behaviour.hpp"
#include "game/league/tournament/TournamentData.hpp"

#include <string>
#include <vector>

namespace Vond::LeagueSystem {

class TournamentInfo : public Engine::Behaviour {
public:
    // Per tier, easiest first; the arrays are as long as TournamentLigSprites.
    std::vector<TierPicture> TournamentLigSprites;
    std::vector<TierPicture> TournamentCupSprites;
    std::vector<TierPicture> TournamentLigBackgroundSprites;
    std::vector<std::string> TierNames;

    // Fills the four arrays from the tournament's content.
    void SetTiers(const TournamentData& data);

    // The saved "TournamentLig", capped at the last tier (and at 0 below).
    int GetTournamentLig() const;
    TierPicture GetLigSprite() const;
    TierPicture GetCupSprite() const;
    TierPicture GetLigBackground() const;
    std::string GetTierName() const;
};

} // namespace Vond::LeagueSystem
