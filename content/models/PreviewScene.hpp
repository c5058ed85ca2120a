#pragma once
// A still moment of a rally for looking at the renderer: the court, the match
// camera, both pairs in their ready stance, the ball in the air over the
// player's half with its reaction ring on the sand, and a small heads-up
// display (score panel, joystick zone).

#include "engine/core/Runtime.hpp"
#include "engine/core/Scene.hpp"

namespace Vond::Content {

inline constexpr const char* kPreviewSceneName = "RenderPreview";
inline constexpr const char* kPreviewScenePath = "Scenes/RenderPreview.scene";

void BuildPreviewScene(Engine::Scene& scene);
// The score panel and joystick zone on an overlay canvas named "Hud".
Engine::Object& BuildPreviewHud(Engine::Scene& scene);
void RegisterPreviewScene(Engine::Runtime& runtime);

} // namespace Vond::Content
