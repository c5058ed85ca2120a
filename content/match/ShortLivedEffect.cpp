/*
 * Records the game time whenever the object is enabled and switches it off once Lifetime has
 * passed, so re-enabling restarts the count.
 */
#include "content/match/ShortLivedEffect.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"

namespace Vond::Content {

void ShortLivedEffect::OnEnable() {
    switchedOnAt = GetRuntime().GetTime().GameTime();
}

void ShortLivedEffect::Update() {
    if (GetRuntime().GetTime().GameTime() - switchedOnAt >= Lifetime) {
        Owner().SetActive(false);
    }
}

} // namespace Vond::Content
