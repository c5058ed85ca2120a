#pragma once
// Holds the running game's catalogue for the whole run, as a data asset would:
// read once from the assets folder, or given by a test.

#include "engine/core/System.hpp"
#include "game/customisation/catalogue/Catalogue.hpp"

namespace Engine {
class Runtime;
}

namespace Vond::Customisation {

class CatalogueAsset : public Engine::System {
public:
    explicit CatalogueAsset(Engine::Runtime& runtime);
    Catalogue& Get();
    void Set(Catalogue value);

private:
    void Prepare();
    Engine::Runtime& runtime;
    Catalogue catalogue;
    bool loaded = false;
};

} // namespace Vond::Customisation
