#include "game/match/aim/BallTrajectory.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/graphics/LineRenderer.hpp"
#include "engine/routine/Routines.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/frame/events/EventArgs.hpp"
#include "game/match/MatchClassesReferences.hpp"
#include "game/match/aim/BallTrajectoryDots.hpp"
#include "game/match/detail/MatchBus.hpp"
#include "game/match/joystick/CharacterJoystickMoveController.hpp"
#include "game/match/rally/MatchStreamManager.hpp"
#include "game/match/teams/PlayerCharacterManager.hpp"

#include <cmath>

namespace Vond::Dunewave {

using Vond::Managers::Events::Listener;
namespace Match = Vond::Dunewave;

namespace {
constexpr std::size_t kCurveRoom = 64; // room for an arc's points (vertexCount + 1); a longer one grows once

BallTrajectoryDots* DotOf(const Engine::Ref<Engine::Object>& object) {
    return object ? object->GetComponent<BallTrajectoryDots>() : nullptr;
}

} // namespace

float BallTrajectory::Steps() const {
    return std::isfinite(vertexCount) && vertexCount >= 1.0f ? vertexCount : 1.0f;
}

void BallTrajectory::Initialize() {
    Match::detail::Listen(EventTypes::PlayerGoingToUseServiceReached,
                          Listener::Of<&BallTrajectory::TrajectoryOpen>(this));
    Match::detail::Listen(EventTypes::PlayerGoingToUseServiceReached,
                          Listener::Of<&BallTrajectory::UseMiddle>(this));
    Match::detail::Listen(EventTypes::PlayerServicesStart,
                          Listener::Of<&BallTrajectory::TrajectoryClose>(this));
    Match::detail::Listen(EventTypes::TrajectoryDrawing,
                          Listener::Of<&BallTrajectory::TrajectoryUpdate>(this));

    // Both buffers the arc and its line swap between get their room now, not mid-aim.
    curveScratch.reserve(kCurveRoom);
    if (Engine::LineRenderer* line = TrajectoryLine.Get()) {
        line->SwapPositions(curveScratch);
        curveScratch.reserve(kCurveRoom);
        line->SwapPositions(curveScratch);
        curveScratch.reserve(kCurveRoom);
    }
    if (!std::isfinite(vertexCount) || vertexCount < 1.0f) {
        Engine::Log::Warning("BallTrajectory: vertexCount " + std::to_string(vertexCount) +
                             " is below 1; using 1");
    }
    dots.clear();
    if (Engine::Object* first = dot.Get()) {
        dots.emplace_back(first);
        const float copiesWanted = Steps() - 1.0f;
        for (int copies = 0; static_cast<float>(copies) < copiesWanted && dotTemplate; ++copies) {
            Engine::Object& copy = GetRuntime().Instantiate(dotTemplate, first->Parent());
            copy.SetName(first->Name() + " (" + std::to_string(copies + 1) + ")");
            dots.emplace_back(&copy);
        }
        // Screen-sized dots taper along the arc, so its far end reads as far.
        const float nearest = DotOf(dots.front()) ? DotOf(dots.front())->screenDiameter : 0.0f;
        for (std::size_t i = 1; i < dots.size(); ++i) {
            if (BallTrajectoryDots* d = DotOf(dots[i])) {
                const float along = static_cast<float>(i) / static_cast<float>(dots.size() - 1);
                d->screenDiameter = nearest * (1.0f - (1.0f - kFarDotShare) * along);
            }
        }
    }
    if (Engine::Object* marker = point3.Get()) {
        point3Scale = marker->LocalScale();
        marker->SetLocalScale(glm::vec3(0.0f));
    }
}

void BallTrajectory::TrajectoryOpen(const Vond::Managers::Events::EventArgs* /*args*/) {
    const Match::MatchClassesReferences* registry = Match::MatchClassesReferences::Instance();
    const Match::PlayerCharacterManager* players =
        registry ? registry->PlayerCharacterManager.Get() : nullptr;
    const auto* player = players ? players->PlayerCharacter.Get() : nullptr;
    if (!player) {
        return;
    }
    const float height = service ? kServiceStartHeight : kLowStartHeight;
    startPosition = player->Owner().Position() + glm::vec3(0.0f, height, 0.0f);
}

std::vector<glm::vec3> BallTrajectory::CurvePoints(glm::vec3 start, glm::vec3 middle, glm::vec3 end,
                                                   float vertexCount) {
    std::vector<glm::vec3> points;
    CurvePoints(start, middle, end, vertexCount, points);
    return points;
}

void BallTrajectory::CurvePoints(glm::vec3 start, glm::vec3 middle, glm::vec3 end, float vertexCount,
                                 std::vector<glm::vec3>& points) {
    points.clear();
    const float step = 1.0f / vertexCount;
    for (float s = 0.0f; s <= 1.0f; s += step) {
        const float h = std::fmin(std::fmax(s, 0.0f), 1.0f);
        const glm::vec3 a = start + (middle - start) * h;
        const glm::vec3 b = middle + (end - middle) * h;
        points.push_back(a + (b - a) * h);
    }
}

void BallTrajectory::TrajectoryUpdate(const Vond::Managers::Events::Vector3Args* args) {
    if (!args) {
        return;
    }
    if (!trajectoryDrawing) {
        SetVisibility(true);
    }
    if (Engine::Object* p = point1.Get()) {
        p->SetPosition(startPosition);
    }
    endPosition = Match::MatchStreamManager::GetPlayerServicePosition(glm::vec3(args->X, args->Y, args->Z));
    if (Engine::Object* p = point3.Get()) {
        p->SetPosition(endPosition);
    }
    // The marker objects are editor data that may be missing; the control points stand either way.
    const glm::vec3 start = point1 ? point1->Position() : startPosition;
    const glm::vec3 end = point3 ? point3->Position() : endPosition;
    middlePosition = {(start.x + end.x) / 2.0f, service ? kServiceMiddleHeight : kLowMiddleHeight,
                      (start.z + end.z) / 2.0f};
    if (Engine::Object* p = point2.Get()) {
        p->SetPosition(middlePosition);
    }
    std::vector<glm::vec3>& points = curveScratch;
    CurvePoints(start, middlePosition, end, Steps(), points);
    // Never more dots than points (a float step can fall one short); spare dots wait at the end.
    for (std::size_t i = 0; i < dots.size(); ++i) {
        if (Engine::Object* d = dots[i].Get()) {
            d->SetPosition(points[std::min(i, points.size() - 1)]);
        }
    }
    if (Engine::LineRenderer* line = TrajectoryLine.Get()) {
        line->SwapPositions(points);
    }
}

void BallTrajectory::TrajectoryClose(const Vond::Managers::Events::EventArgs* /*args*/) {
    SetVisibility(false);
}

void BallTrajectory::SetVisibility(bool value) {
    if (Engine::LineRenderer* line = TrajectoryLine.Get()) {
        line->SetEnabled(value);
    }
    trajectoryDrawing = value;
    GetRuntime().Get<Engine::Routines>().Start(*this, DotRoutine(value));
}

void BallTrajectory::MarkerTo(glm::vec3 scale) {
    if (Engine::Object* marker = point3.Get()) {
        GetRuntime().Get<Engine::Tweens>().Kill(*marker);
        Engine::Tweens::Scale(*marker, scale, kMarkerTime).SetUpdate(Engine::TweenUpdate::Unscaled);
    }
}

Engine::Routine BallTrajectory::DotRoutine(bool value) {
    for (std::size_t i = 0; i < dots.size(); ++i) {
        if (value) {
            if (BallTrajectoryDots* d = DotOf(dots[i])) {
                d->Punch();
            }
            co_await Engine::WaitRealSeconds(kDotInterval);
        } else {
            // A tween first moves in the update after it is made, so closing a
            // dot in the same step as the one after its pop would hide the pop
            // when the aim is let go at once: wait first, then close.
            co_await Engine::WaitRealSeconds(kDotInterval);
            if (BallTrajectoryDots* d = DotOf(dots[i])) {
                d->Close();
            }
        }
    }
    if (value) {
        MarkerTo(point3Scale);
        // A reopening within a pulse step would otherwise leave two waves running.
        pulseRoutine.Stop();
        pulseRoutine = GetRuntime().Get<Engine::Routines>().Start(*this, TrajectoryPuch(0));
    } else {
        MarkerTo(glm::vec3(0.0f));
    }
}

void BallTrajectory::PulseMarker() {
    if (Engine::Object* marker = point3.Get()) {
        GetRuntime().Get<Engine::Tweens>().Kill(*marker);
        Engine::Tweens::Sequence(GetRuntime())
            .Append(Engine::Tweens::Scale(*marker, point3Scale * kMarkerPulse, kMarkerPulseTime))
            .Append(Engine::Tweens::Scale(*marker, point3Scale, kMarkerPulseTime))
            .SetUpdate(Engine::TweenUpdate::Unscaled)
            .LinkTo(*marker);
    }
}

Engine::Routine BallTrajectory::TrajectoryPuch(int starter) {
    for (int index = starter;; ++index) {
        if (!trajectoryDrawing || dots.empty()) {
            co_return;
        }
        const std::size_t at = static_cast<std::size_t>(index) % dots.size();
        if (BallTrajectoryDots* d = DotOf(dots[at])) {
            d->Punch();
        }
        // Each time the wave starts again the end ring beats once; the first
        // round leaves it to finish growing in.
        if (at == 0 && index > starter) {
            PulseMarker();
        }
        co_await Engine::WaitRealSeconds(kPulseInterval);
    }
}

} // namespace Vond::Dunewave
