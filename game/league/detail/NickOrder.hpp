#pragma once
// The standings' name order: letters compared without case first, and only
// names that differ in case alone put the lower-case one first ("adam" <
// "Adam" < "bert"), as a reader of a table expects rather than byte order,
// which puts every capital before every small letter.

#include <string_view>

namespace Vond::LeagueSystem::detail {

// Negative, zero or positive as `a` sorts before, with or after `b`.
int CompareNicks(std::string_view a, std::string_view b);

} // namespace Vond::LeagueSystem::detail
