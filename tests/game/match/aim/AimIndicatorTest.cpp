/*
 * Drives the serve aim with simulated touches and keys and checks what it shows and what it
 * publishes. Raising PlayerGoingToUseServiceReached opens the aim, a drag moves the marker and
 * raises TrajectoryDrawing, and the release raises PlayerServicesStart with the final point and
 * closes the aim. The marker shows the point the player chose, while the published point also
 * carries the accuracy shift, so the tests compare the two. Input is read frame by frame, so every
 * change of pointer or key is followed by at least one step.
 */
#include "tests/game/match/rally/RallyFixture.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/match/detail/MatchBus.hpp"
#include "game/match/joystick/DynamicJoystick.hpp"

#include <cmath>
#include <set>

using Vond::EventTypes;
using Vond::Dunewave::DynamicJoystick;

namespace RallyTest {
namespace {

using Vond::Managers::Events::Vector3Args;

struct AimTest : RallyFixture {
    std::vector<glm::vec3> published; // PlayerServicesStart points
    // The listener is a static function with no object of its own, so it finds the running test
    // through `current`. The dynamic_cast turns null or differently typed arguments into a null
    // pointer, and such a raise is skipped.
    static void Record(const Vond::Managers::Events::EventArgs* raw) {
        const auto* args = dynamic_cast<const Vector3Args*>(raw);
        if (current && args) {
            current->published.emplace_back(args->X, args->Y, args->Z);
        }
    }
    static inline AimTest* current = nullptr;
    void SetUp() override {
        RallyFixture::SetUp();
        current = this;
        W().Bus().Register(EventTypes::PlayerServicesStart,
                           Vond::Managers::Events::Listener::Of<&AimTest::Record>(), false);
    }
    void TearDown() override {
        // Cleared before the world is torn down, so a raise during the teardown finds no test to
        // write to.
        current = nullptr;
        RallyFixture::TearDown();
    }
    void Drag(glm::vec2 from, glm::vec2 to, int frames = 10) {
        In().PointerDown(from);
        // The press gets a frame of its own, before the pointer has moved, so the drag is measured
        // from `from`.
        Steps(1);
        for (int i = 1; i <= frames; ++i) {
            // Moves in equal parts and ends exactly on `to`: with 10 frames, the first move covers
            // a tenth of the way.
            In().PointerMove(from + (to - from) * (static_cast<float>(i) / frames));
            Steps(1);
        }
        In().PointerUp(to);
        Steps(1);
    }
    glm::vec3 Marker() { return ServeAim().TestObject->Position(); }
};

TEST_F(AimTest, AtAccuracySixtyTheAimMovesByFourTenthsOnBothAxesEitherWay) {
    ASSERT_FLOAT_EQ(ServeAim().Accuracy(), 60.0f);
    std::set<int> signs;
    // The sign is drawn anew on each call, and forty draws are plenty to see both. The size stays
    // at (100 - 60) / 100 = 0.4.
    for (int i = 0; i < 40; ++i) {
        const glm::vec3 out = ServeAim().LinkAccuracyUpgrade({1.0f, 0.0f, 3.0f});
        const float e = out.x - 1.0f;
        EXPECT_NEAR(std::fabs(e), 0.4f, 1e-5f);
        EXPECT_NEAR(out.z - 3.0f, e, 1e-5f); // the same shift on z: a diagonal move
        EXPECT_EQ(out.y, 0.0f);
        signs.insert(e > 0 ? 1 : -1);
    }
    EXPECT_EQ(signs.size(), 2u);
    // Near the bounds the shifted aim is clamped.
    for (int i = 0; i < 20; ++i) {
        // At this corner either sign breaks a bound: +0.4 takes x past XMax and -0.4 takes z below
        // ZMin.
        const glm::vec3 out = ServeAim().LinkAccuracyUpgrade({ServeAim().XMax, 0.0f, ServeAim().ZMin});
        EXPECT_LE(out.x, ServeAim().XMax);
        EXPECT_GE(out.z, ServeAim().ZMin);
    }
}

TEST_F(AimTest, AtFullAccuracyThePublishedPointIsTheMarkersOwn) {
    if (Vond::Dunewave::detail::Hub() && Vond::Dunewave::detail::Hub()->GetUpgradeManager()) {
        GTEST_SKIP() << "the upgrade manager decides the accuracy here";
    }
    // At 100 the shift is zero, so the published point can be compared with the marker exactly.
    ServeAim().DefaultAccuracy = 100.0f;
    Raise(EventTypes::PlayerGoingToUseServiceReached);
    Drag({540.0f, 600.0f}, {700.0f, 1200.0f});
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0], Marker());
}

