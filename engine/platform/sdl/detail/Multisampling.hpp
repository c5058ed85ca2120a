#pragma once
// How many samples a frame is drawn with. On a GPU multisampling is nearly
// free; on a software rasteriser every sample is shaded, stored and resolved
// on the CPU, which at phone resolutions costs more than the rest of the frame,
// while the pixels are already too small for stair steps to show much.

namespace Engine::detail {

// Above this many pixels a software rasteriser draws without multisampling (1080 × 1920 is 2.07 M).
inline constexpr long long kSoftwareMsaaPixelLimit = 1280LL * 720LL;

// True for renderer strings of CPU rasterisers ("llvmpipe (LLVM 15.0.7, 256 bits)", "softpipe", ...).
bool IsSoftwareRenderer(const char* glRenderer);

// The samples to ask for: `wanted` (0 or less: none), or none for a large frame on a software rasteriser.
int ChooseSamples(int wanted, int width, int height, bool softwareRenderer);

} // namespace Engine::detail
