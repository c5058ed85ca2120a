/*
 * Runs the stored recipe on the first enable and hands the mesh to the MeshRenderer beside it.
 */
#include "content/models/MeshOnShow.hpp"

#include "engine/core/Object.hpp"
#include "engine/render/MeshRenderer.hpp"

#include <memory>
#include <stdexcept>

namespace Vond::Content {

void MeshOnShow::OnEnable() {
    if (!recipe) {
        return;
    }
    auto* renderer = Owner().GetComponent<Engine::MeshRenderer>();
    if (!renderer) {
        throw std::logic_error("MeshOnShow on " + Owner().Name() + ", which draws no mesh");
    }
    renderer->mesh = std::make_shared<Engine::Mesh>(recipe());
    // Later enables return early, and whatever the recipe captured is released.
    recipe = nullptr;
}

} // namespace Vond::Content
