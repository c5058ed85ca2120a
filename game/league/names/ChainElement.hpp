#pragma once
// One stored transition of the name chain: after the context `Key`, the next
// character is `Value` with probability `Probability`.

#include <string>

namespace Vond::LeaderBoard::Runtime {

struct ChainElement {
    std::string Key;          // 1 to order characters, start characters included
    std::string Value;        // one character, possibly the end character
    double Probability = 0.0; // the probabilities of one key's elements sum to 1
};

} // namespace Vond::LeaderBoard::Runtime
