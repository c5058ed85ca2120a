#include "engine/render/MeshSimplifier.hpp"

#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace Engine {
namespace {

struct Cluster {
    glm::vec3 position{0.0f}; // its cell's average
    glm::vec3 normal{0.0f};   // the sum of its vertices'

    glm::vec3 firstNormal{0.0f, 1.0f, 0.0f};
    glm::vec4 colour{1.0f};
    glm::vec2 uv{0.0f};
    int count = 0;
};

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f));
}

// Cell coordinates (21 bits each, enough for ±10 km at 1 cm); the colour at 8 bits per channel (alpha
// at 5) with the facing (0..5) in the top 3 bits.
struct Key {
    std::uint64_t cell;
    std::uint32_t colour;
    bool operator==(const Key& o) const { return cell == o.cell && colour == o.colour; }
};
struct KeyHash {
    std::size_t operator()(const Key& k) const {
        return std::hash<std::uint64_t>()(k.cell * 0x9E3779B97F4A7C15ull ^ k.colour);
    }
};

} // namespace

Mesh SimplifyByClustering(const Mesh& source, float cellSize) {
    Mesh mesh = source;
    mesh.Sanitise();
    if (!(cellSize > 0.0f) || mesh.positions.empty()) {
        return mesh;
    }
    const std::size_t n = mesh.positions.size();
    const auto axis = [cellSize](float v) {
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(std::floor(v / cellSize)) + (1 << 20)) &
               0x1FFFFFu;
    };
    // Every vertex of a cell moves to the cell's average position, whatever its colour or facing, so
    // the copies of a vertex along a hard edge or a colour seam stay together.
    std::unordered_map<std::uint64_t, std::pair<glm::vec3, int>> cells;
    cells.reserve(n);
    std::vector<std::uint64_t> cellOf(n);
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec3 p = mesh.positions[i];
        cellOf[i] = axis(p.x) | axis(p.y) << 21 | axis(p.z) << 42;
        auto& cell = cells[cellOf[i]];
        cell.first += p;
        ++cell.second;
    }
    // Vertices merge only with those of their colour that face the same way (by the normal's largest
    // component), so a box keeps its flat faces and the top of a towel does not average with its bottom.
    std::vector<std::uint32_t> clusterOf(n);
    std::vector<Cluster> clusters;
    std::unordered_map<Key, std::uint32_t, KeyHash> index;
    index.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec4 c = mesh.colours[i];
        const glm::vec3 nm = mesh.normals[i];
        const glm::vec3 a = glm::abs(nm);
        const std::uint32_t facing = a.x >= a.y && a.x >= a.z ? (nm.x < 0 ? 1u : 0u)
                                     : a.y >= a.z             ? (nm.y < 0 ? 3u : 2u)
                                                              : (nm.z < 0 ? 5u : 4u);
        const Key key{cellOf[i], static_cast<std::uint32_t>(Byte(c.r)) |
                                     static_cast<std::uint32_t>(Byte(c.g)) << 8 |
                                     static_cast<std::uint32_t>(Byte(c.b)) << 16 |
                                     static_cast<std::uint32_t>(Byte(c.a) >> 3) << 24 | facing << 29};
        auto [it, added] = index.emplace(key, static_cast<std::uint32_t>(clusters.size()));
        if (added) {
            clusters.emplace_back();
            const auto& cell = cells[cellOf[i]];
            clusters.back().position = cell.first / static_cast<float>(cell.second);
            clusters.back().firstNormal = nm;
            clusters.back().colour = c;
            clusters.back().uv = mesh.uvs[i];
        }
        clusters[it->second].normal += nm;
        ++clusters[it->second].count;
        clusterOf[i] = it->second;
    }

    Mesh out;
    out.positions.reserve(clusters.size());
    out.normals.reserve(clusters.size());
    out.colours.reserve(clusters.size());
    out.uvs.reserve(clusters.size());
    for (const Cluster& c : clusters) {
        out.positions.push_back(c.position);
        const float length = glm::length(c.normal);
        out.normals.push_back(length > 1e-4f * static_cast<float>(c.count) ? c.normal / length
                                                                           : c.firstNormal);
        out.colours.push_back(c.colour);
        out.uvs.push_back(c.uv);
    }
    // A triangle whose corners fall into fewer than three cells has collapsed.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t ia = mesh.indices[i];
        const std::uint32_t ib = mesh.indices[i + 1];
        const std::uint32_t ic = mesh.indices[i + 2];
        if (cellOf[ia] != cellOf[ib] && cellOf[ib] != cellOf[ic] && cellOf[ia] != cellOf[ic]) {
            out.indices.insert(out.indices.end(), {clusterOf[ia], clusterOf[ib], clusterOf[ic]});
        }
    }
    return out;
}

} // namespace Engine
