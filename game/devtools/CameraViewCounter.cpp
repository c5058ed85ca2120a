#include "game/devtools/CameraViewCounter.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "game/match/MatchClassesReferences.hpp"
#include "game/match/ball/BallController.hpp"
#include "game/match/rally/MatchStreamManager.hpp"
#include "game/match/teams/Character.hpp"

#include <cmath>
#include <optional>

namespace Vond::DevTools {

CameraViewCounter::CameraViewCounter(Engine::Runtime& runtime, Net net) : runtime(runtime), net(net) {}

namespace {

bool IsAthlete(const std::optional<Engine::RaycastHit>& hit) {
    return hit && hit->collider->Owner().GetComponentInParent<Vond::Dunewave::Character>();
}

} // namespace

BallSight CameraViewCounter::Look(glm::vec3 point) const {
    const Engine::Camera* camera = Engine::Camera::Main(runtime);
    if (!camera) {
        return BallSight::OutsideView;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(point);
    const glm::vec2 size = camera->PixelSize();
    if (screen.z <= camera->nearClip || screen.x < 0.0f || screen.x > size.x || screen.y < 0.0f ||
        screen.y > size.y) {
        return BallSight::OutsideView;
    }
    const glm::vec3 from = camera->Owner().Position();
    const glm::vec3 toPoint = point - from;
    const float distance = glm::length(toPoint);
    // Cast from the point back to the camera: a ray that starts inside a
    // collider does not hit it, so the ball's own and an athlete's that holds
    // the ball drop out, and whatever it hits stands in between.
    const Engine::PhysicsSystem& physics = runtime.Get<Engine::PhysicsSystem>();
    if (IsAthlete(physics.Raycast(point, -toPoint, distance))) {
        return BallSight::BehindAthlete;
    }
    if ((from.z < 0.0f) != (point.z < 0.0f)) {
        const glm::vec3 crossing = from + toPoint * (-from.z / toPoint.z);
        if (std::abs(crossing.x) <= net.HalfWidth && crossing.y >= net.Bottom && crossing.y <= net.Top) {
            return BallSight::BehindNet;
        }
    }
    // From the camera, an athlete is met on the way only when the ball is inside it.
    return IsAthlete(physics.Raycast(from, toPoint, distance)) ? BallSight::AtAthlete : BallSight::Seen;
}

void CameraViewCounter::AfterFrame() {
    const Vond::Dunewave::MatchClassesReferences* registry =
        Vond::Dunewave::MatchClassesReferences::Instance();
    if (!registry) {
        return;
    }
    const Vond::Dunewave::BallController* ball = registry->BallController.Get();
    const Vond::Dunewave::MatchStreamManager* stream = registry->MatchStreamManager.Get();
    if (!ball || !ball->ShotToBall || !stream || stream->MatchOver()) {
        return;
    }
    ++counts.Frames;
    switch (Look(ball->Owner().Position())) {
    case BallSight::Seen:
        break;
    case BallSight::OutsideView:
        ++counts.OutsideView;
        break;
    case BallSight::BehindAthlete:
        ++counts.BehindAthlete;
        break;
    case BallSight::BehindNet:
        ++counts.BehindNet;
        break;
    case BallSight::AtAthlete:
        ++counts.AtAthlete;
        break;
    }
}

} // namespace Vond::DevTools
