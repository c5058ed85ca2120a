#include "content/models/Court.hpp"
#include "content/models/Palette.hpp"
#include "content/models/Parts.hpp"
#include "engine/render/MeshBuilder.hpp"

#include <cmath>

// Beach dressing around the court: palms, umbrellas, boards, towels and clouds.
namespace Vond::Content {
namespace MB = Engine::MeshBuilder;
using Engine::Object;

namespace {

constexpr float kPi = 3.14159265f;

// Recolours vertices into `count` slices around the y axis, alternating two colours.
void Stripes(Engine::Mesh& m, int count, glm::vec4 a, glm::vec4 b) {
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
        const glm::vec3 p = m.positions[i];
        float angle = std::atan2(p.x, p.z) / (2.0f * kPi) + 0.5f;
        const int slice = static_cast<int>(std::floor(angle * static_cast<float>(count))) % count;
        m.colours[i] = slice % 2 == 0 ? a : b;
    }
}

void Palm(Object& parent, glm::vec3 at, float height, float lean, float turn) {
    Object& palm = parent.CreateChild("Palm");
    palm.SetLocalPosition(at);
    palm.SetLocalEulerAngles({0.0f, turn, 0.0f});
    Engine::Mesh trunk;
    const glm::vec4 bark = Engine::Rgb(0x9A7550);
    const glm::vec4 barkLight = Engine::Rgb(0xB48D62);
    const int segments = 9;
    glm::vec3 p(0.0f);
    glm::vec3 top(0.0f);
    for (int i = 0; i < segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const float segment = height / static_cast<float>(segments);
        // The trunk bends a little more the higher it gets.
        const float tilt = lean * (0.3f + t * t);
        const glm::vec3 dir =
            glm::normalize(glm::vec3(std::sin(glm::radians(tilt)), std::cos(glm::radians(tilt)), 0.0f));
        const float r = 0.19f - 0.08f * t;
        trunk.Append(MB::Frustum(r, r * 0.88f, segment * 1.08f, 10, i % 2 == 0 ? bark : barkLight),
                     MB::At(p + dir * segment * 0.5f, {0.0f, 0.0f, -tilt}));
        p += dir * segment;
        top = p;
    }
    AddPart(palm, "Trunk", std::move(trunk));

    Engine::Mesh crown;
    const glm::vec4 greens[2] = {Engine::Rgb(0x3FA34D), Engine::Rgb(0x2F8A48)};
    for (int i = 0; i < 8; ++i) {
        const float yaw = static_cast<float>(i) * 45.0f + 10.0f;
        const float droop = 28.0f + static_cast<float>(i % 3) * 9.0f;
        // Rings run across the 4 cm thickness, where more of them add nothing to a leaf.
        Engine::Mesh frond = MB::Ellipsoid({0.32f, 0.04f, 1.35f}, 8, 4, greens[i % 2]);
        // Fronds grow out from the top and hang down toward their tips.
        crown.Append(frond, MB::At(top, {droop, yaw, 0.0f}) * MB::At({0.0f, 0.0f, 1.15f}));
    }
    for (int i = 0; i < 3; ++i) {
        const float a = static_cast<float>(i) * 2.1f;
        crown.Append(MB::Sphere(0.11f, 8, 6, Engine::Rgb(0x6B4A2B)),
                     MB::At(top + glm::vec3(std::cos(a) * 0.16f, -0.15f, std::sin(a) * 0.16f)));
    }
    AddPart(palm, "Crown", std::move(crown), {}, {}, SharedLitDoubleSided());
}

void Umbrella(Object& parent, glm::vec3 at, glm::vec4 colour, float tilt) {
    Object& umbrella = parent.CreateChild("Umbrella");
    umbrella.SetLocalPosition(at);
    umbrella.SetLocalEulerAngles({0.0f, 0.0f, tilt});
    Engine::Mesh pole = MB::Cylinder(0.025f, 2.3f, 10, Engine::Rgb(0xF2F2F2));
    AddPart(umbrella, "Pole", std::move(pole), {0.0f, 1.15f, 0.0f});
    Engine::Mesh canopy = MB::Frustum(1.15f, 0.04f, 0.5f, 32);
    Stripes(canopy, 8, colour, Engine::Rgb(0xFFFFFF));
    canopy.Append(MB::Sphere(0.05f, 10, 6, Engine::Rgb(0xFFFFFF)), MB::At({0.0f, 0.27f, 0.0f}));
    AddPart(umbrella, "Canopy", std::move(canopy), {0.0f, 2.2f, 0.0f});
}

void Board(Object& parent, glm::vec3 at, glm::vec3 euler, glm::vec4 colour) {
    // Sides go around the thin cross-section; the rings along the length draw the outline.
    Engine::Mesh board = MB::Ellipsoid({0.27f, 1.05f, 0.045f}, 12, 14, colour);
    for (std::size_t i = 0; i < board.positions.size(); ++i) {
        if (std::abs(board.positions[i].x) < 0.035f) {
            board.colours[i] = Engine::Rgb(0xFFFFFF); // the stringer
        }
    }
    AddPart(parent, "Board", std::move(board), at, euler);
}

void Towel(Object& parent, glm::vec3 at, float yaw, glm::vec4 a, glm::vec4 b) {
    Engine::Mesh towel;
    for (int i = 0; i < 6; ++i) {
        towel.Append(MB::Box({0.9f, 0.012f, 0.3f}, i % 2 == 0 ? a : b),
                     MB::At({0.0f, 0.006f, -0.75f + 0.3f * static_cast<float>(i)}));
    }
    AddPart(parent, "Towel", std::move(towel), at, {0.0f, yaw, 0.0f});
}

void Cloud(Object& parent, glm::vec3 at, float size) {
    Engine::Mesh cloud;
    const float puffs[5][4] = {{0, 0, 0, 1.0f},
                               {1.1f, -0.2f, 0.1f, 0.8f},
                               {-1.0f, -0.25f, 0, 0.75f},
                               {0.4f, 0.45f, 0, 0.7f},
                               {-0.5f, 0.3f, 0.2f, 0.6f}};
    for (const auto& p : puffs) {
        // Some 300 m out: a few pixels per facet even at 1080 across.
        cloud.Append(MB::Ellipsoid(glm::vec3(1.3f, 0.8f, 0.9f) * p[3] * size, 8, 5, Engine::Rgb(0xFFFFFF)),
                     MB::At(glm::vec3(p[0], p[1], p[2]) * size));
    }
    auto material = Engine::Material::Unlit(glm::vec4(1.0f, 1.0f, 1.0f, 1.0f));
    material->fog = true;
    AddPart(parent, "Cloud", std::move(cloud), at, {}, material);
}

} // namespace

