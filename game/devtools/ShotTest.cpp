/*
 * Turns one solved ball arc into a flight, a log line and a row of markers. GetLaunchData reads
 * the positions of the ball and the target and stores the solution in targetLaunchData; Shot and
 * DrawTrajectory work from that stored copy, so it has to run before them and again after either
 * object moves. FixedUpdate measures the flight once Shot has set its flag.
 */
#include "game/devtools/ShotTest.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "game/match/ball/ShotCalculator.hpp"

#include <algorithm>
#include <cstdio>

namespace Vond::DevTools {

using Vond::Managers::ShotCalculator;

namespace {
float Gravity(Engine::Runtime& runtime) {
    return runtime.Get<Engine::PhysicsSystem>().Gravity().y;
}
} // namespace

void ShotTest::GetLaunchData(float targetHeight) {
    Engine::Rigidbody* body = ball.Get();
    Engine::Object* target = ballTargetPosition.Get();
    if (!body || !target) {
        Engine::Log::Error("ShotTest needs a ball and a target");
        return;
    }
    const float g = Gravity(GetRuntime());
    targetLaunchData = ShotCalculator::Solve(body->Owner().Position(), target->Position(), maxHeight, g);
    // An arc can pass one height twice, going up and coming down; the larger of the two times is
    // the way down.
    const auto times = ShotCalculator::HeightTimes(targetHeight, targetLaunchData, g);
    resultPosition = ShotCalculator::PositionAt(std::max(times[0], times[1]), targetLaunchData, g);
    char line[128];
    std::snprintf(line, sizeof line, "(%.3f, %.3f, %.3f)", static_cast<double>(resultPosition.x),
                  static_cast<double>(resultPosition.y), static_cast<double>(resultPosition.z));
    Engine::Log::Info(line);
}

void ShotTest::Shot() {
    Engine::Rigidbody* body = ball.Get();
    if (!body) {
        Engine::Log::Error("ShotTest needs a ball");
        return;
    }
    // Time and peak start afresh on each launch, with the peak at the ball's present height rather
    // than zero.
    shot = true;
    shotTime = 0.0f;
    ballMaxHeight = body->Owner().Position().y;
    body->SetKinematic(false);
    body->SetUseGravity(true);
    body->SetVelocity(targetLaunchData.InitialVelocity);
}

void ShotTest::DrawTrajectory(int resolution) {
    if (!ballTemplate || resolution <= 0) {
        return;
    }
    const float g = Gravity(GetRuntime());
    const glm::vec3 gravity(0.0f, g, 0.0f);
    for (int k = 0; k < resolution; ++k) {
        // Dividing by `resolution` leaves the end point unmarked: 4 markers on a 1 s arc stand at
        // 0, 0.25, 0.5 and 0.75 s.
        const float t =
            static_cast<float>(k) * targetLaunchData.TimeToTarget / static_cast<float>(resolution);
        const glm::vec3 at =
            targetLaunchData.StartPosition + targetLaunchData.InitialVelocity * t + 0.5f * gravity * t * t;
        GetRuntime().Instantiate(ballTemplate, nullptr).SetPosition(at);
    }
}

void ShotTest::FixedUpdate() {
    if (!shot) {
        return;
    }
    shotTime += GetRuntime().GetTime().DeltaTime();
    if (Engine::Rigidbody* body = ball.Get()) {
        ballMaxHeight = std::max(ballMaxHeight, body->Owner().Position().y);
    }
}

} // namespace Vond::DevTools
