#pragma once
// Small helpers shared by the content builders: a child object that draws one
// mesh, and the materials every part shares (colours live in the vertices).

#include "engine/core/Object.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"

#include <functional>
#include <string>

namespace Vond::Content {

// Lit, opaque, white: multiplies nothing, so vertex colours show as they are.
// Shared by every part of every scene: treat as read-only.
Engine::MaterialPtr SharedLit();
// Same, drawn from both sides (thin sheets such as leaves and the net).
Engine::MaterialPtr SharedLitDoubleSided();

// A new child of `parent` at a local position and rotation (Euler degrees) drawing `mesh`.
Engine::Object& AddPart(Engine::Object& parent, const std::string& name, Engine::Mesh mesh,
                        glm::vec3 localPosition = glm::vec3(0.0f), glm::vec3 localEuler = glm::vec3(0.0f),
                        Engine::MaterialPtr material = nullptr);

// The same, made hidden: its mesh is made by `recipe` the first time it is shown (MeshOnShow).
Engine::Object& AddHiddenPart(Engine::Object& parent, const std::string& name,
                              std::function<Engine::Mesh()> recipe, glm::vec3 localPosition = glm::vec3(0.0f),
                              glm::vec3 localEuler = glm::vec3(0.0f));

} // namespace Vond::Content
