// The ball-out-of-sight counter on the match scene, seen through its real
// camera in the match view: which points it calls hidden, and which frames it counts.

#include "game/devtools/CameraViewCounter.hpp"
#include "content/models/Court.hpp"
#include "game/match/joystick/CharacterJoystickMoveController.hpp"
#include "game/match/teams/PlayerCharacterManager.hpp"
#include "tests/game/match/MatchFixture.hpp"

namespace {

using Vond::Content::CourtSize;
using Vond::DevTools::BallSight;
using Vond::DevTools::CameraViewCounter;

struct CameraViewCounterTest : MatchTest::MatchFixture {
    void SetUp() override {
        MatchTest::MatchFixture::SetUp();
        W().Frames(1); // the camera brain places the camera in the match view
    }
    CameraViewCounter Counter() {
        return CameraViewCounter(
            W().runtime, {CourtSize::kPostX, CourtSize::kNetTop - CourtSize::kNetDepth, CourtSize::kNetTop});
    }
    glm::vec3 Player() { return W().registry->PlayerCharacterManager->PlayerCharacter->Owner().Position(); }
};

TEST_F(CameraViewCounterTest, EachPointIsCalledByWhatStandsBetweenItAndTheCamera) {
    const CameraViewCounter counter = Counter();
    const struct {
        const char* what;
        glm::vec3 point;
        BallSight sight;
    } cases[] = {
        {"above the enemy half", {0.0f, 4.0f, 3.0f}, BallSight::Seen},
        {"low in front of the player's athlete", Player() + glm::vec3(0.0f, 0.3f, 0.8f),
         BallSight::BehindAthlete},
        {"at the player's athlete's hands", Player() + glm::vec3(0.0f, 1.0f, 0.1f), BallSight::AtAthlete},
        {"just beyond the net, at the height of its mesh", {0.0f, 1.0f, 0.4f}, BallSight::BehindNet},
        {"just beyond the net, under its mesh", {0.0f, 0.2f, 0.2f}, BallSight::Seen},
        {"beyond a post", {CourtSize::kPostX + 1.0f, 1.0f, 0.4f}, BallSight::Seen},
        {"behind the camera", {0.0f, 2.0f, -30.0f}, BallSight::OutsideView},
        {"far off to the side", {14.0f, 1.0f, 3.0f}, BallSight::OutsideView},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(counter.Look(c.point), c.sight) << c.what;
    }
}

TEST_F(CameraViewCounterTest, OnlyFramesWithAShotInFlightAreCounted) {
    CameraViewCounter counter = Counter();
    W().Frames(3);
    counter.AfterFrame();
    EXPECT_EQ(counter.Counts().Frames, 0) << "the ball resting before the first serve";

    // A ball sent low along the net on the enemy side: behind the net all the way.
    W().Ball().Owner().SetPosition({-1.5f, 1.0f, 0.4f});
    W().Ball().ShotBall({{2.0f, 3.0f, 0.0f}, {-1.5f, 1.0f, 0.4f}, 0.3f, 0.4f});
    for (int i = 0; i < 6; ++i) {
        W().Frames(1);
        counter.AfterFrame();
    }
    EXPECT_EQ(counter.Counts().Frames, 6);
    EXPECT_EQ(counter.Counts().BehindNet, 6);
    EXPECT_DOUBLE_EQ(counter.Counts().UnseenShare(), 1.0);
    W().Frames(30); // the flight time is over
    counter.AfterFrame();
    EXPECT_EQ(counter.Counts().Frames, 6);
}

} // namespace