// Three beach dressings the levels take turns with; the clouds and the far palms stay for all.
Object& BuildScenery(Object& parent) {
    Object& scenery = parent.CreateChild("Scenery");
    Palm(scenery, {-6.8f, 0.0f, 13.0f}, 6.2f, -14.0f, 0.0f);
    Palm(scenery, {7.6f, 0.0f, 16.5f}, 7.0f, 12.0f, 10.0f);
    Palm(scenery, {-10.5f, 0.0f, 19.0f}, 6.6f, 10.0f, 160.0f);
    Cloud(scenery, {-40.0f, 38.0f, 260.0f}, 9.0f);
    Cloud(scenery, {35.0f, 46.0f, 300.0f}, 11.0f);
    Cloud(scenery, {5.0f, 58.0f, 340.0f}, 8.0f);
    Cloud(scenery, {-90.0f, 52.0f, 330.0f}, 10.0f);

    // Palm Bay: palms behind the player's end, umbrellas, boards and towels by the far one.
    Object& bay = scenery.CreateChild("Environment0");
    Palm(bay, {5.8f, 0.0f, -9.0f}, 6.0f, 16.0f, 30.0f);
    Palm(bay, {-6.2f, 0.0f, -11.0f}, 6.4f, -12.0f, 200.0f);
    Umbrella(bay, {5.0f, 0.0f, 9.5f}, Engine::Rgb(0xF25C54), 6.0f);
    Umbrella(bay, {-5.2f, 0.0f, 6.5f}, Engine::Rgb(0x2EC4B6), -5.0f);
    Umbrella(bay, {9.0f, 0.0f, 12.0f}, Engine::Rgb(0xFFB627), 3.0f);
    Board(bay, {-4.7f, 0.95f, 10.8f}, {-8.0f, 25.0f, 8.0f}, Engine::Rgb(0xFF7A45));
    Board(bay, {-4.2f, 0.95f, 11.3f}, {-6.0f, 10.0f, -6.0f}, Engine::Rgb(0x3A86FF));
    Board(bay, {6.3f, 0.95f, 5.0f}, {-6.0f, -20.0f, -9.0f}, Engine::Rgb(0xFFD166));
    Towel(bay, {4.9f, 0.0f, 8.6f}, 15.0f, Engine::Rgb(0xEF476F), Engine::Rgb(0xFFFFFF));
    Towel(bay, {-5.6f, 0.0f, 5.4f}, -10.0f, Engine::Rgb(0x118AB2), Engine::Rgb(0xFFD166));

    // Umbrella Row: a line of sunshades and towels along both side lines.
    Object& row = scenery.CreateChild("Environment1");
    const glm::vec4 shades[] = {Engine::Rgb(0x8338EC), Engine::Rgb(0xFFB627), Engine::Rgb(0x06D6A0),
                                Engine::Rgb(0xFF006E)};
    for (int i = 0; i < 4; ++i) {
        const float z = -6.0f + 5.0f * static_cast<float>(i);
        Umbrella(row, {(i % 2 ? 6.2f : -6.4f), 0.0f, z}, shades[i], i % 2 ? 5.0f : -5.0f);
        Towel(row, {(i % 2 ? 5.6f : -5.8f), 0.0f, z - 1.2f}, 10.0f * static_cast<float>(i),
              shades[(i + 1) % 4], Engine::Rgb(0xFFFFFF));
    }
    Palm(row, {6.5f, 0.0f, -11.5f}, 6.8f, 10.0f, 60.0f);

    // Surf Point: boards planted upright in the sand, a single shade and more palms.
    Object& surf = scenery.CreateChild("Environment2");
    const glm::vec4 boards[] = {Engine::Rgb(0x3A86FF), Engine::Rgb(0xFF7A45), Engine::Rgb(0xFFD166),
                                Engine::Rgb(0x2EC4B6), Engine::Rgb(0xEF476F)};
    for (int i = 0; i < 5; ++i) {
        Board(surf, {-7.0f + 0.7f * static_cast<float>(i), 1.0f, 9.0f + 0.3f * static_cast<float>(i)},
              {-4.0f, 10.0f * static_cast<float>(i) - 20.0f, 4.0f}, boards[i]);
    }
    Umbrella(surf, {6.8f, 0.0f, 8.0f}, Engine::Rgb(0xF25C54), 4.0f);
    Palm(surf, {6.0f, 0.0f, -10.0f}, 6.2f, 14.0f, 90.0f);
    Palm(surf, {-6.6f, 0.0f, -9.5f}, 5.8f, -14.0f, 250.0f);
    Palm(surf, {-8.5f, 0.0f, 6.0f}, 6.0f, -10.0f, 120.0f);
    // Until a level chooses, the first one shows (the main menu's beach).
    row.SetActive(false);
    surf.SetActive(false);
    return scenery;
}

} // namespace Vond::Content
