/*
 * Checks what the athlete's Initialize gathers from its surroundings in a booted hub. The first
 * test has no match registry and follows speed, joystick, body, default tuning and the log line;
 * the second installs a registry and follows only the tuning record. In both, everything
 * Initialize should find is set up before the call.
 */
#include "tests/game/frame/HubFixture.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/customisation/upgrades/UpgradeManager.hpp"
#include "game/match/MatchClassesReferences.hpp"
#include "game/match/MatchDataClassesReferences.hpp"
#include "game/match/joystick/CharacterJoystickMoveController.hpp"
#include "game/match/joystick/DynamicJoystick.hpp"

#include <charconv>

using Vond::Customisation::UpgradeManager;
using Vond::Dunewave::DynamicJoystick;

using Vond::Dunewave::CharacterJoystickMoveController;

// In a running game Initialize takes its speed from the hub's Speed upgrade,
// finds the game panel's joystick and the body, and says what speed it got.
TEST_F(HubFixture, TheAthleteTakesItsSpeedFromTheUpgradeAndFindsItsJoystick) {
    Boot();
    Frames(2);
    DynamicJoystick& stick = runtime.CreateObject("GamePanelJoystick").AddComponent<DynamicJoystick>();
    Engine::Object& player = runtime.CreateObject("Player");
    auto& body = player.AddComponent<Engine::Rigidbody>();
    auto& athlete = player.AddComponent<CharacterJoystickMoveController>();
    // A placeholder that Initialize has to overwrite with the upgrade's value.
    athlete.MoveSpeed = 99.0f;

    // Has to exist before Initialize runs, or the speed message would not be captured.
    Engine::LogCapture log;
    athlete.Initialize();
    const float upgrade = Hub().GetUpgradeManager()->SpeedValue();
    EXPECT_EQ(athlete.MoveSpeed, upgrade);
    char text[32];
    // Writes the shortest text that reads back as the same float, such as "4" for 4.0f, and adds
    // no terminator, so the string below is built from the pointer range.
    const auto end = std::to_chars(text, text + sizeof text, upgrade).ptr;
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "moveSpeed=" + std::string(text, end)), 1);
    EXPECT_EQ(athlete.dynamicJoystick.Get(), &stick);
    EXPECT_EQ(athlete.CharacterBody.Get(), &body);
    // Stops the test on null, because the next check dereferences the pointer.
    ASSERT_NE(athlete.playerMoveData, nullptr);
    EXPECT_EQ(athlete.playerMoveData->JoystickSmoothDamping, 5.0f);
    EXPECT_TRUE(athlete.Init);
    EXPECT_EQ(athlete.MoveControllerStatus, Vond::Dunewave::MoveControllerStatus::Deactivate);
}

// Inside a match the steering tuning is the registry's data record itself.
TEST_F(HubFixture, TheAthleteSteersWithTheMatchsTuning) {
    Boot();
    Engine::Object& level = runtime.CreateObject("Match");
    auto& registry = level.AddComponent<Vond::Dunewave::MatchClassesReferences>();
    auto& data = level.AddComponent<Vond::Dunewave::MatchDataClassesReferences>();
    data.PlayerMoveData = std::make_shared<Vond::Dunewave::PlayerMoveData>();
    // Differs from the 5.0 seen without a registry.
    data.PlayerMoveData->JoystickSmoothDamping = 2.0f;
    registry.MatchDataClassesReferences.Reset(&data);
    registry.MakeInstance();

    Engine::Object& player = runtime.CreateObject("Player");
    auto& athlete = player.AddComponent<CharacterJoystickMoveController>();
    // A record of its own, already in place, which Initialize has to replace with the registry's.
    athlete.playerMoveData = std::make_shared<Vond::Dunewave::PlayerMoveData>();
    athlete.Initialize();
    // Compares shared pointers, so a copy with equal values would fail.
    EXPECT_EQ(athlete.playerMoveData, data.PlayerMoveData);
}
