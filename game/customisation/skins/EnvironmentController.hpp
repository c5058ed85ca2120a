#pragma once
// The beach dressing of a level: each level shows the environment after the one
// of the level before, round the list.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

#include <vector>

namespace Vond::Customisation {

class EnvironmentController : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Object>> environmentParents;
    int counter = 0;

    void Awake() override { ChangeEnvironment(); }
    void ChangeEnvironment();
};

} // namespace Vond::Customisation
