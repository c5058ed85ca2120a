#pragma once
// Flying-coin rewards. Not built yet; the hub holds a reference only.

#include "engine/core/Behaviour.hpp"

namespace Vond::Managers {

class CurrencyDropManager : public Engine::Behaviour {};

} // namespace Vond::Managers
