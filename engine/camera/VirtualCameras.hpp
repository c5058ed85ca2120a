#pragma once
// The virtual cameras that are active and enabled right now, kept by the
// cameras themselves as they switch on and off, so the camera brain picks the
// live one without searching the scenes every frame.

#include "engine/core/System.hpp"

#include <vector>

namespace Engine {

class Runtime;
class VirtualCamera;

class VirtualCameras : public System {
public:
    explicit VirtualCameras(Runtime& /*runtime*/) {}

    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    const std::vector<VirtualCamera*>& Enabled() const { return enabled; }

private:
    std::vector<VirtualCamera*> enabled;
};

} // namespace Engine
