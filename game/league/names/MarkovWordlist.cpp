/*
 * Learns from a word list which character tends to follow each short context, and draws new names
 * from those probabilities. Learning counts transitions, divides the counts into probabilities and
 * flattens them into the stored list; parsing goes the other way, from the stored list to the
 * contexts and their index. Both routes end with the same lookup structure, which sampling reads.
 * Sampling changes only the random generator, so a fixed seed and chain give the same sequence of
 * names. The list of contexts and the index of positions in it must be cleared and filled
 * together, since a lookup trusts the stored position.
 */
#include "game/league/names/MarkovWordlist.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "game/league/detail/LoadDataFile.hpp"
#include "game/league/detail/StrictJson.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Vond::LeaderBoard::Runtime {

using Vond::LeagueSystem::detail::StrictJson;

namespace {

// Picks one name may take before it starts afresh. A name that ended too early
// goes on from an earlier context, and that context can end it again; from two
// such ends in a row the context is made of end characters alone and only ever
// ends, so without a bound the name would never be finished.
int PickBudget(int order, int maxLength) {
    // With order 3 and maxLength 12 this gives 6 + 48 = 54 picks, well above the 12 letters
    // needed.
    return 2 * order + 4 * maxLength;
}
constexpr int kFreshStarts = 64; // fresh starts before a too-short name is given up on

std::string Lower(std::string word) {
    // Culture-independent: ASCII letters only, everything else as it is.
    for (char& c : word) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return word;
}

} // namespace

// One draw from a clock-seeded generator becomes the seed, so names differ between runs until
// SetRandomSeed is called.
MarkovWordlist::MarkovWordlist() : random(Engine::Random::FromClock().Engine()()) {}

MarkovWordlist MarkovWordlist::FromData(int order, const std::vector<std::string>& words, char startCharacter,
                                        char endCharacter) {
    MarkovWordlist list;
    // At least 1, because GenerateChain starts at contexts of length 1 and would learn nothing
    // with a lower order.
    list.order = std::max(order, 1);
    list.startCharacter = startCharacter;
    list.endCharacter = endCharacter;
    list.GenerateChain(words);
    list.FlattenChain();
    return list;
}

// Finds or creates the slot for one transition; a new one starts at 0. The reference points into a
// vector that a later call may grow, so use it at once and do not keep it.
std::pair<std::string, double>& MarkovWordlist::Entry(const std::string& key, const std::string& value) {
    auto [it, added] = index.try_emplace(key, chain.size());
    if (added) {
        chain.push_back(Context{key, {}});
    }
    auto& next = chain[it->second].next;
    for (auto& entry : next) {
        if (entry.first == value) {
            return entry;
        }
    }
    return next.emplace_back(value, 0.0);
}

void MarkovWordlist::GenerateChain(const std::vector<std::string>& words) {
    chain.clear();
    index.clear();
    for (const std::string& word : words) {
        const std::string lower = Lower(word);
        // Each word is learned once per context length, with as many start characters in front as
        // the context is long. With '^' and '$', "ab" gives ^→a, a→b, b→$ for length 1 and ^^→a,
        // ^a→b, ab→$ for length 2. The shorter contexts are what PickNext falls back on.
        for (int n = 1; n <= order; ++n) {
            const std::string framed =
                std::string(static_cast<std::size_t>(n), startCharacter) + lower + endCharacter;
            const auto length = static_cast<std::size_t>(n);
            for (std::size_t p = 0; p + length < framed.size(); ++p) {
                Entry(framed.substr(p, length), framed.substr(p + length, 1)).second += 1.0;
            }
        }
    }
    NormalizeChain();
}

void MarkovWordlist::NormalizeChain() {
    for (Context& context : chain) {
        double sum = 0.0;
        for (const auto& entry : context.next) {
            sum += entry.second;
        }
        // The sum is not zero: a context is created together with its first transition, which is
        // counted at once.
        for (auto& entry : context.next) {
            entry.second /= sum;
        }
    }
}

