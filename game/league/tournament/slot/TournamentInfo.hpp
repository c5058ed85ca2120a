#pragma once
// One slot of the tournament ladder on screen: the country's name and the
// strike-through line shown once that country has lost. The name text's parent
// carries the image that is tinted while the slot is the player's current one.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace Vond::Managers::Menu {

class TournamentInfo : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Ui::Text> CountryNameText;
    Engine::Ref<Engine::Object> RedLineObject;
};

} // namespace Vond::Managers::Menu
