#pragma once
// How the match's four athletes are dressed by default: the player's pair,
// shared by the match and the main menu so both show the same two, and the
// enemy pair, shared by the match and the preview scene.

#include "content/models/AthleteLook.hpp"

namespace Vond::Content {

AthleteLook PlayerLook();
AthleteLook PartnerLook();
// `which` is 1 or 2, the enemy's number.
AthleteLook EnemyLook(int which);

} // namespace Vond::Content
