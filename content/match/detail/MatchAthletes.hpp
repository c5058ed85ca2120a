#pragma once
// The four athletes of the match scene: the preview figures with a Character
// of their role, the shared animation controller, a mover, a kinematic body
// and capsule (so the reaction circle's trigger sees them) and a ball hand.

#include "engine/animation/AnimatorControllerData.hpp"

namespace Engine {
class Scene;
}
namespace Vond::Dunewave {
class CharacterJoystickMoveController;
class EnemyCharacterController;
class PlayerPartnerController;
} // namespace Vond::Dunewave

namespace Vond::Content {

struct MatchAthletes {
    Vond::Dunewave::CharacterJoystickMoveController* Player = nullptr;
    Vond::Dunewave::PlayerPartnerController* Partner = nullptr;
    Vond::Dunewave::EnemyCharacterController* Enemy1 = nullptr;
    Vond::Dunewave::EnemyCharacterController* Enemy2 = nullptr;
};

// `controller` none: the athletes get no animator (the data failed to load).
MatchAthletes BuildAthletes(Engine::Scene& scene, const Engine::AnimatorControllerData* controller);

} // namespace Vond::Content
