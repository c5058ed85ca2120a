#pragma once
// Where things stand in the match scene, court frame (metres, y up, net at
// z = 0, the player's half z < 0). The court lines follow the serve-out rule:
// x = ±2.65, z = ±6.5.
//
// Court points of the player's half, three per area. Bands from the net:
// Front z >= -2, Mid -3.75 <= z < -2, Back z < -3.75 (AreaController's bounds).

#include <array>
#include <glm/vec3.hpp>

namespace Vond::Content::MatchLayout {

using Points = std::array<glm::vec3, 3>;

inline constexpr Points kLeftFront{{{-0.9f, 0.0f, -1.2f}, {-1.7f, 0.0f, -1.0f}, {-1.3f, 0.0f, -1.7f}}};
inline constexpr Points kLeftMid{{{-0.9f, 0.0f, -2.6f}, {-1.7f, 0.0f, -2.4f}, {-1.3f, 0.0f, -3.3f}}};
inline constexpr Points kLeftBack{{{-0.9f, 0.0f, -4.6f}, {-1.7f, 0.0f, -4.3f}, {-1.3f, 0.0f, -5.4f}}};
inline constexpr Points kRightFront{{{0.9f, 0.0f, -1.2f}, {1.7f, 0.0f, -1.0f}, {1.3f, 0.0f, -1.7f}}};
inline constexpr Points kRightMid{{{0.9f, 0.0f, -2.6f}, {1.7f, 0.0f, -2.4f}, {1.3f, 0.0f, -3.3f}}};
inline constexpr Points kRightBack{{{0.9f, 0.0f, -4.6f}, {1.7f, 0.0f, -4.3f}, {1.3f, 0.0f, -5.4f}}};

// Enemy 1 covers the +x half of its side, enemy 2 the -x half.
inline constexpr Points kEnemy1Wait{{{1.3f, 0.0f, 3.5f}, {1.6f, 0.0f, 4.3f}, {1.0f, 0.0f, 2.9f}}};
inline constexpr Points kEnemy2Wait{{{-1.3f, 0.0f, 3.5f}, {-1.6f, 0.0f, 4.3f}, {-1.0f, 0.0f, 2.9f}}};

// Serving spots behind each end line.
inline constexpr Points kPlayerServe{{{-1.6f, 0.0f, -7.3f}, {0.0f, 0.0f, -7.3f}, {1.6f, 0.0f, -7.3f}}};
inline constexpr Points kEnemyServe{{{-1.6f, 0.0f, 7.3f}, {0.0f, 0.0f, 7.3f}, {1.6f, 0.0f, 7.3f}}};

inline constexpr glm::vec3 kPlayerStart{-1.3f, 0.0f, -4.0f};
inline constexpr glm::vec3 kPartnerStart{1.3f, 0.0f, -4.0f};
inline constexpr glm::vec3 kEnemy1Start{1.3f, 0.0f, 3.5f};
inline constexpr glm::vec3 kEnemy2Start{-1.3f, 0.0f, 3.5f};
inline constexpr glm::vec3 kBallStart{0.0f, 0.15f, 6.9f}; // resting on the sand by the enemies' serve

inline constexpr float kCircleTriggerRadius = 0.8f;        // m, how close the steered athlete must come
inline constexpr glm::vec3 kHandOffset{0.3f, 1.9f, 0.35f}; // m, where a server holds the ball

} // namespace Vond::Content::MatchLayout
