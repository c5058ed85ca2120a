#pragma once
// The player's own athlete. Joystick steering comes with the input work; for
// now it is a Character whose control switch is recorded, so serves and the
// reaction circle's trigger volume already work with it.

#include "game/match/Character.hpp"

namespace Vond::Dunewave {

class CharacterJoystickMoveController : public Character {
public:
    void Initialize() override { Character::Initialize(); }
    void LevelStart(const Vond::Managers::Events::EventArgs* args) override { Character::LevelStart(args); }
    void ChangeMoveControllerStatus(Vond::Dunewave::MoveControllerStatus newStatus) override {
        Character::ChangeMoveControllerStatus(newStatus);
    }
};

} // namespace Vond::Dunewave
