/*
 * Looks up a material's named values, giving the caller's fallback for a name that was never set,
 * and builds ready-made materials, each starting from a plain lit one and changing its flags.
 */
#include "engine/render/Material.hpp"

namespace Engine {

glm::vec4 Material::GetColor(const std::string& name, glm::vec4 fallback) const {
    auto it = colors.find(name);
    return it == colors.end() ? fallback : it->second;
}

float Material::GetFloat(const std::string& name, float fallback) const {
    auto it = floats.find(name);
    return it == floats.end() ? fallback : it->second;
}

std::shared_ptr<Material> Material::Lit(glm::vec4 color) {
    auto m = std::make_shared<Material>();
    m->color = color;
    return m;
}

std::shared_ptr<Material> Material::Unlit(glm::vec4 color) {
    auto m = Lit(color);
    m->lit = false;
    return m;
}

std::shared_ptr<Material> Material::Transparent(glm::vec4 color, bool lit) {
    auto m = Lit(color);
    m->lit = lit;
    m->transparent = true;
    return m;
}

// Fog is off because the sky itself supplies the horizon colour that distant surfaces fade toward.
std::shared_ptr<Material> Material::Gradient(glm::vec4 top, glm::vec4 bottom) {
    auto m = Unlit(glm::vec4(1.0f));
    m->fog = false;
    m->SetColor("_TopColor", top);
    m->SetColor("_BottomColor", bottom);
    return m;
}

// Bits above the low 24 are ignored, so alpha comes only from the argument: 0xFF8000 gives red 1,
// green 0.502, blue 0.
glm::vec4 Rgb(unsigned hex, float alpha) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

} // namespace Engine
