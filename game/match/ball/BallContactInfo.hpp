#pragma once
// What travels with every hit: the reaction that produced the contact, the
// athlete who touched the ball (both unset for serves) and the kind of the
// outgoing ball, which the next hitter sets.

#include "game/match/rally/MatchStreamPassType.hpp"

#include <memory>

namespace Vond::Dunewave {

class Character;
struct BallReactionInfo;

struct BallContactInfo {
    std::shared_ptr<Vond::Dunewave::BallReactionInfo> BallReactionInfo;
    Character* character = nullptr;
    Vond::Dunewave::MatchStreamPassType MatchStreamPassType = MatchStreamPassType::PlayerToPlayerPartner;
};

} // namespace Vond::Dunewave
