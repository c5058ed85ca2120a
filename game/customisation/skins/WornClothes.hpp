#pragma once
// The clothes model the player's athlete shows last, shared by the partner's and
// the copied skins; one per engine instance, so every run starts from model 0.

#include "engine/core/System.hpp"

namespace Engine {
class Runtime;
}

namespace Vond::Customisation {

class WornClothes : public Engine::System {
public:
    explicit WornClothes(Engine::Runtime&) {}
    int Number = 0;
};

} // namespace Vond::Customisation
