#pragma once
// The registry of one match level: references to every match manager of the
// scene, and the one place where the match wires itself up (RegisterAllClass),
// in a fixed order on which the order of event listeners depends. Match
// behaviours reach their siblings through Instance(). The registry owns none
// of them; they belong to the scene.

#include "engine/core/Behaviour.hpp"
#include "game/frame/level/LevelRegistry.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class Object;
}

namespace Vond::Dunewave {

class BallController;
class BallReactionManager;
class CameraMaster;
class DunkManager;
class DunksIndicatorController;
class EnemyManager;
class MatchCameraController;
class MatchDataClassesReferences;
class MatchStreamManager;
class PlayerCharacterManager;
class ServeManager;
class ServeIndicatorController;
class ShakeController;

class MatchClassesReferences : public Engine::Behaviour, public Vond::Managers::LevelRegistry {
public:
    Engine::Ref<Vond::Dunewave::MatchDataClassesReferences> MatchDataClassesReferences;
    Engine::Ref<Vond::Dunewave::BallReactionManager> BallReactionManager;
    Engine::Ref<Vond::Dunewave::BallController> BallController;
    Engine::Ref<Vond::Dunewave::MatchCameraController> MatchCameraController;
    Engine::Ref<Vond::Dunewave::MatchStreamManager> MatchStreamManager;
    Engine::Ref<Vond::Dunewave::EnemyManager> EnemyManager;
    Engine::Ref<Vond::Dunewave::PlayerCharacterManager> PlayerCharacterManager;
    Engine::Ref<Vond::Dunewave::ServeManager> ServeManager;
    Engine::Ref<Vond::Dunewave::DunkManager> DunkManager;
    Engine::Ref<Vond::Dunewave::CameraMaster> CameraMaster;
    Engine::Ref<Vond::Dunewave::ShakeController> ShakeController;
    Engine::Ref<Vond::Dunewave::ServeIndicatorController> ServeIndicatorController;
    Engine::Ref<Vond::Dunewave::DunksIndicatorController> DunksIndicatorController;
    Engine::Ref<Engine::Object>
        DeveloperTools; // the developer tools' on-screen elements; unused by the match

    // The live registry of the current runtime; none before the first
    // RegisterAllClass and after its level was destroyed.
    static MatchClassesReferences* Instance();
    // Takes the Instance slot when it is empty or held by a destroyed registry.
    void MakeInstance();
    // The twelve set-up steps in their fixed order. A missing reference stops
    // the set-up at that step with one logged error naming it; the steps after
    // it do not run.
    void RegisterAllClass() override;
    // Names of the steps that ran in the last RegisterAllClass, in order (for tools and tests).
    const std::vector<std::string>& StepsRun() const { return stepsRun; }

private:
    std::vector<std::string> stepsRun;
};

} // namespace Vond::Dunewave
