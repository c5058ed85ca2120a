#pragma once
// The player's rendering quality, kept in the save as "GraphicsQuality" ("low" or "high").
// --quality writes it; without one the saved choice holds; with neither the window back end
// decides from the machine (low on a software rasteriser).

#include "app/Options.hpp"
#include "engine/core/Runtime.hpp"

namespace Vond::App {

inline constexpr const char* kGraphicsQualityKey = "GraphicsQuality";

// Call once the save is open: stores --quality when given, then sets the runtime's quality from the save.
void ApplyRenderQuality(const Options& options, Engine::Runtime& runtime);

} // namespace Vond::App