void MarkovWordlist::FlattenChain() {
    serializedChain.clear();
    for (const Context& context : chain) {
        for (const auto& [value, probability] : context.next) {
            serializedChain.push_back(ChainElement{context.key, value, probability});
        }
    }
}

// Assigns rather than adds, so if a key and value pair is stored twice the last probability wins.
// Two elements a→b of 0.5 leave a total of 0.5, which the sum check in Parse then refuses.
void MarkovWordlist::RebuildChain() {
    chain.clear();
    index.clear();
    for (const ChainElement& element : serializedChain) {
        Entry(element.Key, element.Value).second = element.Probability;
    }
}

// The reference is to a member that the next call of this method or of ToJson clears and refills.
const std::vector<ChainElement>& MarkovWordlist::SerializedChain() {
    FlattenChain();
    return serializedChain;
}

const MarkovWordlist::Context* MarkovWordlist::Find(const std::string& key) const {
    auto it = index.find(key);
    return it == index.end() ? nullptr : &chain[it->second];
}

// Takes the key by value because it is shortened from the front: an unseen "abc" is tried as "bc",
// then as "c". If that is unseen too, the word ends without a random number being drawn.
std::string MarkovWordlist::PickNext(std::string key) {
    const Context* context = Find(key);
    while (!context) {
        if (key.size() <= 1) {
            return std::string(1, endCharacter);
        }
        key.erase(0, 1);
        context = Find(key);
    }
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(random);
    double sum = 0.0;
    // Walks the running sum until it passes r. With a at 0.25 and b at 0.75, r = 0.3 passes over a
    // (0.25) and returns b (1.0).
    for (const auto& [value, probability] : context->next) {
        sum += probability;
        if (r < sum) {
            return value;
        }
    }
    return context->next.back().first; // the sum fell short of 1 by rounding
}

std::string MarkovWordlist::GenerateName(int minLength, int maxLength) {
    const auto maximum = static_cast<std::size_t>(std::max(maxLength, 1));
    const auto minimum = static_cast<std::size_t>(std::max(minLength, 0));
    std::string name;
    for (int start = 0; start < kFreshStarts; ++start) {
        std::string builder(static_cast<std::size_t>(order), startCharacter);
        std::string key = builder;
        for (int picks = 0; picks < PickBudget(order, maxLength); ++picks) {
            builder += PickNext(key);
            std::string s = builder;
            name.clear();
            for (char c : s) {
                if (c != startCharacter && c != endCharacter) {
                    name += c;
                }
            }
            // Tested before the minimum, so the maximum wins if the two limits conflict.
            if (name.size() >= maximum) {
                return name.substr(0, maximum);
            }
            // With order 2 and a minimum of 3, "^^ab$" gives only "ab", so `s` is cut to "^^a" and
            // the next key is "^a". If that yields c, the builder is "^^ab$c" and the name "abc".
            // The earlier end character is still found, so the name is returned as soon as it is
            // long enough.
            const std::size_t lastEnd = s.rfind(endCharacter);
            if (lastEnd != std::string::npos) {
                if (name.size() >= minimum) {
                    return name;
                }
                // Too short: go on from the context before the last letter, which
                // stays in the builder (and in the name) all the same.
                s.resize(lastEnd == 0 ? 0 : lastEnd - 1);
            }
            key = s.substr(s.size() - std::min(s.size(), static_cast<std::size_t>(order)));
            // Happens with order 1 when the first pick ends the word: "^$" is cut to nothing, and
            // drawing begins again from the start character.
            if (key.empty()) {
                key = std::string(1, startCharacter);
            }
        }
    }
    Engine::Log::Error("The name chain made no name of " + std::to_string(minLength) +
                       " letters or more in " + std::to_string(kFreshStarts) + " tries; using '" + name +
                       "'");
    return name;
}

