#pragma once
// How a surface is shaded: a base colour multiplied with the mesh's vertex
// colours, shading flags, and named properties that particular shaders read
// (a background material carries "_TopColor" and "_BottomColor"). Colours are
// RGBA 0..1 as displayed. Shared between renderers through std::shared_ptr.

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>

namespace Engine {

class Material {
public:
    glm::vec4 color{1.0f};
    bool lit = true;          // sun and ambient light; false shows the colour as is
    bool transparent = false; // alpha blended, drawn after opaque surfaces, back to front
    bool fog = true;          // fades toward the horizon colour with distance
    bool doubleSided = false;
    // Light worked out at the vertices instead of each pixel: for wide, flat, finely
    // tessellated ground (the sand) whose light hardly changes across a triangle.
    bool lightPerVertex = false;
    // Extra emission added after lighting, 0..1; makes a surface glow a little.
    float emission = 0.0f;
    // Per-pixel brightness noise, 0..1 (sand grain), scaled by world position.
    float grain = 0.0f;
    // Lower values draw first within their pass, before the distance order (opaque
    // surfaces nearest first, transparent ones farthest first). Ground that
    // everything stands on takes a higher value, so what stands on it hides its
    // pixels before they are shaded.
    int renderQueue = 0;

    void SetColor(const std::string& name, glm::vec4 value) { colors[name] = value; }
    glm::vec4 GetColor(const std::string& name, glm::vec4 fallback = glm::vec4(0.0f)) const;
    bool HasColor(const std::string& name) const { return colors.count(name) != 0; }
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    bool HasFloat(const std::string& name) const { return floats.count(name) != 0; }

    static std::shared_ptr<Material> Lit(glm::vec4 color);
    static std::shared_ptr<Material> Unlit(glm::vec4 color);
    static std::shared_ptr<Material> Transparent(glm::vec4 color, bool lit = false);
    // A sky material: vertical gradient from `bottom` at the horizon line to `top`.
    static std::shared_ptr<Material> Gradient(glm::vec4 top, glm::vec4 bottom);

private:
    std::map<std::string, glm::vec4> colors;
    std::map<std::string, float> floats;
};

using MaterialPtr = std::shared_ptr<Material>;

// 0xRRGGBB (as written in the art notes) to an RGBA colour with the given alpha.
glm::vec4 Rgb(unsigned hex, float alpha = 1.0f);

} // namespace Engine
