#include "AthleteFixture.hpp"

#include "engine/core/VMath.hpp"

#include <cmath>
#include <glm/geometric.hpp>

using Vond::Dunewave::MoveControllerStatus;

// A finger dragged from where it came down: up the screen runs forward (+z,
// toward the net), right runs to +x, and the athlete turns to run that way.
struct RunCase {
    const char* name;
    glm::vec2 drag;      // pixels from the touch-down point
    glm::vec3 direction; // court frame
};
class AthleteRun : public AthleteFixture, public ::testing::WithParamInterface<RunCase> {};

TEST_P(AthleteRun, ADragRunsTheAthleteThatWayAtFullSpeed) {
    const RunCase& c = GetParam();
    SetUpAthlete();
    Control(true);
    Down({300, 400});
    Move(glm::vec2(300, 400) + c.drag);
    Frames(60);
    const glm::vec3 moved = Position() - kStart;
    EXPECT_GT(glm::length(moved), 2.0f);
    EXPECT_NEAR(moved.y, 0.0f, 1e-4f);
    const glm::vec3 heading = glm::normalize(moved);
    EXPECT_NEAR(glm::dot(heading, c.direction), 1.0f, 1e-3f) << "moved " << moved.x << "," << moved.z;
    EXPECT_NEAR(glm::length(body->Velocity()), kMoveSpeed, 0.02f * kMoveSpeed);
    EXPECT_NEAR(glm::dot(Forward(), c.direction), 1.0f, 1e-3f) << "faces the run";
    Up(glm::vec2(300, 400) + c.drag);
}

INSTANTIATE_TEST_SUITE_P(
    Court, AthleteRun,
    ::testing::Values(RunCase{"Forward", {0, 300}, {0, 0, 1}}, RunCase{"Right", {300, 0}, {1, 0, 0}},
                      RunCase{"BackLeft", {-300, -300}, glm::normalize(glm::vec3(-1, 0, -1))}),
    [](const auto& info) { return std::string(info.param.name); });

// At damping 5 and 0.02 s steps the velocity closes 10 % of the gap each step;
// on a diagonal both axes stay within 1/sqrt(2) of full speed, so the speed is full speed.
TEST_F(AthleteFixture, VelocityClosesATenthOfTheGapPerStepUpToFullSpeed) {
    SetUpAthlete();
    Control(true);
    stick->readKeys = false;
    stick->Input = {0.0f, 1.0f};
    Step();
    EXPECT_NEAR(body->Velocity().z, 0.1f * kMoveSpeed, 1e-4f);
    Step();
    EXPECT_NEAR(body->Velocity().z, 0.19f * kMoveSpeed, 1e-4f);

    const float d = std::sqrt(0.5f);
    stick->Input = {d, d};
    for (int i = 0; i < 200; ++i) {
        Step();
    }
    EXPECT_NEAR(glm::length(body->Velocity()), kMoveSpeed, 1e-3f);
    EXPECT_NEAR(body->Velocity().x, d * kMoveSpeed, 1e-3f);
}

// Control off (serve walk-up, dunk aim, a reaction): the body turns kinematic,
// the stick is ignored and the athlete stays where the match puts it. Back on,
// it runs again from standing.
TEST_F(AthleteFixture, WithControlOffTheStickMovesNothing) {
    SetUpAthlete();
    Control(true);
    Down({300, 400});
    Move({300, 700});
    Frames(30);
    Control(false);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_EQ(stick->CanvasGroup->alpha, 0.0f) << "the stick vanishes";
    const glm::vec3 stopped = Position();
    const glm::quat facing = athlete->Owner().Rotation();
    Move({600, 400}); // the stick still reads the finger...
    Frames(60);
    EXPECT_NEAR(glm::length(stick->Input), 1.0f, 1e-5f);
    EXPECT_GT(stick->Input.x, 0.8f);
    EXPECT_EQ(Position(), stopped); // ...but the athlete ignores it
    EXPECT_EQ(athlete->Owner().Rotation(), facing);

    const glm::vec3 serveSpot(2.0f, 0.0f, -7.0f); // where the mover would walk it
    athlete->Owner().SetPosition(serveSpot);
    Frames(10);
    EXPECT_EQ(Position(), serveSpot);

    Control(true);
    EXPECT_FALSE(body->IsKinematic());
    Step();
    EXPECT_NEAR(body->Velocity().x, 0.1f * kMoveSpeed * stick->Input.x, 1e-4f) << "from standing";
    Frames(30);
    EXPECT_GT(Position().x, serveSpot.x + 0.5f);
    Up({600, 400});
}

TEST_F(AthleteFixture, NothingMovesBeforeInitialize) {
    SetUpAthlete(/*initialize=*/false);
    body->SetKinematic(false);
    athlete->MoveControllerStatus = MoveControllerStatus::Active;
    stick->readKeys = false;
    stick->Input = {1.0f, 0.0f};
    Frames(30);
    EXPECT_EQ(Position(), kStart);
    EXPECT_EQ(body->Velocity(), glm::vec3(0.0f));
}

// A frame long enough that rotation speed × frame time reaches 1 snaps the
// heading; no input (inside the dead zone) leaves the heading alone.
TEST_F(AthleteFixture, TurningSnapsOnALongFrameAndStopsWithoutInput) {
    SetUpAthlete();
    Control(true);
    stick->readKeys = false;
    stick->DeadZone = 0.5f;
    athlete->Owner().SetRotation(Engine::Math::Euler(0, -90, 0)); // facing -x
    Down({300, 400});
    Move({340, 400}); // 0.31 of the radius: inside the dead zone
    EXPECT_EQ(stick->Input, glm::vec2(0.0f));
    const glm::quat before = athlete->Owner().Rotation();
    Frames(10);
    EXPECT_EQ(athlete->Owner().Rotation(), before);

    stick->DeadZone = 0.0f;
    Move({300.0001f, 400}); // a direction too short to normalise
    Frames(10);
    EXPECT_EQ(athlete->Owner().Rotation(), before);

    Move({600, 400});
    runtime.Step(0.25); // 5/s × 0.25 s ≥ 1
    EXPECT_NEAR(glm::dot(Forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-5f);
    Up({600, 400});
}

// Gaining control fires "MoveBlend"; the run blend follows the actual speed,
// up while running and back toward 0 after the release.
TEST_F(AthleteFixture, TheRunBlendFollowsTheSpeed) {
    SetUpAthlete();
    Control(true);
    Frame();
    EXPECT_EQ(animator->CurrentStateName(), "Move");
    stick->readKeys = false;
    stick->Input = {0.0f, 1.0f};
    Frames(90);
    EXPECT_GT(animator->GetFloat("Speed"), 0.95f);
    stick->Input = {0.0f, 0.0f};
    Frames(90);
    EXPECT_LT(animator->GetFloat("Speed"), 0.05f);
}

TEST_F(AthleteFixture, AStandingAnimationTakesNoMoveBlend) {
    SetUpAthlete();
    animator->SetSpeed(0.0f);
    Control(true);
    Frame();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}
