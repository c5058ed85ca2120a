#include "engine/platform/sdl/detail/Multisampling.hpp"

#include <cstring>
#include <initializer_list>

namespace Engine::detail {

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
    if (softwareRenderer && static_cast<long long>(width) * height > kSoftwareMsaaPixelLimit) {
        return 0;
    }
    return wanted;
}

} // namespace Engine::detail
