/*
 * Decides what a frame may cost from the renderer, the window size and the chosen quality.
 * IsSoftwareRenderer supplies the flag that ChooseSamples and ChooseBudget take, and FrameCapHz
 * separately works out a pace for frames. The functions hold no state and make no GL calls.
 */
#include "engine/platform/sdl/detail/Multisampling.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

namespace Engine::detail {

// Matches a name anywhere in the string, with case respected. A null string counts as a GPU.
bool IsSoftwareRenderer(const char* glRenderer) {
    if (glRenderer == nullptr) {
        return false;
    }
    for (const char* name : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer", "lavapipe"}) {
        if (std::strstr(glRenderer, name) != nullptr) {
            return true;
        }
    }
    return false;
}

int ChooseSamples(int wanted, int width, int height, bool softwareRenderer) {
    if (wanted <= 0 || width <= 0 || height <= 0) {
        return 0;
    }
    // The product is widened first so that large sizes cannot overflow int. A frame of exactly
    // 1280 × 720 keeps its samples; one more row loses them.
    if (softwareRenderer && static_cast<long long>(width) * height > kSoftwareMsaaPixelLimit) {
        return 0;
    }
    return wanted;
}

FrameBudget ChooseBudget(RenderQuality quality, int wanted, int width, int height, bool softwareRenderer,
                         long long softwareScenePixels) {
    // Automatic is settled first, so the branches below see only a definite choice. On a GPU, low
    // quality leaves the defaults: no samples and full scale.
    if (quality == RenderQuality::Automatic) {
        quality = softwareRenderer ? RenderQuality::Low : RenderQuality::High;
    }
    FrameBudget budget;
    if (quality == RenderQuality::High) {
        budget.samples = ChooseSamples(wanted, width, height, softwareRenderer);
    } else if (softwareRenderer) {
        const double pixels = static_cast<double>(width) * static_cast<double>(height);
        // An empty window fails this test and so never reaches the division.
        if (pixels > static_cast<double>(softwareScenePixels)) {
            // The square root turns a ratio of areas into a scale per axis. With the default
            // limit, 2560 × 1440 has a ratio of 0.5625 and gets 0.75, and 3840 × 2160 has 0.25 and
            // gets 0.5. Anything larger is held at 0.5 and so exceeds the pixel limit.
            budget.sceneScale =
                std::max(static_cast<float>(std::sqrt(static_cast<double>(softwareScenePixels) / pixels)),
                         kSoftwareMinSceneScale);
        }
    }
    return budget;
}

double FrameCapHz(int refreshHz, int targetFps) {
    if (refreshHz <= 0) {
        return targetFps > 0 ? targetFps : 60.0;
    }
    if (targetFps <= 0 || refreshHz <= targetFps) {
        return refreshHz;
    }
    // The refresh rate is above the target here, so the divisor is at least 1. 165 Hz at a target
    // of 60 gives 2.75, rounded down to 2, and a cap of 82.5; 75 Hz gives 1 and stays at 75.
    const int divisor = static_cast<int>(std::floor(static_cast<double>(refreshHz) / targetFps));
    return static_cast<double>(refreshHz) / divisor;
}

} // namespace Engine::detail
