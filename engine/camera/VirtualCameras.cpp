#include "engine/camera/VirtualCameras.hpp"

#include <algorithm>

namespace Engine {

void VirtualCameras::Add(VirtualCamera& camera) {
    if (std::find(enabled.begin(), enabled.end(), &camera) == enabled.end()) {
        enabled.push_back(&camera);
    }
}

void VirtualCameras::Remove(VirtualCamera& camera) {
    enabled.erase(std::remove(enabled.begin(), enabled.end(), &camera), enabled.end());
}

} // namespace Engine
