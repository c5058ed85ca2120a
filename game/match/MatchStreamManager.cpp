/*
 * Hands the match's referee its link to the shared registry at set-up.
 */
#include "game/match/MatchStreamManager.hpp"

#include "game/match/MatchClassesReferences.hpp"

namespace Vond::Dunewave {

void MatchStreamManager::Initialize() {
    matchClassesReferences.Reset(MatchClassesReferences::Instance());
}

} // namespace Vond::Dunewave
