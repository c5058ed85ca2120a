/*
 * Turns a view's written name into its enum value by dropping whitespace and comparing the rest,
 * case included, with a fixed table.
 */
#include "game/match/camera/CameraStates.hpp"

#include <array>
#include <cctype>
#include <string>

namespace Vond::Dunewave {

std::optional<CameraStates> ParseCameraState(std::string_view name) {
    static constexpr std::array<std::string_view, 6> kNames = {"MatchCam", "ServicesCam", "DunkCam",
                                                               "GameCam1", "GameCam2",    "GameCam3"};
    std::string compact;
    for (char c : name) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            compact.push_back(c);
        }
    }
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (compact == kNames[i]) {
            // The index becomes the enum value, so kNames must keep the enum's order: "Dunk Cam"
            // compacts to "DunkCam", index 2.
            return static_cast<CameraStates>(i);
        }
    }
    return std::nullopt;
}

} // namespace Vond::Dunewave
