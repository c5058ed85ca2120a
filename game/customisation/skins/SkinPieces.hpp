#pragma once
// The other pieces of one outfit model that hang from other joints (the
// sleeves of a shirt, the second arm pad): shown and hidden with the model.

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

#include <vector>

namespace Vond::Customisation {

class SkinPieces : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Object>> Pieces;
};

} // namespace Vond::Customisation
