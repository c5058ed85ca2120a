#pragma once
// The match's own canvas: the score board at the top centre (the two score
// labels "PlayerScoreText" and "EnemyScoreText" in their teams' colours, the
// player's badge and the opponent's, "EnemyFlag"), the on-screen joystick,
// and over them the serve and dunk aiming controls (full-screen, taking
// touches only while one of them is open), their shared "drag to aim" hint
// and the dunk's timer; over everything the start screen's touch area, hidden
// until the level has loaded. The aim markers are world objects of the match
// scene; the dunk's is a ring on the sand, shown while the player aims.

#include <cstdint>

namespace Engine {
class Scene;
}
namespace Vond::Dunewave {
class DynamicJoystick;
class DunksIndicatorController;
class ServeIndicatorController;
class StartScreenControl;
} // namespace Vond::Dunewave

namespace Vond::Content {

// Physics layer of the sand: the aim's touch ray hits only this layer, so an
// athlete standing in the line of sight does not catch it.
inline constexpr int kGroundLayer = 8;
inline constexpr std::uint32_t kGroundLayerMask = 1u << kGroundLayer;
inline constexpr int kMatchCanvasSortOrder = 5; // over the frame's touch controls, under the menus

struct MatchCanvas {
    Dunewave::DynamicJoystick* Joystick = nullptr;
    Vond::Dunewave::ServeIndicatorController* ServeIndicator = nullptr;
    Vond::Dunewave::DunksIndicatorController* DunkIndicator = nullptr;
    Vond::Dunewave::StartScreenControl* StartScreen = nullptr;
};

MatchCanvas BuildMatchCanvas(Engine::Scene& scene);

} // namespace Vond::Content
