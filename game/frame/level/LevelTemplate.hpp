#pragma once
// Marks the root of a level template: the template flow clears placed copies of
// it from the level scene and reports each one it initialises.

#include "game/frame/hub/VondBehaviour.hpp"

namespace Vond::Managers::Scene {

class LevelTemplate : public Game::VondBehaviour {
public:
    // Logs "Initalized Level: " and the object's name.
    void OnSceneLoadComplete() override;
};

} // namespace Vond::Managers::Scene
