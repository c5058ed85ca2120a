#pragma once
// Marks the floating "+amount" text of a currency drop and names its text
// element, so the drop manager need not search the template for it.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace Vond::Managers {

class CurrencyDropText : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Ui::Text> TargetText;
};

} // namespace Vond::Managers
