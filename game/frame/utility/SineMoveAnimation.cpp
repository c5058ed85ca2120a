/*
 * Sets an object's local position every frame from game time alone, so no motion state is stored
 * between frames.
 */
#include "game/frame/utility/SineMoveAnimation.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/timer/Timers.hpp"

#include <algorithm>
#include <cmath>

namespace Vond::Utility {

void SineMoveAnimation::Start() {
    updater =
        GetRuntime()
            .Get<Engine::Timers>()
            .EveryFrame([this] { Owner().SetLocalPosition(PositionAt(GetRuntime().GetTime().GameTime())); })
            .EndWith(*this);
}

glm::vec3 SineMoveAnimation::PositionAt(float gameTime) const {
    float q = gameTime * Speed;
    q -= 2.0f * std::floor(q / 2.0f);
    // A triangle wave: q = 0.5 gives 0.5, q = 1 gives 1 and q = 1.5 gives 0.5 again.
    float v = 1.0f - std::abs(q - 1.0f);
    float c = std::clamp(Ease(v), 0.0f, 1.0f);
    return StartPos + (EndPos - StartPos) * c;
}

} // namespace Vond::Utility
