/*
 * Keeps the serve arc in step with match events. One event fixes the start point above the
 * player's athlete; each drawing event then recomputes the curve and places the markers, dots and
 * line on it, the first one also making it visible; the start of the serve hides it again.
 * TrajectoryDrawing is the shared state: SetVisibility sets it before starting a dot wave, and the
 * pulse routine polls it to know when to end. The dots are built in Initialize, so later updates
 * just move them.
 */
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
    // Falling back to 1 keeps CurvePoints finite: an infinite count would give a step of zero and
    // a negative one would step backwards, and neither loop would end.
    return std::isfinite(VertexCount) && VertexCount >= 1.0f ? VertexCount : 1.0f;
}

void BallTrajectory::Initialize() {
    Match::detail::Listen(listeners, EventTypes::PlayerGoingToUseServiceReached,
                          Listener::Of<&BallTrajectory::TrajectoryOpen>(this));
    Match::detail::Listen(listeners, EventTypes::PlayerGoingToUseServiceReached,
                          Listener::Of<&BallTrajectory::UseMiddle>(this));
    Match::detail::Listen(listeners, EventTypes::PlayerServicesStart,
                          Listener::Of<&BallTrajectory::TrajectoryClose>(this));
    Match::detail::Listen(listeners, EventTypes::TrajectoryDrawing,
                          Listener::Of<&BallTrajectory::TrajectoryUpdate>(this));

    // Both buffers the arc and its line swap between get their room now, not mid-aim.
    curveScratch.reserve(kCurveRoom);
    if (Engine::LineRenderer* line = TrajectoryLine.Get()) {
        // The first swap hands the line the roomy buffer and brings its own here to be grown; the
        // second puts each back, so the line keeps its points.
        line->SwapPositions(curveScratch);
        curveScratch.reserve(kCurveRoom);
        line->SwapPositions(curveScratch);
        curveScratch.reserve(kCurveRoom);
    }
    if (!std::isfinite(VertexCount) || VertexCount < 1.0f) {
        Engine::Log::Warning("BallTrajectory: vertexCount " + std::to_string(VertexCount) +
                             " is below 1; using 1");
    }
    Dots.clear();
    if (Engine::Object* first = Dot.Get()) {
        Dots.emplace_back(first);
        // The first dot is one of the count: 12 steps make 11 copies. A fraction rounds up, so
        // 12.5 makes 12 copies and 13 dots.
        const float copiesWanted = Steps() - 1.0f;
        for (int copies = 0; static_cast<float>(copies) < copiesWanted && DotTemplate; ++copies) {
            Engine::Object& copy = GetRuntime().Instantiate(DotTemplate, first->Parent());
            copy.SetName(first->Name() + " (" + std::to_string(copies + 1) + ")");
            Dots.emplace_back(&copy);
        }
        // Screen-sized dots taper along the arc, so its far end reads as far.
        const float nearest = DotOf(Dots.front()) ? DotOf(Dots.front())->ScreenDiameter : 0.0f;
        for (std::size_t i = 1; i < Dots.size(); ++i) {
            if (BallTrajectoryDots* d = DotOf(Dots[i])) {
                // The loop starts at 1, so the divisor is at least 1 here. With 12 dots the second
                // gets about 0.977 of the first's size and the last 0.75.
                const float along = static_cast<float>(i) / static_cast<float>(Dots.size() - 1);
                d->ScreenDiameter = nearest * (1.0f - (1.0f - kFarDotShare) * along);
            }
        }
    }
    if (Engine::Object* marker = Point3.Get()) {
        // Read before hiding: this is the size MarkerTo and PulseMarker bring the marker back to,
        // and reading it afterwards would store zero.
        Point3Scale = marker->LocalScale();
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
    const float height = Service ? kServiceStartHeight : kLowStartHeight;
    StartPosition = player->Owner().Position() + glm::vec3(0.0f, height, 0.0f);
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
        // Two blends along the legs and one between them give the curve point. Halfway, heights of
        // 2.75, 6 and 0 give 4.375 and 3, then 3.6875, so the arc passes well below its middle
        // point.
        const glm::vec3 a = start + (middle - start) * h;
        const glm::vec3 b = middle + (end - middle) * h;
        points.push_back(a + (b - a) * h);
    }
}

