#pragma once
// The serve aiming control. So far it only takes its place on the bus; the drag aiming comes with the serve
// work.

#include "engine/core/Behaviour.hpp"

namespace Vond::Dunewave {

class ServicesIndicatorController : public Engine::Behaviour {
public:
    void Initialize();

private:
    void OnPlayerGoingToUseServiceReached() {}
};

} // namespace Vond::Dunewave
