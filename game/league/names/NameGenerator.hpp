#pragma once
// Makes up the generated teams' names from the shipped name chain. It sits on
// the league manager's object, which asks it for one name per team when it
// first creates the ladder.

#include "engine/core/Behaviour.hpp"
#include "game/league/names/MarkovWordlist.hpp"

#include <memory>
#include <string>

namespace Engine {
class Random;
}

namespace Vond::LeaderBoard::Markov::Generator {

class NameGenerator : public Engine::Behaviour {
public:
    std::shared_ptr<Runtime::MarkovWordlist> Wordlist; // set by the scene that holds the league
    int MinLength = 3;                                 // letters
    int MaxLength = 12;                                // letters
    // The source of the coin toss for a capital first letter; the engine's own
    // when null. The league manager hands in its own, so naming the teams
    // draws nothing from the engine's source and a seeded match is unchanged.
    Engine::Random* RandomSource = nullptr;

    // A new name (also kept as Name()): lower case, its first letter a capital
    // half of the time.
    std::string GenerateName();
    const std::string& Name() const { return name; }

private:
    std::string name;
};

} // namespace Vond::LeaderBoard::Markov::Generator
