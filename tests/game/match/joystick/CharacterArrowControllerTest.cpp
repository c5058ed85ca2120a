/*
 * Drives the indicator marker through bus events in a booted hub and checks how its scale and its
 * subscriptions respond. The fixture lets the marker start at half scale, then shrinks it to zero,
 * so a test sees it open only if the marker restores the scale itself. Timing tests raise an
 * event, step simulated time and read the x scale; the last one counts bus listeners instead.
 */
#include "tests/game/frame/HubFixture.hpp"

#include "engine/core/Object.hpp"
#include "game/match/joystick/CharacterArrowController.hpp"

using Vond::EventTypes;

using Vond::Dunewave::CharacterArrowController;

namespace {
struct ArrowFixture : HubFixture {
    CharacterArrowController* marker = nullptr;
    const glm::vec3 placed{0.5f, 0.5f, 0.5f};

    void SetUp() override {
        Boot();
        Frames(2); // let the main menu start and sweep the bus before the marker listens
        Engine::Object& object = runtime.CreateObject("PlayerArrow");
        object.SetLocalScale(placed);
        marker = &object.AddComponent<CharacterArrowController>();
        Frames(1); // Start: takes the placed scale, listens
        object.SetLocalScale(glm::vec3(0.0f));
    }
    void Raise(EventTypes type) { Bus().InvokeEvent(type); }
    float Scale() const { return marker->Owner().LocalScale().x; }
    // Adding 0.5 before the cast rounds to the nearest whole frame, so 0.3 s gives 18 steps even
    // if the product lands just under 18.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60.0 + 0.5); ++i) {
            runtime.Step(1.0 / 60.0);
        }
    }
};
} // namespace

TEST_F(ArrowFixture, OpensAfterItsDelayAndClosesAtOnce) {
    Raise(EventTypes::CharacterIndicatorOpen);
    Seconds(0.3);
    EXPECT_EQ(Scale(), 0.0f) << "still in the 0.35 s delay";
    Seconds(0.2);
    EXPECT_FLOAT_EQ(Scale(), placed.x) << "grown back to the placed scale by 0.45 s";

    Raise(EventTypes::CharacterIndicatorClose);
    Seconds(0.05);
    EXPECT_GT(Scale(), 0.0f);
    EXPECT_LT(Scale(), placed.x);
    Seconds(0.1);
    EXPECT_EQ(Scale(), 0.0f);
}

TEST_F(ArrowFixture, ACloseDuringTheOpenDelayCancelsTheOpen) {
    Raise(EventTypes::CharacterIndicatorOpen);
    Seconds(0.2);
    Raise(EventTypes::CharacterIndicatorClose);
    // Long enough to outlast the 0.35 s delay and the growth after it, so an open that survived
    // the close would show here.
    Seconds(1.0);
    EXPECT_EQ(Scale(), 0.0f);
}

// The listeners go with the level's sweep, and with the marker if it dies first.
TEST_F(ArrowFixture, ItStopsListeningWhenTheLevelEndsOrItIsDestroyed) {
    EXPECT_EQ(Bus().ListenerCount(EventTypes::CharacterIndicatorOpen), 1u);
    Engine::Object::Destroy(&marker->Owner());
    Frames(1);
    EXPECT_EQ(Bus().ListenerCount(EventTypes::CharacterIndicatorOpen), 0u);
    EXPECT_EQ(Bus().ListenerCount(EventTypes::CharacterIndicatorClose), 0u);
    Raise(EventTypes::CharacterIndicatorOpen); // must not reach the dead marker

    Engine::Object& again = runtime.CreateObject("PlayerArrow");
    again.AddComponent<CharacterArrowController>();
    Frames(1);
    EXPECT_EQ(Bus().ListenerCount(EventTypes::CharacterIndicatorClose), 1u);
    // No frame runs before the count, so the listeners have to go during this call.
    Raise(EventTypes::LevelFinish);
    EXPECT_EQ(Bus().ListenerCount(EventTypes::CharacterIndicatorClose), 0u);
}
