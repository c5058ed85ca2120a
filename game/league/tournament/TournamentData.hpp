#pragma once
// The tournament's content (assets/league/TournamentData.json): the countries
// the ladder draws its fifteen opponents from, each with its flat flag, the
// colour of the player's current slot and the pictures of every tier. Loading
// refuses a list the ladder cannot be drawn from, so a bad file stops the start,
// not a match.

#include <glm/vec4.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vond::LeagueSystem {

// One picture of the interface: a procedural sprite name and its tint.
struct TierPicture {
    std::string Sprite;
    glm::vec4 Colour{1.0f};
};

struct TournamentTier {
    std::string Name;
    TierPicture Lig;
    TierPicture Background;
    TierPicture Cup;
};

struct TournamentData {
    static constexpr const char* kFileName = "TournamentData.json";
    static constexpr int kOpponents = 15; // a sixteen-team ladder, the player's "USA" included

    glm::vec4 CurrentSlotColour{1.0f};
    std::vector<std::string> CountryNames;
    // Sprite names of the flags, one per country name, in the same order.
    std::vector<std::string> CountryFlags;
    std::vector<TournamentTier> Tiers; // easiest first

    // None, with "<file>: <field>: <problem>" in `error`, for a text that is not
    // the layout, has fewer than 15 countries, a name twice or "USA", or no tier.
    static std::optional<TournamentData> Parse(std::string_view text, const std::string& file,
                                               std::string* error);
    // <folder>/TournamentData.json; none, with one error line, when missing or refused.
    static std::shared_ptr<TournamentData> Load(const std::string& folder, std::string* error = nullptr);
};

} // namespace Vond::LeagueSystem
