// The rig's two placements, the shakes and the saved camera mode.

#include "content/match/detail/MatchCameraRig.hpp"
#include "engine/core/VMath.hpp"
#include "game/frame/prefs/SavedSettings.hpp"
#include "game/match/camera/CameraModeSetting.hpp"
#include "game/match/camera/ChangeCamera.hpp"
#include "tests/game/match/camera/CameraFixture.hpp"
#include "tests/support/main/ExpectLog.hpp"

using Vond::EventTypes;
using Vond::Dunewave::ChangeCamera;
using Vond::Dunewave::ChangeCameraMode;

namespace CameraTest {
namespace {

using Vond::Content::kServeViewLookAt;
using Vond::Content::kServeViewPosition;

// Compares the rig with its two placements, the serve view and the match view. The local position
// and rotation are used because the move copies the placement's local pose to the rig.
struct MatchCameraTest : CameraFixture {
    Engine::Object& ServePlacement() { return *Controller().ServeCameraInfo.Get(); }
    Engine::Object& MatchPlacement() { return *Controller().MatchCameraInfo.Get(); }
    bool RigAt(const Engine::Object& placement) {
        return glm::length(Rig().LocalPosition() - placement.LocalPosition()) < 1e-3f &&
               SameRotation(Rig().LocalRotation(), placement.LocalRotation());
    }
};

TEST_F(MatchCameraTest, WalkUpMovesToTheServeViewAndTheStrikeBack) {
    ASSERT_TRUE(RigAt(MatchPlacement()));
    Raise(EventTypes::PlayerGoingToUseService);
    W().Frames(30);
    EXPECT_FALSE(RigAt(MatchPlacement()));
    EXPECT_FALSE(RigAt(ServePlacement())); // half way after 0.5 s of a 1 s move
    // 62 frames in all make 1.03 s, two frames more than the move of 1 s needs.
    W().Frames(32);
    EXPECT_TRUE(RigAt(ServePlacement()));
    // Mode 0 is then exactly the serve view: lower and closer behind the server.
    ExpectNear(MainCamera().Position(), kServeViewPosition);
    EXPECT_TRUE(SameRotation(MainCamera().Rotation(),
                             Engine::Math::LookRotation(kServeViewLookAt - kServeViewPosition)));

    Raise(EventTypes::PlayerShotService);
    // The way back advances in physics steps only: a frame too short for one leaves the rig.
    const glm::vec3 before = Rig().LocalPosition();
    // 4 ms are less than one physics step, so the frame runs without moving the rig. A way back
    // driven by frame time would already show here.
    W().runtime.Step(0.004);
    ExpectNear(Rig().LocalPosition(), before, 1e-6f);
    // 62 frames hold about 51 physics steps of 0.02 s, just over a second of movement.
    W().Frames(62);
    EXPECT_TRUE(RigAt(MatchPlacement()));
    ExpectNear(MainCamera().Position(), Vond::Content::kMatchViewPosition);
    EXPECT_TRUE(SameRotation(
        MainCamera().Rotation(),
        Engine::Math::LookRotation(Vond::Content::kMatchViewLookAt - Vond::Content::kMatchViewPosition)));
}

TEST_F(MatchCameraTest, AWalkUpDuringTheWayBackTurnsRoundFromWhereTheRigIs) {
    Raise(EventTypes::PlayerGoingToUseService);
    W().Frames(62);
    Raise(EventTypes::PlayerShotService);
    W().Frames(30);
    const glm::vec3 midway = Rig().LocalPosition();
    // Both checks make sure the rig really is between the two views; from either end the turn
    // would not be tested.
    ASSERT_FALSE(RigAt(ServePlacement()));
    ASSERT_FALSE(RigAt(MatchPlacement()));
    Raise(EventTypes::PlayerGoingToUseService);
    W().Frames(1);
    // No jump: one frame's move from the midway point, toward the serve view.
    EXPECT_LT(glm::length(Rig().LocalPosition() - midway), 0.05f);
    EXPECT_LT(glm::length(Rig().LocalPosition() - ServePlacement().LocalPosition()),
              glm::length(midway - ServePlacement().LocalPosition()));
    // With the frame above this makes 62 again: the new move takes its full second even though it
    // starts part of the way there.
    W().Frames(61);
    EXPECT_TRUE(RigAt(ServePlacement()));
    EXPECT_FALSE(Controller().IsMoving());
}

TEST_F(MatchCameraTest, AnEnemyServeLeavesTheRigInTheMatchView) {
    Raise(EventTypes::LevelStart); // the enemy side serves first
    bool struck = false;
    // Waits at most 6 s for the enemy's strike and checks the rig after every frame, so even a
    // brief swing toward the serve view fails.
    for (int i = 0; i < 60 * 6 && !struck; ++i) {
        W().Frames(1);
        struck = W().Count(EventTypes::EnemyServicesBallContact) > 0;
        EXPECT_TRUE(RigAt(MatchPlacement()));
    }
    EXPECT_TRUE(struck);
    EXPECT_EQ(W().Count(EventTypes::PlayerGoingToUseService), 0);
}

TEST_F(MatchCameraTest, ADunkShakesTheCameraAndItSettlesBackOnItsView) {
    // The resting position is taken before the event, because the shake shows in the camera's
    // position from the next frame on.
    const glm::vec3 rest = MainCamera().Position();
    Raise(EventTypes::PlayerDunk);
    W().Frames(1);
    EXPECT_GT(glm::length(Brain().LastShake()), 0.05f);
    float largest = 0.0f;
    for (int i = 0; i < 40; ++i) {
        W().Frames(1);
        largest = std::max(largest, glm::length(MainCamera().Position() - rest));
    }
    EXPECT_LT(largest, 0.5f); // a shake, not a jump
    EXPECT_EQ(W().runtime.Get<Engine::CameraImpulses>().ActiveCount(), 0u);
    // The tolerance is this tight because a shake is an offset on top of the view: once no impulse
    // is active, nothing of it may be left in the position.
    ExpectNear(MainCamera().Position(), rest, 1e-5f);
}

TEST_F(MatchCameraTest, ShakesRunInRealTimeAndOnlyOnTheirEvents) {
    Raise(EventTypes::CharacterBallContact); // no shake record
    W().Frames(1);
    EXPECT_EQ(glm::length(Brain().LastShake()), 0.0f);

    // With a time scale of 0 game time stands still, so a shake that ran on it would never fade.
    // The 30 frames below are 0.5 s of real time.
    W().runtime.GetTime().SetTimeScale(0.0f); // paused: a shake fired now still settles
    Raise(EventTypes::ScoreCheck);
    W().Frames(1);
    EXPECT_GT(glm::length(Brain().LastShake()), 0.01f);
    W().Frames(30);
    EXPECT_EQ(glm::length(Brain().LastShake()), 0.0f);
}

TEST_F(MatchCameraTest, TheSavedModePicksTheLiveCamera) {
    for (int mode = 0; mode < CameraModeSetting::kModeCount; ++mode) {
        SCOPED_TRACE(mode);
        CameraModeSetting::Write(mode);
        ChangeCameraMode::Instance()->ChangeCamera();
        W().Frames(1);
        // Checks the other cameras too: exactly the chosen one may be active, whichever mode was
        // on before.
        for (int i = 0; i < CameraModeSetting::kModeCount; ++i) {
            EXPECT_EQ(Mode(i).ActiveSelf(), i == mode);
        }
        // The brain reports the new camera as live after a single frame, while its blend may still
        // be running.
        EXPECT_EQ(Brain().Live(), Mode(mode).GetComponent<Engine::VirtualCamera>());
    }
}

TEST_F(MatchCameraTest, TheButtonCyclesTheSixModesAndSavesEach) {
    auto* button = W().runtime.FindFirst<ChangeCamera>(true);
    Engine::LogCapture log;
    // Starts from mode 0. The sixth press goes from 5 back to 0, and the seventh shows that the
    // cycle carries on.
    const int expected[] = {1, 2, 3, 4, 5, 0, 1};
    for (int want : expected) {
        button->ChangeCam();
        // The default of -1 is no mode, so a press that saved nothing cannot pass.
        EXPECT_EQ(Vond::Managers::SavedSettings::Store().GetInt("CameraMode", -1), want);
        EXPECT_EQ(ChangeCameraMode::Instance()->AppliedMode(), want);
        EXPECT_TRUE(Mode(want).ActiveSelf());
    }
    // Mode 0 comes up once in the seven presses, so its log line is expected once.
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "0"), 1);
}

