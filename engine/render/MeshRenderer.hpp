#pragma once
// Draws a mesh with a material at its object's world transform. The renderer
// back end finds every MeshRenderer on an active object of a loaded scene.

#include "engine/core/Component.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"

namespace Engine {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)), material(std::move(material)) {}

    MeshPtr mesh;
    MaterialPtr material;
    bool enabled = true;
    // Asks the back end for a soft round shadow on the sand below the object.
    // Objects with a BlobShadow component use its settings; others get a default one.
    bool castBlobShadow = false;
};

} // namespace Engine
