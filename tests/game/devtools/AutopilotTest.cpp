#include "game/devtools/Autopilot.hpp"
#include "engine/core/Log.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/match/MatchClassesReferences.hpp"
#include "game/match/aim/ServeIndicatorController.hpp"
#include "game/match/joystick/CharacterJoystickMoveController.hpp"
#include "game/match/rally/GameStartController.hpp"
#include "game/match/rally/ServeManager.hpp"
#include "game/match/teams/PlayerCharacterManager.hpp"
#include "tests/game/devtools/AutoplayFixture.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

using Vond::EventTypes;

namespace {

using Vond::DevTools::Autopilot;
using Vond::Dunewave::MatchClassesReferences;
using Vond::Managers::Events::EventManager;

// The player's athlete is sent to serve; the autopilot sees it stand ready,
// drags on the screen and lets go, and the serve that starts is aimed where
// the autopilot meant, give or take the accuracy error the game adds
// (the same amount on both axes).
TEST(Autopilot, AimsThePlayersServeWithADragOnTheScreen) {
    DevToolsTest::BootedGame game(9u);
    std::optional<glm::vec3> served;
    EventManager::SetRaiseObserver([&](EventTypes type, const Vond::Managers::Events::EventArgs* args) {
        if (type == EventTypes::PlayerServicesStart) {
            if (auto* point = dynamic_cast<const Vond::Managers::Events::Vector3Args*>(args)) {
                served = glm::vec3(point->X, point->Y, point->Z);
            }
        }
    });
    MatchClassesReferences* registry = nullptr;
    for (int frame = 0; frame < 600 && !registry; ++frame) {
        game.runtime.Step(1.0 / 60.0);
        registry = MatchClassesReferences::Instance();
    }
    ASSERT_NE(registry, nullptr);
    // Made after the level loaded, so it does not tap to start it: no enemy serve gets in the way.
    // The unstarted level's start screen would take the drag, so it is put away by hand.
    Autopilot pilot(game.runtime, 1.0f, 4u);
    game.runtime.FindFirst<Vond::Managers::MainManager>()->gameStartController->Tutorial->SetActive(false);
    auto* player = registry->PlayerCharacterManager->PlayerCharacter.Get();
    registry->ServeManager->GoServices(*player, Vond::Dunewave::ServeKind::EpicJump);
    for (int frame = 0; frame < 1200 && !served; ++frame) {
        pilot.BeforeFrame();
        game.runtime.Step(1.0 / 60.0);
    }
    EventManager::SetRaiseObserver(nullptr);
    ASSERT_TRUE(served.has_value());
    EXPECT_EQ(pilot.ServesAimed(), 1);
    const float error = 1.0f - registry->ServeIndicatorController->Accuracy() / 100.0f;
    const glm::vec3 aim = pilot.LastAim();
    EXPECT_NEAR(std::abs(served->x - aim.x), error, 0.05f) << aim.x << " served " << served->x;
    EXPECT_NEAR(std::abs(served->z - aim.z), error, 0.05f) << aim.z << " served " << served->z;
}

} // namespace
