/*
 * Creates the child objects that models are assembled from, either with a finished mesh or hidden
 * with a recipe for one. Parts given no material of their own share a single lit one.
 */
#include "content/models/Parts.hpp"

#include "content/models/MeshOnShow.hpp"
#include "engine/core/VMath.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace Vond::Content {

Engine::MaterialPtr SharedLit() {
    // One per call site would multiply GPU state for nothing; materials are shared.
    static Engine::MaterialPtr lit = Engine::Material::Lit(glm::vec4(1.0f));
    return lit;
}

Engine::MaterialPtr SharedLitDoubleSided() {
    // The lambda runs once, so `doubleSided` is set before anyone receives the shared material.
    static Engine::MaterialPtr lit = [] {
        auto m = Engine::Material::Lit(glm::vec4(1.0f));
        m->doubleSided = true;
        return m;
    }();
    return lit;
}

// Takes the mesh by value and moves it into the part, so callers that are done with theirs should
// pass it with std::move to avoid a copy. A null `material` means SharedLit.
Engine::Object& AddPart(Engine::Object& parent, const std::string& name, Engine::Mesh mesh,
                        glm::vec3 localPosition, glm::vec3 localEuler, Engine::MaterialPtr material) {
    Engine::Object& part = parent.CreateChild(name);
    part.SetLocalPosition(localPosition);
    part.SetLocalRotation(Engine::Math::Euler(localEuler));
    part.AddComponent<Engine::MeshRenderer>(std::make_shared<Engine::Mesh>(std::move(mesh)),
                                            material ? std::move(material) : SharedLit());
    return part;
}

Engine::Object& AddHiddenPart(Engine::Object& parent, const std::string& name,
                              std::function<Engine::Mesh()> recipe, glm::vec3 localPosition,
                              glm::vec3 localEuler) {
    Engine::Object& part = parent.CreateChild(name);
    // Hidden before any behaviour is added, so none of them wakes until the part is shown.
    part.SetActive(false);
    part.SetLocalPosition(localPosition);
    part.SetLocalRotation(Engine::Math::Euler(localEuler));
    // The renderer starts without a mesh but must be there before the part is shown: MeshOnShow
    // looks it up and throws if it finds none.
    part.AddComponent<Engine::MeshRenderer>(nullptr, SharedLit());
    part.AddComponent<MeshOnShow>(std::move(recipe));
    return part;
}

} // namespace Vond::Content
