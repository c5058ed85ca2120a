#pragma once
// The chain the opponents' team names are drawn from: for every context of up
// to `order` letters, how likely each next letter (or the end of the word) is.
// It is built once from a word list when authoring (FromData) and shipped as
// assets/league/NameChain.json; the game only reads and samples it. Letters are
// ASCII; names come out lower case.

#include "game/league/names/ChainElement.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vond::LeaderBoard::Runtime {

class MarkovWordlist {
public:
    static constexpr const char* kFileName = "NameChain.json";
    // The longest context a read chain may use: far past any name's length, and
    // small enough that drawing a name starts from a short run of start characters.
    static constexpr int kMaxOrder = 16;

    // An empty chain with a generator seeded from the clock.
    MarkovWordlist();

    // Authoring: a chain of contexts 1..order long learned from `words` (lower-cased).
    static MarkovWordlist FromData(int order, const std::vector<std::string>& words, char startCharacter,
                                   char endCharacter);

    // A lower-case name of minLength..maxLength letters, unless the chain can
    // only make shorter ones (then, after many tries, the last short one and an error line).
    std::string GenerateName(int minLength, int maxLength);
    // One sampled next character; an unseen context backs off to its shorter
    // suffixes, and an unseen single character ends the word.
    std::string PickNext(std::string key);
    // Makes the names that follow repeatable.
    void SetRandomSeed(std::uint32_t seed) { random.seed(seed); }

    int Order() const { return order; }
    char StartCharacter() const { return startCharacter; }
    char EndCharacter() const { return endCharacter; }
    // The chain flattened: contexts in order of first appearance, each with its
    // next characters in order of first appearance.
    const std::vector<ChainElement>& SerializedChain();

    // The asset's text, and reading it back (the chain is rebuilt from the stored
    // elements); none, with "<file>: <field>: <problem>" in `error`, when refused.
    std::string ToJson();
    static std::optional<MarkovWordlist> Parse(std::string_view text, const std::string& file,
                                               std::string* error);
    // <folder>/NameChain.json; null, with one error line, when missing or refused.
    static std::shared_ptr<MarkovWordlist> Load(const std::string& folder, std::string* error = nullptr);

private:
    struct Context {
        std::string key;
        std::vector<std::pair<std::string, double>> next; // counts while building, then probabilities
    };

    void GenerateChain(const std::vector<std::string>& words);
    void NormalizeChain();
    void FlattenChain();
    void RebuildChain();
    std::pair<std::string, double>& Entry(const std::string& key, const std::string& value);
    const Context* Find(const std::string& key) const;

    int order = 1;
    char startCharacter = '^';
    char endCharacter = '$';
    std::vector<ChainElement> serializedChain;
    std::vector<Context> chain;
    std::unordered_map<std::string, std::size_t> index; // context -> position in `chain`
    std::mt19937 random;
};

} // namespace Vond::LeaderBoard::Runtime
