/*
 * Blends the camera rig between two placements in answer to two bus events. Initialize binds each
 * event to a setter, which looks up its timing and hands its placement to MoveTo, and MoveTo
 * replaces the running pair of tweens. A setter whose placement is empty does nothing, so a move
 * already under way goes on.
 */
#include "game/match/camera/MatchCameraController.hpp"

#include "engine/tween/Tweens.hpp"
#include "game/match/MatchClassesReferences.hpp"
#include "game/match/MatchDataClassesReferences.hpp"
#include "game/match/camera/MatchCameraData.hpp"
#include "game/match/detail/MatchBus.hpp"

namespace Vond::Dunewave {

using Vond::Managers::Events::Listener;

void MatchCameraController::Initialize() {
    detail::Listen(listeners, EventTypes::PlayerGoingToUseService,
                   Listener::Of<&MatchCameraController::SetServicesCamera>(this));
    detail::Listen(listeners, EventTypes::PlayerShotService,
                   Listener::Of<&MatchCameraController::SetMatchCamera>(this));
}

// Looked up anew for each move. A missing registry, data holder or record gives null, and the
// setters then fall back to a default MatchCameraData, which means 1 s with InOutSine.
const MatchCameraData* MatchCameraController::Timing() const {
    const MatchClassesReferences* registry = MatchClassesReferences::Instance();
    const MatchDataClassesReferences* data = registry ? registry->MatchDataClassesReferences.Get() : nullptr;
    return data ? data->MatchCameraData.get() : nullptr;
}

void MatchCameraController::SetServicesCamera() {
    static const MatchCameraData kDefaults;
    const MatchCameraData& timing = Timing() ? *Timing() : kDefaults;
    if (const Engine::Object* placement = ServeCameraInfo.Get()) {
        MoveTo(*placement, timing.SetServicesCameraTime, timing.SetServicesCameraEase, false);
    }
}

void MatchCameraController::SetMatchCamera() {
    static const MatchCameraData kDefaults;
    const MatchCameraData& timing = Timing() ? *Timing() : kDefaults;
    if (const Engine::Object* placement = MatchCameraInfo.Get()) {
        MoveTo(*placement, timing.SetMatchCameraTime, timing.SetMatchCameraEase, true);
    }
}

void MatchCameraController::MoveTo(const Engine::Object& placement, float seconds, Engine::Ease ease,
                                   bool fixedStep) {
    // The old pair is stopped before a new one starts, so two moves never pull the rig at once;
    // this happens even when the rig is missing.
    positionTween.Kill();
    rotationTween.Kill();
    Engine::Object* rig = CameraParent.Get();
    if (!rig) {
        return;
    }
    const Engine::TweenUpdate update =
        fixedStep ? Engine::TweenUpdate::FixedStep : Engine::TweenUpdate::Frame;
    positionTween =
        Engine::Tweens::MoveLocal(*rig, placement.LocalPosition(), seconds).SetEase(ease).SetUpdate(update);
    rotationTween =
        Engine::Tweens::RotateLocal(*rig, placement.LocalRotation(), seconds).SetEase(ease).SetUpdate(update);
}

} // namespace Vond::Dunewave
