#pragma once
// The beach the match is played on, built from code: the sand court
// (5.3 m × 13 m, white 5 cm lines at x = ±2.65 and z = ±6.5), the net across
// z = 0 (top 2.24 m, dark navy mesh, white bands, padded posts, red and white
// antennas), the sea beyond the enemy's end line with its foam line, and a few
// palms, umbrellas and boards around. Metres, court frame (y up, the player's
// half at z < 0).

#include "engine/core/Scene.hpp"

namespace Vond::Content {

struct CourtSize {
    static constexpr float kHalfWidth = 2.65f; // x of the side lines' centres
    static constexpr float kHalfLength = 6.5f; // z of the end lines' centres
    static constexpr float kLineWidth = 0.05f;
    static constexpr float kNetTop = 2.24f;
    static constexpr float kNetDepth = 1.0f; // height of the mesh below the top band
    static constexpr float kPostX = 3.4f;
    static constexpr float kShoreZ = 22.0f; // where the sand meets the sea
};

// Adds the object "Court" with children "Sand", "Lines", "Net", "Sea", "Scenery"; returns it.
Engine::Object& BuildCourt(Engine::Scene& scene);

// The pieces, for scenes that want only some of them; each adds one child of `parent`.
Engine::Object& BuildSand(Engine::Object& parent);
Engine::Object& BuildLines(Engine::Object& parent);
Engine::Object& BuildNet(Engine::Object& parent);
Engine::Object& BuildSea(Engine::Object& parent);
Engine::Object& BuildScenery(Engine::Object& parent);

} // namespace Vond::Content
