#pragma once
// What a frame may cost: how many samples it is drawn with and at what internal
// scale the 3D scene is drawn. On a GPU multisampling is nearly free; on a
// software rasteriser every sample is shaded, stored and resolved on the CPU
// (at 540 × 960, 4× cost as much as the whole frame at 1080 × 1920), and every
// pixel of the scene runs the compiled shaders on the CPU, so there the scene is
// drawn smaller and stretched to the window while text and panels stay sharp.

#include "engine/core/RenderQuality.hpp"

namespace Engine::detail {

// Above this many pixels a software rasteriser draws without multisampling even at
// high quality (1080 × 1920 is 2.07 M).
inline constexpr long long kSoftwareMsaaPixelLimit = 1280LL * 720LL;
// At low quality a software rasteriser draws the scene with at most this many pixels, 1080 × 1920:
// measured on Mesa's llvmpipe, stretching a smaller scene over a 1080 × 1920 window (a bilinear blit
// of every window pixel, and a target of its own, 9 MB) cost about what it saved at 0.67 per axis and
// saved 10 to 20 % at 0.5, which already softens the court lines; so the reference size and smaller
// draw at full size and only larger windows (a 4K full screen) draw their scene smaller.
inline constexpr long long kSoftwareScenePixels = 1080LL * 1920LL;
// Below this the scene turns visibly soft; larger windows pay for the extra pixels.
inline constexpr float kSoftwareMinSceneScale = 0.5f;

// True for renderer strings of CPU rasterisers ("llvmpipe (LLVM 15.0.7, 256 bits)", "softpipe", ...).
bool IsSoftwareRenderer(const char* glRenderer);

// The samples to ask for: `wanted` (0 or less: none), or none for a large frame on a software rasteriser.
int ChooseSamples(int wanted, int width, int height, bool softwareRenderer);

struct FrameBudget {
    int samples = 0;         // multisampling of the frame, 0 for none
    float sceneScale = 1.0f; // the 3D scene's size per axis relative to the window, (0, 1]
};

// Automatic is low on a software rasteriser and high elsewhere. Low draws without samples (and, in
// software, the scene within `softwareScenePixels`); high draws with `wanted` samples where ChooseSamples
// allows.
FrameBudget ChooseBudget(RenderQuality quality, int wanted, int width, int height, bool softwareRenderer,
                         long long softwareScenePixels = kSoftwareScenePixels);

// Frames per second to hold without vertical sync: the display's refresh rate divided by the
// whole number that brings it nearest to `targetFps` from above (144 Hz at a 60 target: 72),
// so frames land on refreshes evenly. A refresh rate of 0 (unknown) gives the target; neither
// known gives 60. 0 or less for either means unknown.
double FrameCapHz(int refreshHz, int targetFps);

} // namespace Engine::detail
