/*
 * Turns the tournament's JSON text into checked content, or into one error message that names the
 * place of the problem. Parse reads the root, then hands each entry to ReadCountry or ReadTier,
 * and the first bad entry ends the whole load, so a caller does not receive partly filled data.
 * Each level reads its fields through a StrictJson that remembers a failure. Values and array
 * pointers taken from it are used only after Ok has been asked.
 */
#include "game/league/tournament/TournamentData.hpp"

#include "engine/core/Log.hpp"
#include "game/league/detail/LoadDataFile.hpp"
#include "game/league/detail/StrictJson.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace Vond::LeagueSystem {

using detail::StrictJson;

namespace {

// Lets a caller report and return in one step; the message is dropped when no error string was
// passed.
std::optional<TournamentData> Refuse(std::string* error, const std::string& why) {
    if (error) {
        *error = why;
    }
    return std::nullopt;
}

// "#RRGGBB" as its six hex digits; none for anything else.
std::optional<std::string> HexDigits(const std::string& text) {
    // The length is tested first, so the index and the range after it are valid. The predicate
    // takes unsigned char because isxdigit is undefined for negative values. Letter case is kept:
    // "#1a2B3c" gives "1a2B3c".
    if (text.size() != 7 || text[0] != '#' ||
        !std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; })) {
        return std::nullopt;
    }
    return text.substr(1);
}

// Expects the six digits HexDigits returns; an empty string would make stoul throw. "FF8000"
// becomes red 1.0, green 128 / 255, about 0.502, blue 0 and alpha 1.
glm::vec4 ColourOf(const std::string& digits) {
    const unsigned rgb = static_cast<unsigned>(std::stoul(digits, nullptr, 16));
    return {static_cast<float>((rgb >> 16) & 0xFFu) / 255.0f, static_cast<float>((rgb >> 8) & 0xFFu) / 255.0f,
            static_cast<float>(rgb & 0xFFu) / 255.0f, 1.0f};
}

// The interface's flag patterns, numbered as its "flagdesign:" sprite names number them.
constexpr std::array<const char*, 7> kPatterns = {"Horizontal", "Vertical", "Disc",  "Cross",
                                                  "Stars",      "Rhombus",  "Canton"};

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// A failure is also recorded in the reader, so callers may ignore the result and ask Ok once after
// all fields. On failure the digits are left untouched.
bool ReadColour(StrictJson& f, const char* name, std::string& digits) {
    std::string text;
    f.String(name, text);
    if (!f.Ok()) {
        return false;
    }
    if (auto parsed = HexDigits(text)) {
        digits = *parsed;
        return true;
    }
    f.Fail(name, "'" + text + "' is not a colour written #RRGGBB");
    return false;
}

// Builds the flag's sprite name out of the country's design fields. All fields are read first and
// their values are checked only if the reading went well.
bool ReadCountry(const nlohmann::json& object, const std::string& where, std::string& name, std::string& flag,
                 std::string* error) {
    StrictJson f(object, where);
    std::string pattern;
    std::int32_t stripes = 0;
    double option = 0.0;
    double emblemSize = 0.0;
    bool leaf = false;
    std::string emblem;
    f.String("Name", name);
    f.String("Pattern", pattern);
    f.Int("Stripes", stripes);
    const nlohmann::json* colours = f.Array("Colours");
    f.Number("Option", option);
    f.Number("EmblemSize", emblemSize);
    ReadColour(f, "EmblemColour", emblem);
    f.Bool("Leaf", leaf);
    f.RejectUnknown();
    std::string spelled;
    // The colours pointer is followed only inside this branch, once the array is known to have
    // been read.
    if (f.Ok()) {
        // The position in kPatterns becomes the number in the sprite name, Disc being 2, so
        // reordering that array would change the flags.
        const auto* known = std::find(kPatterns.begin(), kPatterns.end(), pattern);
        if (known == kPatterns.end()) {
            f.Fail("Pattern", "'" + pattern +
                                  "' is not one of Horizontal, Vertical, Disc, Cross, Stars, "
                                  "Rhombus, Canton");
        } else if (name.empty()) {
            f.Fail("Name", "must not be empty");
        } else if (stripes < 1 || stripes > 16) {
            f.Fail("Stripes", "must be 1 to 16");
        } else if (option < 0.0 || option > 1.0 || emblemSize < 0.0 || emblemSize > 0.5) {
            f.Fail("Option", "Option must be 0 to 1 and EmblemSize 0 to 0.5");
        } else if (colours->size() != 3) {
            f.Fail("Colours", "three colours are needed");
        } else {
            // Vertical with 3 stripes, colours #112233, #445566 and #778899, option 0.5, emblem
            // size 0.25, no leaf and emblem colour #AABBCC is spelled
            // "flagdesign:1/3/112233/445566/778899/0.5/0.25/0/AABBCC".
            spelled =
                "flagdesign:" + std::to_string(known - kPatterns.begin()) + "/" + std::to_string(stripes);
            for (const nlohmann::json& colour : *colours) {
                // The type is tested before get, which throws on anything but a string; the only
                // catch in Parse surrounds the JSON parsing, not this call.
                std::optional<std::string> digits =
                    colour.is_string() ? HexDigits(colour.get<std::string>()) : std::nullopt;
                if (!digits) {
                    f.Fail("Colours", "each colour is written #RRGGBB");
                    break;
                }
                spelled += "/" + *digits;
            }
            spelled +=
                "/" + Number(option) + "/" + Number(emblemSize) + "/" + (leaf ? "1" : "0") + "/" + emblem;
        }
    }
    // Asked a second time because the value checks above can fail the reader too. A name half
    // spelled when the colour loop broke off is dropped here.
    if (!f.Ok()) {
        if (error) {
            *error = *f.Error();
        }
        return false;
    }
    flag = spelled;
    return true;
}

