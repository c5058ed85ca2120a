#pragma once
// The pooled effect a ball contact plays: a small burst of sand-coloured
// specks that fall back within half a second, after which the object switches
// itself off and returns to its pool.

#include "engine/core/Scene.hpp"

namespace Vond::Content {

Engine::ObjectTemplate BallContactFxTemplate();

} // namespace Vond::Content
