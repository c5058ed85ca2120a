#pragma once
// Camera shakes fired by match events. So far it has no shake records, so
// SetEvent registers nothing; the records come with the camera work.

#include "engine/core/Behaviour.hpp"

namespace Vond::Dunewave {

class ShakeController : public Engine::Behaviour {
public:
    void SetEvent() {}
};

} // namespace Vond::Dunewave
