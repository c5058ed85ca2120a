#pragma once
// Boot component for builds that start straight in a level: replaces every
// loaded scene with sceneNames[saved "Level" mod count] (the first one when
// nothing is saved).

#include "engine/core/Behaviour.hpp"

#include <string>
#include <vector>

namespace Vond::Utility {

class SceneLoader : public Engine::Behaviour {
public:
    std::vector<std::string> SceneNames;

    void Start() override;
    // The scene Start loads; "" when sceneNames is empty.
    std::string SelectedScene() const;
};

} // namespace Vond::Utility
