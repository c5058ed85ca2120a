#pragma once
// Dresses the athletes built by MakeDressableAthleteTemplate: the player from the
// shop's saved choices, the partner in the player's clothes, opponents at random.

#include "content/models/AthleteLook.hpp"
#include "engine/core/Object.hpp"

namespace Vond::Content {

void DressAsPlayer(Engine::Object& root, const AthleteLook& base);
void DressAsPartner(Engine::Object& root, const AthleteLook& base);
void DressAtRandom(Engine::Object& root, const AthleteLook& base);

} // namespace Vond::Content
