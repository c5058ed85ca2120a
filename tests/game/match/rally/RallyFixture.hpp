#pragma once
// The match world with the referee's pieces at hand, and one physics step per
// frame (frames of exactly 0.02 s) so score windows can be counted step by step.
// For the rally's rules one at a time: a test may set the match's state and
// raise its events directly. Whole matches played through input are in
// WholeMatchTest.cpp.

#include "engine/core/Input.hpp"
#include "game/match/aim/DunksIndicatorController.hpp"
#include "game/match/aim/ServeIndicatorController.hpp"
#include "game/match/joystick/CharacterJoystickMoveController.hpp"
#include "game/match/rally/MatchStreamManager.hpp"
#include "game/match/rally/ServeManager.hpp"
#include "game/match/reactions/DunkManager.hpp"
#include "game/match/teams/EnemyCharacterController.hpp"
#include "game/match/teams/PlayerCharacterManager.hpp"
#include "tests/game/match/MatchFixture.hpp"

using Vond::EventTypes;

namespace RallyTest {

using namespace Vond::Dunewave;

struct RallyFixture : MatchTest::MatchFixture {
    static constexpr double kStep = 0.02; // s: one frame, one physics step

    MatchStreamManager& Stream() { return *W().registry->MatchStreamManager.Get(); }
    ServeManager& Serves() { return *W().registry->ServeManager.Get(); }
    DunkManager& Dunks() { return *W().registry->DunkManager.Get(); }
    ServeIndicatorController& ServeAim() { return *W().registry->ServeIndicatorController.Get(); }
    DunksIndicatorController& DunkAim() { return *W().registry->DunksIndicatorController.Get(); }
    CharacterJoystickMoveController& Player() {
        return *W().registry->PlayerCharacterManager->PlayerCharacter.Get();
    }
    EnemyCharacterController& Enemy1() { return *W().Enemies().EnemyCharacter1.Get(); }
    EnemyCharacterController& Enemy2() { return *W().Enemies().EnemyCharacter2.Get(); }
    void Raise(EventTypes type, const Vond::Managers::Events::EventArgs* args = nullptr) {
        W().Bus().InvokeEvent(type, args);
    }
    void Steps(int n) { W().Frames(n, kStep); }
    Engine::Input& In() { return W().runtime.GetInput(); }
    float TimeScale() { return W().runtime.GetTime().TimeScale(); }
    bool ControlOn() { return Player().MoveControllerStatus == MoveControllerStatus::Active; }
};

} // namespace RallyTest
