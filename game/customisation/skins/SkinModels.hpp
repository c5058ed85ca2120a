#pragma once
// The alternatives of one outfit slot: dressing hides them all and shows one.

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

#include <vector>

namespace Engine {
class Runtime;
}

namespace Vond::Customisation {

using SkinModels = std::vector<Engine::Ref<Engine::Object>>;

// Hides every model and shows the one at `index`; an index outside the list shows none.
void ShowOnly(const SkinModels& models, int index);
// A uniform draw among the models, or −1 for an empty slot.
int RandomIndex(Engine::Runtime& runtime, const SkinModels& models);
// The index of the model on show, or −1.
int ShownIndex(const SkinModels& models);

} // namespace Vond::Customisation
