/*
 * Runs the player's serve from drag to launch. A bus event opens the input and the hint, each held
 * frame raises the raw aim for drawing, and release closes the input and the arrow before raising
 * a shifted aim. The error is added only on release, so the drawn arc shows the intended landing
 * point, not the one the serve gets.
 */
#include "game/match/aim/ServeIndicatorController.hpp"

#include "engine/core/Runtime.hpp"
#include "game/customisation/upgrades/UpgradeManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/match/detail/MatchBus.hpp"

#include <algorithm>

namespace Vond::Dunewave {

using Vond::Managers::Events::Listener;
using Vond::Managers::Events::Vector3Args;

void ServeIndicatorController::Initialize() {
    detail::Listen(listeners, EventTypes::PlayerGoingToUseServiceReached,
                   Listener::Of<&ServeIndicatorController::PlayerGoingToUseServiceReached>(this));
}

void ServeIndicatorController::ServicesEnabled() {
    ShowHint(true);
    OpenInput();
}

// A missing hub or upgrade manager falls back to DefaultAccuracy, which passes through the same
// clamp.
float ServeIndicatorController::Accuracy() const {
    const auto* hub = detail::Hub();
    const Customisation::UpgradeManager* upgrades = hub ? hub->GetUpgradeManager() : nullptr;
    // Past 100 the shift would change sign and grow again.
    return std::clamp(upgrades ? upgrades->AccuracyValue() : DefaultAccuracy, 0.0f, 100.0f);
}

glm::vec3 ServeIndicatorController::LinkAccuracyUpgrade(glm::vec3 targetShotPosition) {
    const float a = Accuracy();
    const bool negative = GetRuntime().GetRandom().Range(0, 2) == 1;
    // Accuracy 60 gives e = 0.4, so an aim of (1, 0, 5) becomes (1.4, 0, 5.4) or (0.6, 0, 4.6);
    // 100 gives no shift. Near a bound the clamp shortens it: x = 3.3 plus 0.4 stops at 3.5.
    float e = 1.0f - a / 100.0f;
    if (negative) {
        e = -e;
    }
    return {Clamp(targetShotPosition.x + e, XMin, XMax), targetShotPosition.y,
            Clamp(targetShotPosition.z + e, ZMin, ZMax)};
}

void ServeIndicatorController::Held(glm::vec3 aim) {
    Vector3Args args(aim);
    detail::Raise(EventTypes::TrajectoryDrawing, &args);
}

void ServeIndicatorController::Released(glm::vec3 aim) {
    StopInput();
    CloseArrow();
    Vector3Args args(LinkAccuracyUpgrade(aim));
    detail::Raise(EventTypes::PlayerServicesStart, &args);
    ShowHint(false);
}

} // namespace Vond::Dunewave
