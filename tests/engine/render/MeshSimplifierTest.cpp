// The coarse copies far parts draw: fewer triangles, every index valid, colours and flat faces kept.

#include "engine/render/MeshSimplifier.hpp"
#include "engine/render/MeshBuilder.hpp"
#include "engine/render/RigidBatch.hpp"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

using namespace Engine;

void ExpectValid(const Mesh& m) {
    ASSERT_EQ(m.normals.size(), m.positions.size());
    ASSERT_EQ(m.colours.size(), m.positions.size());
    for (std::uint32_t i : m.indices) {
        ASSERT_LT(i, m.positions.size());
    }
}

TEST(MeshSimplifier, ASphereLosesTrianglesInProportionToItsCellsAndStaysClosed) {
    const Mesh sphere = MeshBuilder::Sphere(0.2f, 24, 16, glm::vec4(1.0f));
    const Mesh fine = SimplifyByClustering(sphere, 0.01f);
    const Mesh coarse = SimplifyByClustering(sphere, 0.05f);
    ExpectValid(fine);
    ExpectValid(coarse);
    EXPECT_LT(coarse.TriangleCount(), fine.TriangleCount());
    EXPECT_LT(coarse.TriangleCount(), sphere.TriangleCount() / 2);
    EXPECT_GT(coarse.TriangleCount(), 8u);
    // Closed: every edge is shared by exactly two triangles, so no crack shows the sky through it.
    std::multiset<std::pair<std::uint32_t, std::uint32_t>> edges;
    for (std::size_t t = 0; t + 2 < coarse.indices.size(); t += 3) {
        for (int e = 0; e < 3; ++e) {
            const std::uint32_t a = coarse.indices[t + e];
            const std::uint32_t b = coarse.indices[t + (e + 1) % 3];
            edges.insert({std::min(a, b), std::max(a, b)});
        }
    }
    // Positions, not indices, make an edge: vertices of other facing share the cell's position.
    std::multiset<std::tuple<float, float, float, float, float, float>> byPosition;
    for (const auto& [a, b] : edges) {
        glm::vec3 p = coarse.positions[a];
        glm::vec3 q = coarse.positions[b];
        if (std::tie(q.x, q.y, q.z) < std::tie(p.x, p.y, p.z)) {
            std::swap(p, q);
        }
        byPosition.insert({p.x, p.y, p.z, q.x, q.y, q.z});
    }
    for (const auto& edge : byPosition) {
        EXPECT_EQ(byPosition.count(edge) % 2, 0u);
    }
}

TEST(MeshSimplifier, ColoursAndFlatFacesSurviveAndFineCellsChangeNothing) {
    // A red box beside a blue one, each of 12 triangles with flat faces.
    Mesh boxes = MeshBuilder::Box({1.0f, 1.0f, 1.0f}, glm::vec4(1, 0, 0, 1));
    boxes.Append(MeshBuilder::Box({1.0f, 1.0f, 1.0f}, glm::vec4(0, 0, 1, 1)),
                 MeshBuilder::At({3.0f, 0.0f, 0.0f}));
    const Mesh same = SimplifyByClustering(boxes, 0.1f);
    ExpectValid(same);
    EXPECT_EQ(same.TriangleCount(), boxes.TriangleCount()) << "cells finer than every edge merge nothing";
    std::set<std::tuple<float, float, float>> colours;
    for (glm::vec4 c : same.colours) {
        colours.insert({c.r, c.g, c.b});
    }
    EXPECT_EQ(colours.size(), 2u);
    // Each corner keeps one vertex per face it touches, with that face's normal.
    for (glm::vec3 n : same.normals) {
        EXPECT_NEAR(std::max({std::abs(n.x), std::abs(n.y), std::abs(n.z)}), 1.0f, 1e-5f);
    }
    EXPECT_EQ(SimplifyByClustering(boxes, 0.0f).TriangleCount(), boxes.TriangleCount());
    Mesh inOneCell;
    inOneCell.Append(boxes, MeshBuilder::At({10.5f, 10.5f, 10.5f})); // 10 to 14 m on each axis
    EXPECT_EQ(SimplifyByClustering(inOneCell, 20.0f).TriangleCount(), 0u) << "one cell: everything collapses";
}

TEST(RigidBatch, CellsGrowWithDistanceInPowersOfTwoBeyondTheThreshold) {
    RigidBatch batch;
    EXPECT_EQ(batch.CellAt(100.0f), 0.0f) << "no level of detail unless asked";
    batch.lowDetailDistance = 16.0f;
    batch.lowDetailAngle = 0.0015f;
    EXPECT_EQ(batch.CellAt(15.0f), 0.0f);
    EXPECT_FLOAT_EQ(batch.CellAt(20.0f), 0.04f);  // 3 cm rounds to 4 in log steps
    EXPECT_FLOAT_EQ(batch.CellAt(21.0f), 0.04f);  // a part moving a little keeps its copy
    EXPECT_FLOAT_EQ(batch.CellAt(300.0f), 0.32f); // a cloud far out
    // Half the pixels tall: each pixel spans twice the angle, and so does a cell.
    EXPECT_FLOAT_EQ(RigidBatch::AngleScaleFor(960), 2.0f);
    EXPECT_FLOAT_EQ(batch.CellAt(20.0f, RigidBatch::AngleScaleFor(960)), 0.08f);
    EXPECT_EQ(batch.CellAt(15.0f, 2.0f), 0.0f) << "the threshold stays where it is";
    // Taller pictures keep the reference cells; nonsense sizes change nothing.
    for (int tall : {1920, 2160, 4000, 0, -5}) {
        EXPECT_FLOAT_EQ(RigidBatch::AngleScaleFor(tall), 1.0f) << tall;
    }
    EXPECT_FLOAT_EQ(RigidBatch::AngleScaleFor(1280), 1.5f);
    EXPECT_FLOAT_EQ(RigidBatch::AngleScaleFor(100), 2.0f) << "a tiny picture is not simplified to nothing";
}

} // namespace
