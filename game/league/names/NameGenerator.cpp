/*
 * Draws a name from the word chain, or an empty one without a chain, and may capitalise it.
 */
#include "game/league/names/NameGenerator.hpp"

#include "engine/core/Runtime.hpp"

namespace Vond::LeaderBoard::Markov::Generator {

std::string NameGenerator::GenerateName() {
    name = Wordlist ? Wordlist->GenerateName(MinLength, MaxLength) : std::string();
    Engine::Random& random = RandomSource ? *RandomSource : GetRuntime().GetRandom();
    // The coin is tossed first, so every call uses one number whatever the name.
    if (random.Value() <= 0.5f && !name.empty() && name[0] >= 'a' && name[0] <= 'z') {
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
    }
    return name;
}

} // namespace Vond::LeaderBoard::Markov::Generator
