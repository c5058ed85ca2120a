// The serve arc: its curve, its dots popping in real time and its close.

#include "engine/graphics/LineRenderer.hpp"
#include "engine/routine/Routines.hpp"
#include "game/frame/events/EventArgs.hpp"
#include "game/match/aim/BallTrajectoryDots.hpp"
#include "game/match/joystick/CharacterJoystickMoveController.hpp"
#include "game/match/teams/PlayerCharacterManager.hpp"
#include "tests/game/match/camera/CameraFixture.hpp"

#include <algorithm>
#include <vector>

using Vond::EventTypes;
using Vond::Dunewave::BallTrajectory;
using Vond::Dunewave::BallTrajectoryDots;

namespace CameraTest {
namespace {

using Vond::Managers::Events::Vector3Args;

struct BallTrajectoryTest : CameraFixture {
    glm::vec3 PlayerPosition() {
        return W().registry->PlayerCharacterManager->PlayerCharacter->Owner().Position();
    }
    void Aim(glm::vec3 aim) {
        Vector3Args args(aim);
        Raise(EventTypes::TrajectoryDrawing, &args);
    }
    void Release(glm::vec3 aim) {
        Vector3Args args(aim);
        Raise(EventTypes::PlayerServicesStart, &args);
    }
    // Reads x alone to stand for the dot's size; 0 means the dot is not showing.
    float DotScale(std::size_t i) { return Trajectory().Dots[i]->LocalScale().x; }
    float MarkerScale() { return Trajectory().Point3->LocalScale().x; }
    std::size_t DotCount() { return Trajectory().Dots.size(); }
};

// The test's own quadratic curve, to compare with the one under test. It starts at a (h = 0) and
// ends at b (h = 1), and m only pulls it: with heights 2.75, 6 and 0, the halfway point is 0.25 *
// 2.75 + 0.5 * 6 = 3.69, well below m.
glm::vec3 Bezier(glm::vec3 a, glm::vec3 m, glm::vec3 b, float h) {
    return (1 - h) * (1 - h) * a + 2 * h * (1 - h) * m + h * h * b;
}

TEST_F(BallTrajectoryTest, DotsAndLineFollowTheArcFromAboveTheServerToTheAim) {
    Raise(EventTypes::PlayerGoingToUseServiceReached);
    const glm::vec3 start = PlayerPosition() + glm::vec3(0.0f, 2.75f, 0.0f);
    const glm::vec3 aim{1.2f, 0.0f, 5.0f};
    Aim(aim);
    // The control point sits halfway between start and aim on x and z, but its height is a fixed
    // 6, whatever the distance.
    const glm::vec3 middle{(start.x + aim.x) / 2, 6.0f, (start.z + aim.z) / 2};
    ExpectNear(Trajectory().MiddlePosition, middle);

    const auto& line = *Trajectory().TrajectoryLine.Get();
    ASSERT_EQ(line.PositionCount(), 13u);
    ASSERT_EQ(DotCount(), 12u);
    // Twelve steps make thirteen points, at h = 0/12 up to 12/12. The dots take the first twelve,
    // so the last dot stands one step before the aim.
    for (std::size_t i = 0; i < 13; ++i) {
        ExpectNear(line.GetPosition(i), Bezier(start, middle, aim, static_cast<float>(i) / 12.0f), 1e-4f);
    }
    for (std::size_t i = 0; i < 12; ++i) {
        ExpectNear(Trajectory().Dots[i]->Position(), line.GetPosition(i));
    }
    // The 13th point, just short of the aim, belongs to the line alone.
    EXPECT_GT(glm::length(line.GetPosition(12) - aim), 0.0f);
    EXPECT_LT(glm::length(line.GetPosition(12) - aim), 1e-3f);
    ExpectNear(Trajectory().Point3->Position(), aim);
}

TEST_F(BallTrajectoryTest, TheArcRebuildsFromEachAimAtTheSameHeight) {
    Raise(EventTypes::PlayerGoingToUseServiceReached);
    const auto& line = *Trajectory().TrajectoryLine.Get();
    auto peak = [&] {
        float top = 0.0f;
        // The top is taken from the sampled points, not the true curve. That is fair here because
        // both aims are sampled at the same values of h.
        for (glm::vec3 p : line.Positions()) {
            top = std::max(top, p.y);
        }
        return top;
    };
    Aim({0.0f, 0.0f, 1.0f});
    const float nearPeak = peak();
    Aim({-2.5f, 0.0f, 7.0f});
    ExpectNear(
        line.Positions().back(),
        Bezier(Trajectory().StartPosition, Trajectory().MiddlePosition, {-2.5f, 0.0f, 7.0f}, 12.0f / 12.0f),
        1e-3f);
    // Only the heights of the start, the control point and the aim shape the curve's height. Both
    // aims lie at y = 0, so a near aim and a far one peak alike.
    EXPECT_NEAR(peak(), nearPeak, 0.02f);
    EXPECT_NEAR(Trajectory().MiddlePosition.y, 6.0f, 1e-6f);
}

TEST_F(BallTrajectoryTest, DotsPopInOrderInRealTimeEvenWithTheGamePaused) {
    // With game time stopped before the aim opens, a pop that waited on scaled time would never
    // come.
    W().runtime.GetTime().SetTimeScale(0.0f);
    Raise(EventTypes::PlayerGoingToUseServiceReached);
    Aim({0.0f, 0.0f, 4.0f});
    // Holds the first frame in which each dot had a size; -1 means it has not popped yet.
    std::vector<int> poppedAt(DotCount(), -1);
    for (int frame = 0; frame < 30; ++frame) {
        W().Frames(1);
        for (std::size_t i = 0; i < DotCount(); ++i) {
            if (poppedAt[i] < 0 && DotScale(i) > 0.0f) {
                poppedAt[i] = frame;
            }
        }
    }
    for (std::size_t i = 0; i < DotCount(); ++i) {
        ASSERT_GE(poppedAt[i], 0) << "dot " << i;
        if (i > 0) {
            EXPECT_GT(poppedAt[i], poppedAt[i - 1]) << "dot " << i; // 15 ms apart: one a frame
        }
    }
    // Twelve dots in strict order put the last one at frame 11 or later, so this limit leaves
    // three frames of slack for the whole arc.
    EXPECT_LE(poppedAt.back(), 14);
    W().Frames(40); // the marker's 0.5 s
    EXPECT_NEAR(MarkerScale(), Trajectory().Point3Scale.x, 1e-4f);
    // The wave keeps running: some dot is swollen past its resting size.
    bool swollen = false;
    // The wave passes from dot to dot, so one frame could miss the swelling; ten frames are
    // watched and a single dot over 1.2 times its resting size is enough.
    for (int frame = 0; frame < 10; ++frame) {
        W().Frames(1);
        for (std::size_t i = 0; i < DotCount(); ++i) {
            swollen = swollen || DotScale(i) > BallTrajectoryDots::kRestingScale * 1.2f;
        }
    }
    EXPECT_TRUE(swollen);
    // The arc must run on real time by itself, not by starting the game's clock again.
    EXPECT_EQ(W().runtime.GetTime().TimeScale(), 0.0f);
}

TEST_F(BallTrajectoryTest, ReleasingTheAimClosesEveryDotTheMarkerAndTheWave) {
    Raise(EventTypes::PlayerGoingToUseServiceReached);
    Aim({0.5f, 0.0f, 3.0f});
    // A full second lets the dots and the marker finish opening, so the release is tested on a
    // complete arc.
    W().Frames(60);
    ASSERT_TRUE(Trajectory().TrajectoryDrawing);
    Release({0.5f, 0.0f, 3.0f});
    // The flag and the line go off within the raise itself, before any frame runs; the dots and
    // the marker get the next second to shrink.
    EXPECT_FALSE(Trajectory().TrajectoryDrawing);
    EXPECT_FALSE(Trajectory().TrajectoryLine->Enabled());
    W().Frames(60);
    for (std::size_t i = 0; i < DotCount(); ++i) {
        EXPECT_EQ(DotScale(i), 0.0f) << "dot " << i;
    }
    EXPECT_EQ(MarkerScale(), 0.0f);
    // The wave is a routine that would otherwise run on and swell the closed dots again, so none
    // may be left running on the trajectory.
    EXPECT_EQ(W().runtime.Get<Engine::Routines>().RunningCount(Trajectory()), 0u);
}

TEST_F(BallTrajectoryTest, ReleasingRightAfterTheFirstDragFramePopsThenShrinksEveryDot) {
    Raise(EventTypes::PlayerGoingToUseServiceReached);
    Aim({0.0f, 0.0f, 5.0f});
    // After a single frame most dots have not popped yet, so the release arrives while the opening
    // is still under way.
    W().Frames(1);
    Release({0.0f, 0.0f, 5.0f});
    std::vector<float> largest(DotCount(), 0.0f);
    for (int frame = 0; frame < 60; ++frame) {
        W().Frames(1);
        for (std::size_t i = 0; i < DotCount(); ++i) {
            // Keeps each dot's largest size after the release. A final size of 0 alone would also
            // pass for a dot that never showed, so the test needs both values.
            largest[i] = std::max(largest[i], DotScale(i));
        }
    }
    for (std::size_t i = 0; i < DotCount(); ++i) {
        EXPECT_GT(largest[i], 0.0f) << "dot " << i;
        EXPECT_EQ(DotScale(i), 0.0f) << "dot " << i;
    }
    EXPECT_EQ(MarkerScale(), 0.0f);
}

// The dots keep a phone-readable size on screen, tapering along the arc from
// 24 px at the server to 18 px at the aim (at 1920 px high), and the end ring
// beats once each time the wave comes round.
TEST_F(BallTrajectoryTest, DotsTaperAlongTheArcAndTheEndRingBeats) {
    const auto diameter = [&](std::size_t i) {
        // The diameter is stored as a share of the screen's height: 24 px of 1920 is 0.0125 and 18
        // px is 0.009375.
        return Trajectory().Dots[i]->GetComponent<BallTrajectoryDots>()->ScreenDiameter * 1920.0f;
    };
    ASSERT_EQ(DotCount(), 12u);
    EXPECT_NEAR(diameter(0), 24.0f, 1e-3f);
    EXPECT_NEAR(diameter(11), 18.0f, 1e-3f);
    for (std::size_t i = 1; i < DotCount(); ++i) {
        EXPECT_LT(diameter(i), diameter(i - 1)) << "dot " << i;
    }

    Raise(EventTypes::PlayerGoingToUseServiceReached);
    Aim({0.5f, 0.0f, 4.0f});
    const float resting = Trajectory().Point3Scale.x;
    float largest = 0.0f;
    for (int frame = 0; frame < 90; ++frame) { // 1.5 s: the ring grows in, then two waves
        W().Frames(1);
        largest = std::max(largest, MarkerScale());
    }
    // The ring must grow clearly past its resting size to count as a beat, yet stay within
    // kMarkerPulse times that size; the small margin allows for float rounding.
    EXPECT_GT(largest, resting * 1.1f);
    EXPECT_LE(largest, resting * BallTrajectory::kMarkerPulse + 1e-4f);
}

TEST_F(BallTrajectoryTest, FewerThanOneStepCountsAsOne) {
    // A curve of n steps has n + 1 points, since both ends count: 12 steps give 13 points, and 1
    // step gives just the two ends.
    EXPECT_EQ(BallTrajectory::CurvePoints({0, 0, 0}, {0, 1, 0}, {0, 0, 1}, 12.0f).size(), 13u);
    EXPECT_EQ(BallTrajectory::CurvePoints({0, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1.0f).size(), 2u);
    BallTrajectory& t = Trajectory();
    // Each point's h is its index divided by the steps, so zero steps would divide by zero. NaN
    // needs its own case because it compares false with every number, so a plain "less than one"
    // check would let it through.
    for (float bad : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
        t.VertexCount = bad;
        EXPECT_EQ(t.Steps(), 1.0f);
    }
}

} // namespace
} // namespace CameraTest
