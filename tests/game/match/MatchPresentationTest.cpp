// What the match shows around play: the joystick leaves with the match's end
// and hides under the pause, and the dunk's aim marks its landing spot on the
// enemy sand only while the player aims, with an arrow that stops growing.

#include "MatchFixture.hpp"

#include "engine/core/Input.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/match/aim/DunksIndicatorController.hpp"
#include "game/match/joystick/DynamicJoystick.hpp"

using Vond::EventTypeName;
using Vond::EventTypes;
using Vond::Dunewave::DynamicJoystick;

using MatchTest::MatchWorld;
using Vond::Dunewave::DunksIndicatorController;

namespace {

TEST(MatchPresentation, TheJoystickGoesAtOnceWhenTheMatchIsWonOrLost) {
    for (EventTypes end : {EventTypes::LevelSuccess, EventTypes::LevelFail}) {
        SCOPED_TRACE(EventTypeName(end));
        MatchWorld w(20240601u);
        auto* stick = w.runtime.FindFirst<DynamicJoystick>(true);
        ASSERT_NE(stick, nullptr);
        w.Bus().InvokeEvent(EventTypes::LevelStart);
        w.Frames(30);
        ASSERT_FLOAT_EQ(stick->CanvasGroup->alpha, 1.0f) << "faded in for play";
        w.Bus().InvokeEvent(end);
        EXPECT_EQ(stick->CanvasGroup->alpha, 0.0f) << "gone before the end panel comes";
        w.Frames(120);
        EXPECT_EQ(stick->CanvasGroup->alpha, 0.0f) << "and stays gone";
    }
}

TEST(MatchPresentation, TheJoystickHidesUnderThePauseAndComesBackAfter) {
    MatchWorld w(20240601u);
    auto* stick = w.runtime.FindFirst<DynamicJoystick>(true);
    ASSERT_NE(stick, nullptr);
    w.Bus().InvokeEvent(EventTypes::LevelStart);
    w.Frames(30);
    w.Bus().InvokeEvent(EventTypes::OnPause);
    EXPECT_EQ(stick->CanvasGroup->alpha, 0.0f);
    w.Bus().InvokeEvent(EventTypes::OnResume);
    EXPECT_FLOAT_EQ(stick->CanvasGroup->alpha, 1.0f) << "back as it was";

    // A pause during the fade-in: the fade goes on underneath and shows where it got to.
    w.Bus().InvokeEvent(EventTypes::LevelFail);
    w.Bus().InvokeEvent(EventTypes::LevelStart);
    w.Bus().InvokeEvent(EventTypes::OnPause);
    w.Frames(30);
    EXPECT_EQ(stick->CanvasGroup->alpha, 0.0f);
    w.Bus().InvokeEvent(EventTypes::OnResume);
    EXPECT_FLOAT_EQ(stick->CanvasGroup->alpha, 1.0f);
}

TEST(MatchPresentation, TheDunkMarksItsLandingSpotOnlyWhileAimingAndItsArrowStaysShort) {
    MatchWorld w(20240601u);
    auto* dunk = w.runtime.FindFirst<DunksIndicatorController>(true);
    ASSERT_NE(dunk, nullptr);
    Engine::Object* markerObject = w.match->Find("DunkAimMarker"); // inactive ones included
    ASSERT_NE(markerObject, nullptr);
    Engine::Object& marker = *markerObject;
    EXPECT_FALSE(marker.ActiveSelf()) << "no mark before a dunk";

    w.Bus().InvokeEvent(EventTypes::DunkStart);
    w.Frames(2);
    EXPECT_FALSE(marker.ActiveSelf()) << "no mark before the first aimed frame";

    // A long aim by the keys: Space, then Up held for a second of real time.
    Engine::Input& in = w.runtime.GetInput();
    in.KeyDown(Engine::Key::Space);
    w.Frames(1);
    in.KeyDown(Engine::Key::Up);
    w.Frames(60);
    EXPECT_TRUE(marker.ActiveSelf());
    const glm::vec3 at = marker.Position();
    const auto& bounds = DunksIndicatorController::kDunkBounds;
    EXPECT_GE(at.z, bounds.ZMin);
    EXPECT_LE(at.z, bounds.ZMax);
    EXPECT_NEAR(at.y, 0.0f, 1e-4f) << "on the sand";
    EXPECT_LE(dunk->TargetImage->sizeDelta.y, dunk->ArrowMaxLength);
    EXPECT_GT(dunk->TargetImage->sizeDelta.y, dunk->ArrowMaxLength * 0.5f)
        << "a long drag shows a long arrow";

    in.KeyUp(Engine::Key::Up);
    in.KeyUp(Engine::Key::Space);
    w.Frames(1);
    EXPECT_TRUE(marker.ActiveSelf()) << "the aim stays marked until the strike";
    w.Bus().InvokeEvent(EventTypes::DunkStop);
    EXPECT_FALSE(marker.ActiveSelf());
}

} // namespace