// Fills the tier's names and sprites directly, so after a failure the tier is incomplete and the
// caller has to discard it.
bool ReadTier(const nlohmann::json& object, const std::string& where, TournamentTier& tier,
              std::string* error) {
    StrictJson f(object, where);
    std::string lig;
    std::string background;
    std::string cup;
    f.String("Name", tier.Name);
    f.String("LigSprite", tier.Lig.Sprite);
    ReadColour(f, "LigColour", lig);
    f.String("BackgroundSprite", tier.Background.Sprite);
    ReadColour(f, "BackgroundColour", background);
    f.String("CupSprite", tier.Cup.Sprite);
    ReadColour(f, "CupColour", cup);
    f.RejectUnknown();
    if (!f.Ok()) {
        if (error) {
            *error = *f.Error();
        }
        return false;
    }
    // The digits can be converted only after the check above, since a colour that failed to read
    // leaves its string empty.
    tier.Lig.Colour = ColourOf(lig);
    tier.Background.Colour = ColourOf(background);
    tier.Cup.Colour = ColourOf(cup);
    return true;
}

} // namespace

std::optional<TournamentData> TournamentData::Parse(std::string_view text, const std::string& file,
                                                    std::string* error) {
    nlohmann::json root;
    try {
        // Comments in the file are accepted. Syntax errors arrive as exceptions and leave as an
        // ordinary error message.
        root = nlohmann::json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::exception& e) {
        return Refuse(error, file + ": (file): not valid JSON: " + e.what());
    }
    TournamentData data;
    StrictJson f(root, file);
    std::string slot;
    ReadColour(f, "CurrentSlotColour", slot);
    const nlohmann::json* countries = f.Array("Countries");
    const nlohmann::json* tiers = f.Array("Tiers");
    f.RejectUnknown();
    if (!f.Ok()) {
        return Refuse(error, *f.Error());
    }
    data.CurrentSlotColour = ColourOf(slot);
    std::set<std::string> names;
    for (std::size_t i = 0; i < countries->size(); ++i) {
        const std::string where = file + ": Countries[" + std::to_string(i) + "]";
        std::string name;
        std::string flag;
        if (!ReadCountry((*countries)[i], where, name, flag, error)) {
            // ReadCountry has already written the message, so nothing is added here.
            return std::nullopt;
        }
        // A country's name is also its saved key, and "USA" is the player's own.
        if (name == "USA" || !names.insert(name).second) {
            // The insert fails for a name seen before. Two entries with one name would share a
            // single saved place, and the later one would overwrite the earlier.
            return Refuse(error, where + ": Name: '" + name + "' is the player's team or given twice");
        }
        // Name and flag are added together, which keeps both lists the same length and in the same
        // order.
        data.CountryNames.push_back(name);
        data.CountryFlags.push_back(flag);
    }
    // Every entry counted here has passed its checks: 15 countries are accepted, 14 are refused.
    if (static_cast<int>(data.CountryNames.size()) < kOpponents) {
        return Refuse(error, file + ": Countries: at least 15 are needed to fill a ladder");
    }
    for (std::size_t i = 0; i < tiers->size(); ++i) {
        TournamentTier tier;
        if (!ReadTier((*tiers)[i], file + ": Tiers[" + std::to_string(i) + "]", tier, error)) {
            return std::nullopt;
        }
        data.Tiers.push_back(std::move(tier));
    }
    if (data.Tiers.empty()) {
        return Refuse(error, file + ": Tiers: at least one tier is needed");
    }
    return data;
}

std::shared_ptr<TournamentData> TournamentData::Load(const std::string& folder, std::string* error) {
    return detail::LoadDataFile<TournamentData>(folder, kFileName, error);
}

} // namespace Vond::LeagueSystem