TEST_F(MatchCameraTest, ADamagedSavedModeFallsBackToTheFirstWithOneWarning) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Warning, "is out of range");
    struct Case {
        int saved;
        int afterPress; // what the button makes of it
    };
    // 6 is the first number past the last mode. 5 is still valid and reaches 0 by the normal wrap,
    // while the damaged values become 0 and not 1: the button does not repair the mode and then
    // step on from it.
    for (Case c : {Case{9, 0}, Case{6, 0}, Case{-2, 0}, Case{5, 0}}) {
        SCOPED_TRACE(c.saved);
        // A new capture for each case, so that the warnings of earlier cases are not counted.
        Engine::LogCapture log;
        CameraModeSetting::Write(c.saved);
        ChangeCameraMode::Instance()->ChangeCamera();
        const bool damaged = c.saved < 0 || c.saved > 5;
        EXPECT_EQ(log.CountLevel(Engine::LogLevel::Warning), damaged ? 1 : 0);
        EXPECT_EQ(ChangeCameraMode::Instance()->AppliedMode(), damaged ? 0 : c.saved);
        EXPECT_TRUE(Mode(damaged ? 0 : c.saved).ActiveSelf());
        // Written back, so the next read is clean and silent.
        ChangeCameraMode::Instance()->ChangeCamera();
        EXPECT_EQ(log.CountLevel(Engine::LogLevel::Warning), damaged ? 1 : 0);

        // The calls above have already repaired the store, so the value has to be written again
        // for the button to meet it.
        CameraModeSetting::Write(c.saved); // damaged again, then pressed
        W().runtime.FindFirst<ChangeCamera>(true)->ChangeCam();
        EXPECT_EQ(CameraModeSetting::ReadRaw(), c.afterPress);
    }
}

TEST_F(MatchCameraTest, ASavedModeIsShownFromTheFirstFrameOfANewMatch) {
    // A fresh engine has a fresh store: save before the match's first frame.
    world.reset();
    world = std::make_unique<MatchTest::MatchWorld>(7u, false);
    // The mode has to be in the store before the classes are registered and the first frame runs,
    // since nothing here calls ChangeCamera afterwards.
    CameraModeSetting::Write(3);
    W().registry->RegisterAllClass();
    W().Frames(1);
    EXPECT_TRUE(Mode(3).ActiveSelf());
    EXPECT_FALSE(Mode(0).ActiveSelf());
    EXPECT_EQ(Brain().Live(), Mode(3).GetComponent<Engine::VirtualCamera>());
}

} // namespace
} // namespace CameraTest
