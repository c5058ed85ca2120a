#pragma once
// The match view: behind and above the player's half (z < 0), looking across
// the net so the player's pair is large at the bottom of a portrait screen and
// the whole enemy half stays in view, with the day sky behind.

#include "engine/core/Scene.hpp"
#include "engine/render/Material.hpp"

#include <glm/glm.hpp>

namespace Vond::Content {

struct MatchView {
    static constexpr glm::vec3 kPosition{0.0f, 9.0f, -15.0f}; // metres
    static constexpr glm::vec3 kLookAt{0.0f, 0.8f, 3.0f};
    static constexpr float kFieldOfView = 56.0f; // vertical degrees, for a 9:16 screen
};

// The day sky: "_TopColor" and "_BottomColor" of a gradient material that game
// code may recolour (the sky palette cycle).
Engine::MaterialPtr MakeDaySky();

// Adds "Main Camera" (tagged "MainCamera") at the match view with `sky` behind it.
Engine::Object& AddMatchCamera(Engine::Scene& scene, Engine::MaterialPtr sky = nullptr);

} // namespace Vond::Content
