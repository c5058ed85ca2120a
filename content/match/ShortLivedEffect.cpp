#include "content/match/ShortLivedEffect.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"

namespace Dunewave::Content {

void ShortLivedEffect::OnEnable() {
    switchedOnAt = GetRuntime().GetTime().GameTime();
}

void ShortLivedEffect::Update() {
    if (GetRuntime().GetTime().GameTime() - switchedOnAt >= lifetime) {
        Owner().SetActive(false);
    }
}

} // namespace Dunewave::Content