std::string MarkovWordlist::ToJson() {
    FlattenChain();
    // One element per line: the file stays readable and its changes reviewable.
    std::string out = "{\n";
    out += "  \"Order\": " + std::to_string(order) + ",\n";
    out += "  \"StartCharacter\": " + nlohmann::json(std::string(1, startCharacter)).dump() + ",\n";
    out += "  \"EndCharacter\": " + nlohmann::json(std::string(1, endCharacter)).dump() + ",\n";
    out += "  \"Chain\": [";
    for (std::size_t i = 0; i < serializedChain.size(); ++i) {
        const ChainElement& e = serializedChain[i];
        nlohmann::ordered_json element;
        element["Key"] = e.Key;
        element["Value"] = e.Value;
        element["Probability"] = e.Probability;
        out += (i == 0 ? "\n    " : ",\n    ") + element.dump();
    }
    out += "\n  ]\n}\n";
    return out;
}

std::optional<MarkovWordlist> MarkovWordlist::Parse(std::string_view text, const std::string& file,
                                                    std::string* error) {
    auto refuse = [error](const std::string& why) {
        if (error) {
            *error = why;
        }
        return std::nullopt;
    };
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::exception& e) {
        return refuse(file + ": (file): not valid JSON: " + e.what());
    }
    MarkovWordlist list;
    StrictJson f(root, file);
    std::int32_t order = 0;
    std::string start;
    std::string end;
    f.Int("Order", order);
    f.String("StartCharacter", start);
    f.String("EndCharacter", end);
    const nlohmann::json* elements = f.Array("Chain");
    f.RejectUnknown();
    if (f.Ok() && order < 1) {
        f.Fail("Order", "must be >= 1");
    }
    if (f.Ok() && order > kMaxOrder) {
        f.Fail("Order", "must be at most " + std::to_string(kMaxOrder));
    }
    // GenerateName strips both characters and looks for the end one, so they have to be
    // distinguishable.
    if (f.Ok() && (start.size() != 1 || end.size() != 1 || start == end)) {
        f.Fail("StartCharacter", "the start and end characters must be two different single characters");
    }
    if (!f.Ok()) {
        return refuse(*f.Error());
    }
    list.order = order;
    list.startCharacter = start[0];
    list.endCharacter = end[0];
    for (std::size_t i = 0; i < elements->size(); ++i) {
        const std::string where = file + ": Chain[" + std::to_string(i) + "]";
        StrictJson e((*elements)[i], where);
        ChainElement element;
        e.String("Key", element.Key);
        e.String("Value", element.Value);
        e.Number("Probability", element.Probability);
        e.RejectUnknown();
        // GenerateName looks up at most Order characters, so it would never reach a longer key.
        if (e.Ok() && (element.Key.empty() || element.Key.size() > static_cast<std::size_t>(order))) {
            e.Fail("Key", "must be 1 to Order characters long");
        }
        if (e.Ok() && element.Value.size() != 1) {
            e.Fail("Value", "must be one character");
        }
        if (e.Ok() && !(element.Probability > 0.0 && element.Probability <= 1.0)) {
            e.Fail("Probability", "must be above 0 and at most 1");
        }
        if (!e.Ok()) {
            return refuse(*e.Error());
        }
        list.serializedChain.push_back(std::move(element));
    }
    if (list.serializedChain.empty()) {
        return refuse(file + ": Chain: the chain is empty");
    }
    list.RebuildChain();
    for (const Context& context : list.chain) {
        double sum = 0.0;
        for (const auto& entry : context.next) {
            sum += entry.second;
        }
        // The tolerance admits rounded values: three elements of 0.3333 add up to 0.9999 and pass.
        if (sum < 0.999 || sum > 1.001) {
            return refuse(file + ": Chain: the probabilities after '" + context.key + "' add up to " +
                          std::to_string(sum) + ", not 1");
        }
    }
    return list;
}

std::shared_ptr<MarkovWordlist> MarkovWordlist::Load(const std::string& folder, std::string* error) {
    return Vond::LeagueSystem::detail::LoadDataFile<MarkovWordlist>(folder, kFileName, error);
}

} // namespace Vond::LeaderBoard::Runtime
