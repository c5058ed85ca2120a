#pragma once
// The tournament ladder's screen over the win card: the sixteen countries'
// bracket, the tier's badge and cup, and the ways on (NEXT, BACK).

#include "engine/core/Object.hpp"

#include <functional>

namespace Vond::Managers::Menu {
class TournamentController;
}

namespace Vond::Content::MenuKit {

// Null, after the loader's error line, when the tournament's data cannot be read.
Vond::Managers::Menu::TournamentController*
BuildTournamentPage(Engine::Object& winRoot, std::function<void()> next, std::function<void()> back);

} // namespace Vond::Content::MenuKit
