#include "game/frame/utility/RotateAnimation.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/timer/Timers.hpp"

#include <algorithm>
#include <cmath>

namespace Vond::Utility {

void RotateAnimation::OnEnable() {
    // Ends when the behaviour is disabled; the next OnEnable starts a fresh one.
    updater =
        GetRuntime()
            .Get<Engine::Timers>()
            .EveryFrame([this] { Owner().SetLocalEulerAngles(AnglesAt(GetRuntime().GetTime().GameTime())); })
            .EndWith(*this);
}

glm::vec3 RotateAnimation::AnglesAt(float gameTime) const {
    float p = (gameTime + Offset) * Speed;
    p -= std::floor(p);
    float e = std::clamp(Ease(std::clamp(p, 0.0f, 1.0f)), 0.0f, 1.0f);
    return From + (To - From) * e;
}

} // namespace Vond::Utility
