/*
 * Named colours shared by the scene builders, each given as a hex RGB value.
 */
#pragma once
// The beach's colours in one place, so the court, the scenery and the HUD agree.

#include "engine/render/Material.hpp"

namespace Vond::Content::Palette {

// BuildSand blends these three: kSand on the court, kSandEdge away from it, kWetSand toward the
// shore.
inline const glm::vec4 kSand = Engine::Rgb(0xEBCB8B);
inline const glm::vec4 kSandEdge = Engine::Rgb(0xD9B26F);
inline const glm::vec4 kWetSand = Engine::Rgb(0xC49A5E);
inline const glm::vec4 kLine = Engine::Rgb(0xFFFFFF);
inline const glm::vec4 kNavy = Engine::Rgb(0x1A2540);
// Only the red, green and blue are used by the net's sheet, which sets its own alpha.
inline const glm::vec4 kNavySheet = Engine::Rgb(0x16204A);
inline const glm::vec4 kPad = Engine::Rgb(0x2B5FA8);
inline const glm::vec4 kAntennaRed = Engine::Rgb(0xE8383D);
inline const glm::vec4 kSeaNear = Engine::Rgb(0x3CC6D8);
inline const glm::vec4 kSeaFar = Engine::Rgb(0x1B6FA8);
inline const glm::vec4 kFoam = Engine::Rgb(0xF4FBFF);
inline const glm::vec4 kSkyTop = Engine::Rgb(0x3E8EDE);
// Also the match camera's background colour, so change both uses together.
inline const glm::vec4 kSkyHorizon = Engine::Rgb(0xBFE6F5);
inline const glm::vec4 kBallWhite = Engine::Rgb(0xFFF8E1);
inline const glm::vec4 kBallYellow = Engine::Rgb(0xFFD23F);
inline const glm::vec4 kBallBlue = Engine::Rgb(0x2167C4);

} // namespace Vond::Content::Palette
