#include "game/devtools/PlayerSkill.hpp"

#include <algorithm>
#include <cmath>

namespace Vond::DevTools {

PlayerSkill PlayerSkill::At(float skill) {
    const float s = std::isnan(skill) ? 0.0f : std::clamp(skill, 0.0f, 1.0f);
    const float u = 1.0f - s;
    PlayerSkill p;
    // About a tenth of a second for a trained eye, most of a second for a first-timer.
    p.ReactionSeconds = 0.08f + 0.72f * u;
    p.MisreadMetres = 1.6f * u;
    p.SecondLookSeconds = 0.15f + 0.65f * u;
    p.EaseOffMetres = 0.5f + 1.0f * u;
    p.AimErrorMetres = 1.2f * u;
    p.DragSeconds = 0.2f + 0.4f * u;
    // Weighing spots is what a practised player does without thinking; a novice takes the first.
    p.DunkLooks = 1 + static_cast<int>(std::lround(24.0f * s * s));
    p.ServeLooks = 1 + static_cast<int>(std::lround(12.0f * s * s));
    return p;
}

} // namespace Vond::DevTools
