// Starting a level from its start screen, with the real match scene and the
// menus, driven only by scripted pointer and key events: the first tap, click
// or start key starts the level once, later presses start nothing until a new
// level has loaded, and the finger that started the level does not steer.

#include "PlayFixture.hpp"

#include "game/match/joystick/DynamicJoystick.hpp"

using Vond::Dunewave::DynamicJoystick;

namespace MenusTest {

namespace {

struct StartFlow : PlayFixture {
    int Starts() const { return CountPrefix("LevelStart"); }
    DynamicJoystick& Stick() { return *runtime.FindFirst<DynamicJoystick>(); }
};

TEST_F(StartFlow, FirstTapStartsOnceAndTheRestartedLevelWaitsForItsOwn) {
    BootIntoLevel();
    ASSERT_EQ(CountPrefix("LevelLoaded"), 1);
    Seconds(1.0);
    EXPECT_EQ(Starts(), 0) << "a loaded level waits for the player";

    Tap(Centre());
    EXPECT_EQ(Starts(), 1);
    Tap(Centre());
    Tap({200.0f, 300.0f});
    Seconds(0.5);
    EXPECT_EQ(Starts(), 1) << "later taps start nothing";

    // Restart from the pause panel, as a player does: the new level waits again.
    Key(Engine::Key::Escape);
    Seconds(0.6);
    Click("RestartButton");
    Seconds(3.0);
    ASSERT_EQ(CountPrefix("LevelLoaded"), 2);
    EXPECT_EQ(Starts(), 1);
    Tap(Centre());
    EXPECT_EQ(Starts(), 2);
}

TEST_F(StartFlow, EachStartKeyStartsTheLevelOnce) {
    BootIntoLevel();
    // Space is also the gamepad's A button; the arrows are its d-pad.
    const Engine::Key keys[] = {Engine::Key::Space, Engine::Key::Right, Engine::Key::W, Engine::Key::Return};
    int loads = 1;
    for (Engine::Key key : keys) {
        SCOPED_TRACE(static_cast<int>(key));
        const int before = Starts();
        Key(Engine::Key::F5); // not a start key
        EXPECT_EQ(Starts(), before);
        Key(key);
        EXPECT_EQ(Starts(), before + 1);
        Key(key);
        EXPECT_EQ(Starts(), before + 1);
        Key(Engine::Key::Escape);
        Seconds(0.6);
        Click("RestartButton");
        Seconds(3.0);
        ASSERT_EQ(CountPrefix("LevelLoaded"), ++loads);
    }
}

TEST_F(StartFlow, KeysDoNotStartTheLevelUnderThePausePanel) {
    BootIntoLevel();
    Key(Engine::Key::Escape);
    Seconds(0.6);
    Key(Engine::Key::Space);
    EXPECT_EQ(Starts(), 0);
    Key(Engine::Key::Escape);
    Seconds(0.6);
    Key(Engine::Key::Space);
    EXPECT_EQ(Starts(), 1);
}

TEST_F(StartFlow, TheFingerThatStartsTheLevelDoesNotSteer) {
    BootIntoLevel();
    glm::vec2 finger = Centre();
    runtime.GetInput().PointerDown(finger);
    Frames(1);
    ASSERT_EQ(Starts(), 1);
    // Keep the same finger down and sweep it across the screen.
    for (int i = 0; i < 30; ++i) {
        finger += glm::vec2(12.0f, -8.0f);
        runtime.GetInput().PointerMove(finger);
        Frames(1);
        EXPECT_EQ(Stick().Input, glm::vec2(0.0f)) << "frame " << i;
    }
    runtime.GetInput().PointerUp(finger);
    Frames(1);

    // A fresh touch is the joystick's.
    runtime.GetInput().PointerDown(Centre());
    Frames(1);
    runtime.GetInput().PointerMove(Centre() + glm::vec2(150.0f, 0.0f));
    Frames(2);
    EXPECT_GT(Stick().Input.x, 0.5f);
    runtime.GetInput().PointerUp(Centre() + glm::vec2(150.0f, 0.0f));
    Frames(1);
}

} // namespace

} // namespace MenusTest
