#include "content/models/Court.hpp"

#include "content/models/Palette.hpp"
#include "content/models/Parts.hpp"
#include "engine/render/MeshBuilder.hpp"
#include "engine/render/RigidBatch.hpp"

#include <algorithm>
#include <cmath>

namespace Vond::Content {
namespace MB = Engine::MeshBuilder;
using Engine::Object;

namespace {

float Hash(float x, float z) {
    const float h = std::sin(x * 127.1f + z * 311.7f) * 43758.5453f;
    return h - std::floor(h);
}

glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

float Smooth(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The court is the same on every level load: each of these meshes is built
// the first time and copied after that (one mesh per call site).
template <typename Make> Engine::Mesh Once(Make&& make) {
    static const Engine::Mesh mesh = make();
    return mesh;
}

} // namespace

Object& BuildSand(Object& parent) {
    constexpr float kBack = -42.0f;
    const float centreZ = (kBack + CourtSize::kShoreZ) * 0.5f;
    const float depth = CourtSize::kShoreZ - kBack;
    Engine::Mesh sand = Once([&] {
        return MB::PlaneGrid(96.0f, depth, 48, 40, glm::vec4(1.0f), [&](float x, float lz) {
            const float z = lz + centreZ;
            // Trodden, lighter sand on the court; darker and coarser toward the edges.
            const float dx = std::max(std::abs(x) - 4.0f, 0.0f);
            const float dz = std::max(std::abs(z) - 8.0f, 0.0f);
            const float away = std::sqrt(dx * dx + dz * dz);
            glm::vec4 c = Mix(Palette::kSand, Palette::kSandEdge, Smooth(0.0f, 9.0f, away));
            c *= 0.97f + 0.06f * Hash(x, z);
            c = Mix(c, Palette::kWetSand, Smooth(CourtSize::kShoreZ - 3.5f, CourtSize::kShoreZ - 0.2f, z));
            c.a = 1.0f;
            return c;
        });
    });
    auto material = Engine::Material::Lit(glm::vec4(1.0f));
    material->grain = 0.05f;         // a hint of grain: stronger, the near sand breaks into blocky pixels
    material->lightPerVertex = true; // flat on a 2 m grid: the pixels would only repeat the vertices' light
    material->renderQueue = 1; // after the court, its people and props: their pixels are not shaded twice
    return AddPart(parent, "Sand", std::move(sand), {0.0f, 0.0f, centreZ}, {}, material);
}

Object& BuildLines(Object& parent) {
    Object& lines = parent.CreateChild("Lines");
    const float w = CourtSize::kLineWidth;
    const float hx = CourtSize::kHalfWidth;
    const float hz = CourtSize::kHalfLength;
    const float y = 0.006f;
    Engine::Mesh mesh;
    mesh.Append(MB::Box({w, 0.012f, hz * 2.0f + w}, Palette::kLine), MB::At({-hx, y, 0.0f}));
    mesh.Append(MB::Box({w, 0.012f, hz * 2.0f + w}, Palette::kLine), MB::At({hx, y, 0.0f}));
    mesh.Append(MB::Box({hx * 2.0f + w, 0.012f, w}, Palette::kLine), MB::At({0.0f, y, -hz}));
    mesh.Append(MB::Box({hx * 2.0f + w, 0.012f, w}, Palette::kLine), MB::At({0.0f, y, hz}));
    auto material = Engine::Material::Lit(glm::vec4(1.0f));
    material->emission = 0.08f; // painted lines stay crisp against the bright sand
    AddPart(lines, "Paint", std::move(mesh), {}, {}, material);
    return lines;
}

Object& BuildNet(Object& parent) {
    Object& net = parent.CreateChild("Net");
    const float top = CourtSize::kNetTop;
    const float bottom = top - CourtSize::kNetDepth;
    const float px = CourtSize::kPostX;
    const glm::vec4 white = Palette::kLine;
    const glm::vec4 postGrey = Engine::Rgb(0xE4E8EE);

    for (float side : {-1.0f, 1.0f}) {
        Engine::Mesh post = Once([&] { // both posts are the same
            Engine::Mesh m;
            m.Append(MB::Cylinder(0.055f, 2.6f, 16, postGrey), MB::At({0.0f, 1.3f, 0.0f}));
            m.Append(MB::Sphere(0.065f, 12, 8, postGrey), MB::At({0.0f, 2.6f, 0.0f}));
            m.Append(MB::Cylinder(0.13f, 1.85f, 20, Palette::kPad), MB::At({0.0f, 0.925f, 0.0f}));
            m.Append(MB::Cylinder(0.135f, 0.09f, 20, white), MB::At({0.0f, 1.55f, 0.0f}));
            m.Append(MB::Cylinder(0.135f, 0.09f, 20, white), MB::At({0.0f, 0.35f, 0.0f}));
            m.Append(MB::Sphere(0.13f, 20, 8, Palette::kPad), MB::At({0.0f, 1.85f, 0.0f}));
            m.Append(MB::Cone(0.42f, 0.12f, 20, Palette::kSandEdge), MB::At({0.0f, 0.02f, 0.0f}));
            return m;
        });
        AddPart(net, side < 0 ? "PostLeft" : "PostRight", std::move(post), {side * px, 0.0f, 0.0f});
    }

    // The mesh: thin navy strands on a 10 cm grid, over a faint navy sheet that
    // gives the net a body from far away.
    const float width = px * 2.0f - 0.12f;
    Engine::Mesh mesh = Once([&] {
        Engine::Mesh m;
        for (float x = -width * 0.5f; x <= width * 0.5f + 1e-3f; x += 0.1f) {
            m.Append(MB::Box({0.014f, CourtSize::kNetDepth, 0.01f}, Palette::kNavy),
                     MB::At({x, (top + bottom) * 0.5f, 0.0f}));
        }
        for (float y = bottom; y <= top + 1e-3f; y += 0.1f) {
            m.Append(MB::Box({width, 0.014f, 0.01f}, Palette::kNavy), MB::At({0.0f, y, 0.0f}));
        }
        return m;
    });
    AddPart(net, "Mesh", std::move(mesh));
    // Seen from the match camera the mesh is dense enough to read as a dark navy band.
    auto sheet = Engine::Material::Transparent(
        glm::vec4(Palette::kNavySheet.r, Palette::kNavySheet.g, Palette::kNavySheet.b, 0.74f));
    sheet->doubleSided = true;
    AddPart(net, "Sheet", MB::Box({width, CourtSize::kNetDepth, 0.004f}), {0.0f, (top + bottom) * 0.5f, 0.0f},
            {}, sheet);

    Engine::Mesh bands;
    bands.Append(MB::Box({width + 0.04f, 0.075f, 0.03f}, white), MB::At({0.0f, top - 0.0375f, 0.0f}));
    bands.Append(MB::Box({width, 0.05f, 0.02f}, white), MB::At({0.0f, bottom + 0.025f, 0.0f}));
    for (float side : {-1.0f, 1.0f}) {
        bands.Append(MB::Box({0.05f, CourtSize::kNetDepth, 0.022f}, white),
                     MB::At({side * CourtSize::kHalfWidth, (top + bottom) * 0.5f, 0.0f}));
        // Cords from the band's ends to the posts.
        bands.Append(MB::Box({px - width * 0.5f + 0.02f, 0.012f, 0.012f}, white),
                     MB::At({side * (width * 0.5f + px) * 0.5f, top - 0.04f, 0.0f}));
    }
    auto bandMaterial = Engine::Material::Lit(glm::vec4(1.0f));
    bandMaterial->emission = 0.2f;
    AddPart(net, "Bands", std::move(bands), {}, {}, bandMaterial);

    // Antennas: 1.8 m rods above the side bands in 10 cm red and white stripes.
    for (float side : {-1.0f, 1.0f}) {
        Engine::Mesh antenna = Once([&] { // both antennas are the same
            Engine::Mesh m;
            for (int i = 0; i < 18; ++i) {
                m.Append(MB::Cylinder(0.02f, 0.1f, 8, i % 2 == 0 ? Palette::kAntennaRed : white),
                         MB::At({0.0f, bottom + 0.05f + 0.1f * static_cast<float>(i), 0.0f}));
            }
            return m;
        });
        AddPart(net, side < 0 ? "AntennaLeft" : "AntennaRight", std::move(antenna),
                {side * (CourtSize::kHalfWidth + 0.05f), 0.0f, 0.03f});
    }
    return net;
}

Object& BuildSea(Object& parent) {
    Object& sea = parent.CreateChild("Sea");
    constexpr float kDepth = 600.0f;
    const float start = CourtSize::kShoreZ - 0.5f;
    Engine::Mesh water = Once([&] {
        return MB::PlaneGrid(1200.0f, kDepth, 12, 60, glm::vec4(1.0f), [&](float x, float lz) {
            const float z = lz + kDepth * 0.5f; // metres from the water's edge
            glm::vec4 c =
                Mix(Palette::kSeaNear, Palette::kSeaFar, std::pow(std::clamp(z / 140.0f, 0.0f, 1.0f), 0.55f));
            // Shallow, brighter water at the edge.
            c = Mix(Engine::Rgb(0x7FE3E4), c, Smooth(0.0f, 5.0f, z));
            c *= 0.985f + 0.03f * Hash(x * 0.3f, z * 0.3f);
            c.a = 1.0f;
            return c;
        });
    });
    auto waterMaterial = Engine::Material::Unlit(glm::vec4(1.0f));
    AddPart(sea, "Water", std::move(water), {0.0f, -0.03f, start + kDepth * 0.5f}, {}, waterMaterial);

    // Foam: a bright broken line at the shore and a fainter one just out.
    auto foamMaterial = Engine::Material::Transparent(glm::vec4(1.0f));
    for (int band = 0; band < 2; ++band) {
        const float z = CourtSize::kShoreZ + (band == 0 ? 0.05f : 1.4f);
        const float strength = band == 0 ? 0.95f : 0.45f;
        Engine::Mesh foam =
            MB::PlaneGrid(80.0f, band == 0 ? 0.7f : 0.35f, 180, 2, glm::vec4(1.0f), [&](float x, float lz) {
                float a = strength * (0.65f + 0.35f * std::sin(x * 1.7f + static_cast<float>(band) * 2.0f));
                a *= 1.0f - std::abs(lz) / (band == 0 ? 0.35f : 0.175f) * 0.8f;
                return glm::vec4(Palette::kFoam.r, Palette::kFoam.g, Palette::kFoam.b,
                                 std::clamp(a, 0.0f, 1.0f));
            });
        AddPart(sea, band == 0 ? "Foam" : "FoamOut", std::move(foam),
                {0.0f, -0.01f + 0.002f * static_cast<float>(band), z}, {}, foamMaterial);
    }
    return sea;
}

Object& BuildCourt(Engine::Scene& scene) {
    Object& court = scene.CreateObject("Court");
    // Nothing on the beach moves on its own: one draw per material for all of it. The props beyond the
    // court (palms, umbrellas, boards, 17 m and more from the match camera) and the clouds draw coarse.
    court.AddComponent<Engine::RigidBatch>().lowDetailDistance = 17.0f;
    BuildSand(court);
    BuildLines(court);
    BuildNet(court);
    BuildSea(court);
    BuildScenery(court);
    return court;
}

} // namespace Vond::Content
