// The drop piece's three visuals, one per CurrencyDropElement value: a gold
// coin, a cyan gem and a green banknote, built from primitives and shared by
// every piece the pool makes.
#include "content/currency/CurrencyTemplates.hpp"

#include "engine/core/Object.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshBuilder.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/frame/currency/CurrencyDropElement.hpp"
#include "game/frame/currency/CurrencyDropElementController.hpp"

#include <array>
#include <memory>

namespace Vond::Content {

namespace MB = Engine::MeshBuilder;

namespace {
struct Visual {
    const char* Name;
    Engine::MeshPtr Mesh;
    Engine::MaterialPtr Material;
};

// Upright coin (face toward ±z, 0.36 m across) with a raised lighter face and a bright rim.
Visual Coin() {
    auto mesh = std::make_shared<Engine::Mesh>();
    const glm::vec3 upright(90.0f, 0.0f, 0.0f);
    mesh->Append(MB::Cylinder(0.18f, 0.045f, 32, Engine::Rgb(0xE8A317)), MB::At(glm::vec3(0.0f), upright));
    mesh->Append(MB::Cylinder(0.13f, 0.06f, 32, Engine::Rgb(0xFFD54A)), MB::At(glm::vec3(0.0f), upright));
    mesh->Append(MB::Torus(0.165f, 0.018f, 32, 8, Engine::Rgb(0xFFF1A8)), MB::At(glm::vec3(0.0f), upright));
    auto material = Engine::Material::Lit(glm::vec4(1.0f));
    material->emission = 0.18f; // the shine that keeps gold from going brown in shade
    return {"Coin", mesh, material};
}

// Cut gem: a short crown over a pointed pavilion, 0.28 m across.
Visual Diamond() {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->Append(MB::Frustum(0.14f, 0.09f, 0.07f, 8, Engine::Rgb(0xA6F0FF)),
                 MB::At(glm::vec3(0.0f, 0.035f, 0.0f)));
    mesh->Append(MB::Cone(0.14f, 0.2f, 8, Engine::Rgb(0x3FC8E8)),
                 MB::At(glm::vec3(0.0f, -0.1f, 0.0f), glm::vec3(180.0f, 0.0f, 0.0f)));
    auto material = Engine::Material::Lit(glm::vec4(1.0f));
    material->emission = 0.25f;
    return {"Diamond", mesh, material};
}

// Banknote, 0.36 × 0.18 m, with a darker band and a pale medallion.
Visual Dollar() {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->Append(MB::Box(glm::vec3(0.36f, 0.012f, 0.18f), Engine::Rgb(0x5DBB63)));
    mesh->Append(MB::Box(glm::vec3(0.3f, 0.016f, 0.05f), Engine::Rgb(0x3E8E46)));
    mesh->Append(MB::Cylinder(0.045f, 0.02f, 20, Engine::Rgb(0xD8F2C8)));
    auto material = Engine::Material::Lit(glm::vec4(1.0f));
    material->doubleSided = true;
    return {"Dollar", mesh, material};
}
} // namespace

Engine::ObjectTemplate CurrencyDropElementTemplate() {
    // In CurrencyDropElement order: Dollar, Diamond, Coin.
    auto visuals =
        std::make_shared<const std::array<Visual, 3>>(std::array<Visual, 3>{Dollar(), Diamond(), Coin()});
    return {"CurrencyDropElement", [visuals](Engine::Object& root) {
                auto& controller = root.AddComponent<Vond::Managers::CurrencyDropElementController>();
                for (const Visual& v : *visuals) {
                    Engine::Object& child = root.CreateChild(v.Name);
                    auto& renderer = child.AddComponent<Engine::MeshRenderer>(v.Mesh, v.Material);
                    renderer.castBlobShadow = true;
                    controller.DropElements.emplace_back(&child);
                }
            }};
}

} // namespace Vond::Content
