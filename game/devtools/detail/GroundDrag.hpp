#pragma once
// Screen drags that aim a shot on the sand the way the serve and dunk
// indicators read them: the drag's direction is the direction between the two
// ground points under the finger, its length in pixels over the screen height
// sets the distance. Solves for the end pixel of a drag that aims at a court point.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace Engine {
class Camera;
}

namespace Vond::DevTools::detail {

// Where the ray through `screen` meets the ground plane y = 0; none when it
// points above the horizon.
std::optional<glm::vec3> GroundUnder(const Engine::Camera& camera, glm::vec2 screen);

// The end pixel of a straight drag from `start` whose ground direction is that
// of `aim` (x, z from the court's origin) and whose length is `pixels`. The end
// may lie past the horizon (or off the screen) for a long aim. None when the
// start pixel is not over the ground or `aim` has no horizontal length.
std::optional<glm::vec2> DragEnd(const Engine::Camera& camera, glm::vec2 start, glm::vec3 aim, float pixels);

// Pixels of drag the indicators turn into `metres` from the court's origin:
// metres = multiplier x (pixels / screen height) x 0.75.
float DragPixelsFor(float metres, float shotDistanceMultiplier, float screenHeight);

} // namespace Vond::DevTools::detail
