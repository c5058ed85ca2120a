#pragma once
// The referee's, the serve's and the dunk's calls into the two side managers.
// The side managers grow their rally methods in step with this code; until a
// method exists the call is skipped (the joystick and the athlete's control are
// still switched directly), so the match library builds at every step of that
// work. Each call compiles to the plain method call once the method is there.

#include "game/match/BallContactInfo.hpp"
#include "game/match/CharacterJoystickMoveController.hpp"
#include "game/match/EnemyManager.hpp"
#include "game/match/MoveControllerStatus.hpp"
#include "game/match/PlayerCharacterManager.hpp"
#include "game/match/joystick/DynamicJoystick.hpp"

namespace Vond::Dunewave::detail {

// The player's steering and the game panel's joystick, on or off together.
template <typename Players = PlayerCharacterManager>
void PlayerControlActiveChange(Players& players, bool on) {
    if constexpr (requires { players.PlayerControlActiveChange(on); }) {
        players.PlayerControlActiveChange(on);
    } else {
        if (CharacterJoystickMoveController* athlete = players.PlayerCharacter.Get()) {
            if (DynamicJoystick* stick = athlete->dynamicJoystick.Get()) {
                stick->PlayerControlActiveChange(on);
            }
            athlete->ChangeMoveControllerStatus(on ? MoveControllerStatus::Active
                                                   : MoveControllerStatus::Deactive);
        }
    }
}

// An enemy ball is coming over: the player's side decides who meets it.
template <typename Players = PlayerCharacterManager> void EnemyShotToPlayerArea(Players& players) {
    if constexpr (requires { players.EnemyShotToPlayerArea(); }) {
        players.EnemyShotToPlayerArea();
    }
}

// A player-side athlete touched the ball: the side counts it and plays its next hit.
template <typename Players = PlayerCharacterManager>
void PlayerBallContact(Players& players, BallContactInfo& info) {
    if constexpr (requires { players.PlayerBallContact(info); }) {
        players.PlayerBallContact(info);
    }
}

// An enemy touched the ball: the enemy team plays its next hit.
template <typename Enemies = EnemyManager> void EnemyBallContact(Enemies& enemies, BallContactInfo& info) {
    if constexpr (requires { enemies.EnemyBallContact(info); }) {
        enemies.EnemyBallContact(info);
    }
}

// The enemies walk back to their waiting spots after the tier's delay.
template <typename Enemies = EnemyManager> void SetAllCharacterWaitPositionMove(Enemies& enemies) {
    if constexpr (requires { enemies.SetAllCharacterWaitPositionMove(); }) {
        enemies.SetAllCharacterWaitPositionMove();
    }
}

} // namespace Vond::Dunewave::detail