TEST_F(AimTest, AnUpwardDragAimsOverTheNetAndABackwardOneStopsAtTheNearBound) {
    Raise(EventTypes::PlayerGoingToUseServiceReached);
    EXPECT_TRUE(ServeAim().TutorialHint->ActiveSelf());
    Drag({540.0f, 600.0f}, {540.0f, 1300.0f});
    ASSERT_EQ(published.size(), 1u);
    // The drag covers 1300 - 600 = 700 px of a 1920 px high screen, so the aim depends on the
    // share of the screen covered, not on raw pixels.
    const float k = ServeAim().ShotDistanceMultiplier * (700.0f / 1920.0f) * 0.75f;
    EXPECT_NEAR(Marker().z, k, 0.05f);
    EXPECT_NEAR(Marker().x, 0.0f, 0.05f);
    // The marker stays on the chosen point; only the published one is moved by the 0.4 that
    // accuracy 60 gives.
    EXPECT_NEAR(std::fabs(published[0].z - Marker().z), 0.4f, 1e-4f);
    EXPECT_FALSE(ServeAim().TutorialHint->ActiveSelf());
    EXPECT_GT(W().Count(EventTypes::TrajectoryDrawing), 5);

    Raise(EventTypes::PlayerGoingToUseServiceReached);
    // This drag runs 700 px downward, which would put the aim far behind the near bound, so z must
    // stop at ZMin.
    Drag({540.0f, 1200.0f}, {540.0f, 500.0f});
    EXPECT_FLOAT_EQ(Marker().z, ServeAim().ZMin);
}

TEST_F(AimTest, AShortDragShowsNoArrowButStillAims) {
    Raise(EventTypes::PlayerGoingToUseServiceReached);
    In().PointerDown({540.0f, 600.0f});
    Steps(1);
    In().PointerMove({560.0f, 640.0f});
    Steps(5);
    // The drag is only about 45 px long (20 across, 40 up): too short for an arrow, yet the aim
    // and the arc already follow it.
    EXPECT_EQ(ServeAim().TargetImage->sizeDelta, glm::vec2(0.0f));
    EXPECT_GT(W().Count(EventTypes::TrajectoryDrawing), 0);
    EXPECT_GT(Marker().x, 0.0f); // aimed a little to the right
    // A long drag grows the arrow toward its full height.
    In().PointerMove({560.0f, 1400.0f});
    Steps(30);
    EXPECT_NEAR(ServeAim().TargetImage->sizeDelta.x, AimIndicator::kArrowWidth, 1.0f);
    EXPECT_GT(ServeAim().TargetImage->sizeDelta.y, 300.0f);
}

TEST_F(AimTest, ATouchThatBeganBeforeTheOpeningIsIgnored) {
    In().PointerDown({540.0f, 600.0f});
    Steps(1);
    // The finger is already down when the aim opens. Neither its later move nor its release may
    // serve, and the aim stays open for a fresh touch.
    Raise(EventTypes::PlayerGoingToUseServiceReached);
    In().PointerMove({540.0f, 1300.0f});
    Steps(3);
    In().PointerUp({540.0f, 1300.0f});
    Steps(1);
    EXPECT_TRUE(published.empty());
    EXPECT_TRUE(ServeAim().IsOpen());
}

TEST_F(AimTest, WhileOpenTheAimTakesTheTouchAndTheJoystickDoesNot) {
    DynamicJoystick* stick = Player().dynamicJoystick.Get();
    ASSERT_NE(stick, nullptr);
    Raise(EventTypes::PlayerGoingToUseServiceReached);
    In().PointerDown({300.0f, 400.0f});
    Steps(2);
    EXPECT_FALSE(stick->IsHeld());
    In().PointerUp({300.0f, 400.0f});
    Steps(1);
    // A press and release without a drag still serves, and that closes the aim.
    ASSERT_EQ(published.size(), 1u);
    // Closed again: the next touch reaches the joystick under it.
    In().PointerDown({300.0f, 400.0f});
    Steps(2);
    EXPECT_TRUE(stick->IsHeld());
    EXPECT_EQ(published.size(), 1u);
}

TEST_F(AimTest, SpaceWithADirectionAimsLikeADragAndReleasingServes) {
    Raise(EventTypes::PlayerGoingToUseServiceReached);
    In().KeyDown(Engine::Key::Space);
    Steps(1);
    In().KeyDown(Engine::Key::Up);
    Steps(30); // 0.6 s at 0.8 screen heights a second
    In().KeyUp(Engine::Key::Up);
    Steps(1);
    // Letting go of the direction key only stops the aim moving; the serve waits for Space.
    EXPECT_TRUE(published.empty());
    In().KeyUp(Engine::Key::Space);
    Steps(1);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_GT(Marker().z, 2.0f);
    EXPECT_NEAR(Marker().x, 0.0f, 0.05f);
    EXPECT_FALSE(ServeAim().IsOpen());
}

} // namespace
} // namespace RallyTest
