#pragma once
// Boot component of "EmptyScene", the scene a build starts in: it unloads every
// other scene but the manager scene, loads "ManagerScene" when it is missing,
// asks the hub to start (a started hub ignores that) and then unloads
// "EmptyScene", itself included.

#include "engine/core/Behaviour.hpp"
#include "engine/routine/Routine.hpp"

namespace Vond::Managers::Scene {

class SceneUnloader : public Engine::Behaviour {
public:
    static constexpr const char* kEmptyScene = "EmptyScene";
    static constexpr const char* kManagerScene = "ManagerScene";

    void Start() override;

private:
    Engine::Routine Unload();
};

} // namespace Vond::Managers::Scene
