#pragma once
// The dunk's aiming indicator. So far it only takes its place on the bus (before the dunk manager, so it
// hears DunkStart and DunkStop first); the indicator comes with the dunk.

#include "engine/core/Behaviour.hpp"

namespace Vond::Dunewave {

class DunksIndicatorController : public Engine::Behaviour {
public:
    void Initialize();

private:
    void OnDunkStart() {}
    void OnDunkStop() {}
};

} // namespace Vond::Dunewave
