#include "engine/platform/sdl/detail/SpriteShape.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

// Flat flag designs, simplified the way flag emoji and sports apps draw them:
// the right colours in the right layout, emblems reduced to a disc or a dot.
namespace Engine::detail {
namespace {

glm::vec4 Hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

FlagDesign Make(FlagPattern pattern, unsigned a, unsigned b, unsigned c, glm::vec4 param = glm::vec4(0.0f),
                int stripes = 3, unsigned emblem = 0xFFFFFF) {
    FlagDesign d;
    d.pattern = pattern;
    d.colours[0] = Hex(a);
    d.colours[1] = Hex(b);
    d.colours[2] = Hex(c);
    d.param = param;
    d.stripes = stripes;
    d.emblem = Hex(emblem);
    return d;
}

std::string Key(const std::string& name) {
    std::string k;
    for (unsigned char ch : name) {
        if (std::isalnum(ch)) {
            k.push_back(static_cast<char>(std::tolower(ch)));
        }
    }
    return k;
}

struct Entry {
    const char* name;
    FlagDesign design;
};

const std::vector<Entry>& Table() {
    using P = FlagPattern;
    static const std::vector<Entry> table = {
        {"USA", Make(P::Stars, 0xB22234, 0xFFFFFF, 0x3C3B6E, {}, 13)},
        {"Brazil", Make(P::Rhombus, 0x009C3B, 0xFFDF00, 0x002776)},
        {"Germany", Make(P::Horizontal, 0x000000, 0xDD0000, 0xFFCE00)},
        {"France", Make(P::Vertical, 0x0055A4, 0xFFFFFF, 0xEF4135)},
        {"Italy", Make(P::Vertical, 0x009246, 0xFFFFFF, 0xCE2B37)},
        {"Japan", Make(P::Disc, 0xFFFFFF, 0xBC002D, 0xBC002D, {0.3f, 0, 0, 0})},
        {"Spain", Make(P::Horizontal, 0xAA151B, 0xF1BF00, 0xAA151B, {1, 0, 0, 0})},
        {"Netherlands", Make(P::Horizontal, 0xAE1C28, 0xFFFFFF, 0x21468B)},
        {"Canada", Make(P::Vertical, 0xD80621, 0xFFFFFF, 0xD80621, {1, 0.3f, 0, 1}, 3, 0xD80621)},
        {"Australia", Make(P::Canton, 0x00008B, 0xFFFFFF, 0xE4002B)},
        {"Sweden", Make(P::Cross, 0x006AA7, 0xFECC00, 0xFECC00, {1, 0, 0, 0})},
        {"Poland", Make(P::Horizontal, 0xFFFFFF, 0xDC143C, 0xDC143C, {}, 2)},
        {"Argentina", Make(P::Horizontal, 0x74ACDF, 0xFFFFFF, 0x74ACDF, {0, 0.12f, 0, 0}, 3, 0xF6B40E)},
        {"Norway", Make(P::Cross, 0xBA0C2F, 0xFFFFFF, 0x00205B, {1, 0, 0, 0})},
        {"Switzerland", Make(P::Cross, 0xDA291C, 0xFFFFFF, 0xFFFFFF)},
        {"Mexico", Make(P::Vertical, 0x006847, 0xFFFFFF, 0xCE1126, {0, 0.15f, 0, 0}, 3, 0x8C5A2B)},
    };
    return table;
}

} // namespace

const std::vector<std::string>& FlagCountries() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const Entry& e : Table()) {
            n.emplace_back(e.name);
        }
        return n;
    }();
    return names;
}

FlagDesign FlagFromDescription(const std::string& description) {
    const FlagDesign pennant = Make(FlagPattern::Pennant, 0xE9EEF4, 0xB8C4D2, 0x8A99AD);
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = description.find('/', start);
        parts.push_back(description.substr(start, slash == std::string::npos ? slash : slash - start));
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    if (parts.size() != 9) {
        return pennant;
    }
    auto number = [](const std::string& text, float& out) {
        char* end = nullptr;
        out = std::strtof(text.c_str(), &end);
        return !text.empty() && end == text.c_str() + text.size() && out >= 0.0f && out <= 64.0f;
    };
    auto colour = [](const std::string& text, unsigned& out) {
        if (text.size() != 6 ||
            !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; })) {
            return false;
        }
        out = static_cast<unsigned>(std::strtoul(text.c_str(), nullptr, 16));
        return true;
    };
    float pattern = 0.0f;
    float stripes = 0.0f;
    float option = 0.0f;
    float emblemSize = 0.0f;
    float leaf = 0.0f;
    unsigned a = 0, b = 0, c = 0, emblem = 0;
    const bool ok = number(parts[0], pattern) && number(parts[1], stripes) && colour(parts[2], a) &&
                    colour(parts[3], b) && colour(parts[4], c) && number(parts[5], option) &&
                    number(parts[6], emblemSize) && number(parts[7], leaf) && colour(parts[8], emblem);
    const int kind = static_cast<int>(pattern);
    if (!ok || static_cast<float>(kind) != pattern || kind > static_cast<int>(FlagPattern::Canton) ||
        stripes < 1.0f || stripes > 16.0f) {
        return pennant;
    }
    return Make(static_cast<FlagPattern>(kind), a, b, c,
                glm::vec4(option, emblemSize, 0.0f, leaf > 0.0f ? 1 : 0), static_cast<int>(stripes), emblem);
}

FlagDesign FlagFor(const std::string& country) {
    static const std::map<std::string, FlagDesign> byKey = [] {
        std::map<std::string, FlagDesign> m;
        for (const Entry& e : Table()) {
            m.emplace(Key(e.name), e.design);
        }
        m.emplace("unitedstates", m.at("usa"));
        m.emplace("holland", m.at("netherlands"));
        return m;
    }();
    const auto it = byKey.find(Key(country));
    if (it != byKey.end()) {
        return it->second;
    }
    return Make(FlagPattern::Pennant, 0xE9EEF4, 0xB8C4D2, 0x8A99AD);
}

} // namespace Engine::detail