void BallTrajectory::TrajectoryUpdate(const Vond::Managers::Events::Vector3Args* args) {
    if (!args) {
        return;
    }
    if (!TrajectoryDrawing) {
        // Just the first update of an aim gets here; calling it on each one would start a new dot
        // wave every time.
        SetVisibility(true);
    }
    if (Engine::Object* p = Point1.Get()) {
        p->SetPosition(StartPosition);
    }
    EndPosition = Match::MatchStreamManager::GetPlayerServicePosition(glm::vec3(args->X, args->Y, args->Z));
    if (Engine::Object* p = Point3.Get()) {
        p->SetPosition(EndPosition);
    }
    // The marker objects are editor data that may be missing; the control points stand either way.
    const glm::vec3 start = Point1 ? Point1->Position() : StartPosition;
    const glm::vec3 end = Point3 ? Point3->Position() : EndPosition;
    MiddlePosition = {(start.x + end.x) / 2.0f, Service ? kServiceMiddleHeight : kLowMiddleHeight,
                      (start.z + end.z) / 2.0f};
    if (Engine::Object* p = Point2.Get()) {
        p->SetPosition(MiddlePosition);
    }
    std::vector<glm::vec3>& points = curveScratch;
    CurvePoints(start, MiddlePosition, end, Steps(), points);
    // Never more dots than points (a float step can fall one short); spare dots wait at the end.
    for (std::size_t i = 0; i < Dots.size(); ++i) {
        if (Engine::Object* d = Dots[i].Get()) {
            d->SetPosition(points[std::min(i, points.size() - 1)]);
        }
    }
    if (Engine::LineRenderer* line = TrajectoryLine.Get()) {
        // Goes last: after the swap, points holds the line's previous positions, which the next
        // CurvePoints call clears.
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
    // Set before the routine starts, since the pulse wave ends at once if it finds this false.
    TrajectoryDrawing = value;
    GetRuntime().Get<Engine::Routines>().Start(*this, DotRoutine(value));
}

void BallTrajectory::MarkerTo(glm::vec3 scale) {
    if (Engine::Object* marker = Point3.Get()) {
        // An older grow, shrink or beat would otherwise fight the new tween over the scale.
        GetRuntime().Get<Engine::Tweens>().Kill(*marker);
        Engine::Tweens::Scale(*marker, scale, kMarkerTime).SetUpdate(Engine::TweenUpdate::Unscaled);
    }
}

// Walks the dots at a fixed interval and moves the end marker after the last one: 12 dots take
// about 12 * 0.015 = 0.18 s before it starts to grow or shrink.
Engine::Routine BallTrajectory::DotRoutine(bool value) {
    for (std::size_t i = 0; i < Dots.size(); ++i) {
        if (value) {
            if (BallTrajectoryDots* d = DotOf(Dots[i])) {
                d->Punch();
            }
            co_await Engine::WaitRealSeconds(kDotInterval);
        } else {
            // A tween first moves in the update after it is made, so closing a
            // dot in the same step as the one after its pop would hide the pop
            // when the aim is let go at once: wait first, then close.
            co_await Engine::WaitRealSeconds(kDotInterval);
            if (BallTrajectoryDots* d = DotOf(Dots[i])) {
                d->Close();
            }
        }
    }
    if (value) {
        MarkerTo(Point3Scale);
        // A reopening within a pulse step would otherwise leave two waves running.
        pulseRoutine.Stop();
        pulseRoutine = GetRuntime().Get<Engine::Routines>().Start(*this, TrajectoryPuch(0));
    } else {
        MarkerTo(glm::vec3(0.0f));
    }
}

void BallTrajectory::PulseMarker() {
    if (Engine::Object* marker = Point3.Get()) {
        GetRuntime().Get<Engine::Tweens>().Kill(*marker);
        // A beat takes 0.3 s and ends at the stored scale rather than the current one, so an
        // interrupted beat can't make the marker drift in size.
        Engine::Tweens::Sequence(GetRuntime())
            .Append(Engine::Tweens::Scale(*marker, Point3Scale * kMarkerPulse, kMarkerPulseTime))
            .Append(Engine::Tweens::Scale(*marker, Point3Scale, kMarkerPulseTime))
            .SetUpdate(Engine::TweenUpdate::Unscaled)
            .LinkTo(*marker);
    }
}

// Runs until the arc is hidden or there are no dots, checking before each step; the empty check
// also guards the modulo.
Engine::Routine BallTrajectory::TrajectoryPuch(int starter) {
    for (int index = starter;; ++index) {
        if (!TrajectoryDrawing || Dots.empty()) {
            co_return;
        }
        // With 12 dots, index 13 is dot 1 and a round takes about 12 * 0.05 = 0.6 s, enough for
        // the marker's 0.5 s growth before its first beat.
        const std::size_t at = static_cast<std::size_t>(index) % Dots.size();
        if (BallTrajectoryDots* d = DotOf(Dots[at])) {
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
