#pragma once
// How the player's pair is dressed by default, shared by the match and the
// main menu so both show the same two athletes.

#include "content/preview/AthleteLook.hpp"

namespace Dunewave::Content {

AthleteLook PlayerLook();
AthleteLook PartnerLook();

} // namespace Dunewave::Content
