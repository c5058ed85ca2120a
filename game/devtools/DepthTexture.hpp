#pragma once
// Put on a camera's object, it asks the renderer to keep that camera's scene
// depth in a texture from the first frame on (Engine::Camera::depthTexture),
// for effects and tools that read it.

#include "engine/core/Behaviour.hpp"

namespace Vond::DevTools {

class DepthTexture : public Engine::Behaviour {
public:
    void Start() override;
};

} // namespace Vond::DevTools
