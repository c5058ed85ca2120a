/*
 * Checks the shapes MeshBuilder makes and the operations Mesh offers on them. One parameterised
 * test holds the primitives in its table to common rules on array sizes, normals, winding and
 * bounds. The single tests after it cover facing, tessellation counts, the colour callback,
 * appending under a transform and the repair of bad data. Where winding matters, it is read from
 * the cross product of two edges leaving a triangle's first corner, which points to the front
 * side.
 */
#include "engine/render/MeshBuilder.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace Engine;

struct PrimitiveCase {
    // Also used as the test's name, so it must be unique and made of letters and digits.
    std::string name;
    // A function rather than a mesh, so that the shape is built when its test runs and not while
    // the suite is registered.
    std::function<Mesh()> make;
    glm::vec3 min;
    glm::vec3 max;
    bool closed; // every triangle's winding must agree with the outward direction from the centre
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PrimitiveCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const PrimitiveCase& c, std::ostream* os) {
    *os << c.name;
}

class MeshBuilderPrimitive : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(MeshBuilderPrimitive, ConsistentArraysUnitNormalsOutwardWindingAndBounds) {
    const PrimitiveCase& c = GetParam();
    const Mesh m = c.make();
    ASSERT_GT(m.VertexCount(), 0u);
    // Asserted before the loop, which reads three indices at a time.
    ASSERT_EQ(m.indices.size() % 3, 0u);
    EXPECT_EQ(m.normals.size(), m.VertexCount());
    EXPECT_EQ(m.colours.size(), m.VertexCount());
    EXPECT_EQ(m.uvs.size(), m.VertexCount());
    for (const glm::vec3& n : m.normals) {
        ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
    }
    int agreeing = 0;
    int faces = 0;
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        // These stop the test before a bad index could read past the end of the positions.
        ASSERT_LT(m.indices[i], m.VertexCount());
        ASSERT_LT(m.indices[i + 1], m.VertexCount());
        ASSERT_LT(m.indices[i + 2], m.VertexCount());
        const glm::vec3 a = m.positions[m.indices[i]];
        const glm::vec3 b = m.positions[m.indices[i + 1]];
        const glm::vec3 d = m.positions[m.indices[i + 2]];
        // Its length is twice the triangle's area, so a value near zero means there is no
        // direction to judge.
        const glm::vec3 face = glm::cross(b - a, d - a);
        if (glm::length(face) < 1e-9f) {
            continue; // pole triangles of a lattice collapse to a line
        }
        ++faces;
        // Only the sign of the dot product is used, so the sum need not be normalised.
        const glm::vec3 vertexNormal =
            m.normals[m.indices[i]] + m.normals[m.indices[i + 1]] + m.normals[m.indices[i + 2]];
        // Winding and normals agree, so a back-face cull keeps the visible side.
        agreeing += glm::dot(face, vertexNormal) > 0.0f ? 1 : 0;
        // The shapes are centred on the origin, so the vector to a triangle's middle points
        // outward. This fails for a torus, whose inner side faces the centre, and for flat shapes
        // through the origin, where the product is 0; those cases set closed to false.
        if (c.closed) {
            ASSERT_GT(glm::dot(face, (a + b + d) / 3.0f), 0.0f) << "triangle " << i / 3 << " faces inward";
        }
    }
    // Without this a mesh of nothing but collapsed triangles would pass, as 0 equals 0.
    EXPECT_GT(faces, 0);
    EXPECT_EQ(agreeing, faces);
    const Bounds bounds = m.ComputeBounds();
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(bounds.min[k], c.min[k], 1e-4f) << "axis " << k;
        EXPECT_NEAR(bounds.max[k], c.max[k], 1e-4f) << "axis " << k;
    }
}

// The round shapes meet their bounds exactly because 16 segments put a vertex on each axis, 16 / 4
// = 4 steps apart. A count that 4 does not divide would fall short on some side.
INSTANTIATE_TEST_SUITE_P(
    All, MeshBuilderPrimitive,
    ::testing::Values(
        PrimitiveCase{"Box",
                      [] {
                          // Sizes are full extents about the centre: 2 x 1 x 4 reaches from -1 to
                          // 1, -0.5 to 0.5 and -2 to 2.
                          return MeshBuilder::Box({2, 1, 4});
                      },
                      {-1, -0.5f, -2},
                      {1, 0.5f, 2},
                      true},
        PrimitiveCase{"RoundedBox",
                      [] {
                          // The rounding is cut out of the box and adds nothing to its extents.
                          return MeshBuilder::RoundedBox({1, 2, 1}, 0.2f);
                      },
                      {-0.5f, -1, -0.5f},
                      {0.5f, 1, 0.5f},
                      true},
        PrimitiveCase{"RoundedBoxRadiusTooBig",
                      [] {
                          // A radius of 5 cannot fit in a unit box, and the bounds must still stay
                          // at half a unit.
                          return MeshBuilder::RoundedBox({1, 1, 1}, 5.0f);
                      },
                      {-0.5f, -0.5f, -0.5f},
                      {0.5f, 0.5f, 0.5f},
                      true},
        PrimitiveCase{"Sphere",
                      [] { return MeshBuilder::Sphere(0.5f, 16, 8); },
                      {-0.5f, -0.5f, -0.5f},
                      {0.5f, 0.5f, 0.5f},
                      true},
        PrimitiveCase{"Ellipsoid",
                      [] {
                          // These are radii, unlike the box's extents, so a y of 2 spans -2 to 2.
                          return MeshBuilder::Ellipsoid({1, 2, 0.5f}, 16, 8);
                      },
                      {-1, -2, -0.5f},
                      {1, 2, 0.5f},
                      true},
        PrimitiveCase{"Capsule",
                      [] { return MeshBuilder::Capsule(0.1f, 0.6f, 16, 4); },
                      {-0.1f, -0.3f, -0.1f},
                      {0.1f, 0.3f, 0.1f},
                      true},
        PrimitiveCase{"Cylinder",
                      [] { return MeshBuilder::Cylinder(0.5f, 2.0f, 16); },
                      {-0.5f, -1, -0.5f},
                      {0.5f, 1, 0.5f},
                      true},
        PrimitiveCase{"Cone",
                      [] { return MeshBuilder::Cone(0.5f, 1.0f, 16); },
                      {-0.5f, -0.5f, -0.5f},
                      {0.5f, 0.5f, 0.5f},
                      true},
        PrimitiveCase{"Torus",
                      [] { return MeshBuilder::Torus(1.0f, 0.25f, 16, 8); },
                      {-1.25f, -0.25f, -1.25f},
                      {1.25f, 0.25f, 1.25f},
                      false},
        PrimitiveCase{"Ring",
                      [] { return MeshBuilder::Ring(0.8f, 1.0f, 16, glm::vec4(1), glm::vec4(1)); },
                      {-1, 0, -1},
                      {1, 0, 1},
                      false},
        PrimitiveCase{"Disc",
                      [] { return MeshBuilder::Disc(1.0f, 16, glm::vec4(1), glm::vec4(0)); },
                      {-1, 0, -1},
                      {1, 0, 1},
                      false},
        PrimitiveCase{
            "PlaneGrid", [] { return MeshBuilder::PlaneGrid(4, 6, 4, 3); }, {-2, 0, -3}, {2, 0, 3}, false},
        PrimitiveCase{"Quad", [] { return MeshBuilder::Quad(2, 1); }, {-1, -0.5f, 0}, {1, 0.5f, 0}, false}),
    [](const ::testing::TestParamInfo<PrimitiveCase>& info) { return info.param.name; });

TEST(MeshBuilder, FlatShapesFaceTheDocumentedSide) {
    // Ground-lying shapes must face up and the quad must face a camera looking along +z.
    for (const Mesh& m :
         {MeshBuilder::Ring(0.5f, 1, 8, glm::vec4(1), glm::vec4(1)),
          MeshBuilder::Disc(1, 8, glm::vec4(1), glm::vec4(0)), MeshBuilder::PlaneGrid(1, 1, 2, 2)}) {
        // Only the first triangle is tested, so it must not be a collapsed one.
        const glm::vec3 face = glm::cross(m.positions[m.indices[1]] - m.positions[m.indices[0]],
                                          m.positions[m.indices[2]] - m.positions[m.indices[0]]);
        EXPECT_GT(face.y, 0.0f);
    }
    const Mesh q = MeshBuilder::Quad(1, 1);
    EXPECT_LT(glm::cross(q.positions[q.indices[1]] - q.positions[q.indices[0]],
                         q.positions[q.indices[2]] - q.positions[q.indices[0]])
                  .z,
              0.0f);
}

TEST(MeshBuilder, VertexCountsFollowTessellation) {
    // Each of the 6 faces has its own 4 corners, because a shared corner could not hold three
    // different normals: 6 * 4 = 24 vertices and 6 * 2 = 12 triangles.
    EXPECT_EQ(MeshBuilder::Box({1, 1, 1}).VertexCount(), 24u);
    EXPECT_EQ(MeshBuilder::Box({1, 1, 1}).TriangleCount(), 12u);
    // The lattice has one more column and row than it has cells, 9 x 5 for 8 x 4, with the seam
    // column doubled. The triangle count includes the collapsed ones at the poles.
    EXPECT_EQ(MeshBuilder::Sphere(1, 8, 4).VertexCount(), 9u * 5u);
    EXPECT_EQ(MeshBuilder::Sphere(1, 8, 4).TriangleCount(), 8u * 4u * 2u);
    EXPECT_EQ(MeshBuilder::PlaneGrid(1, 1, 3, 2).VertexCount(), 4u * 3u);
    // Degenerate tessellation requests are raised to the smallest usable shape.
    EXPECT_EQ(MeshBuilder::Sphere(1, 0, 0).TriangleCount(), 3u * 2u * 2u);
}

TEST(MeshBuilder, PlaneGridColourCallbackGetsLocalMetres) {
    // The grid's corners are at x = -2, 0, 2 and z = -1, 1. Colours must come back unclamped for
    // the negative values to match.
    const Mesh m = MeshBuilder::PlaneGrid(4, 2, 2, 1, glm::vec4(1),
                                          [](float x, float z) { return glm::vec4(x, z, 0, 1); });
    for (std::size_t i = 0; i < m.VertexCount(); ++i) {
        EXPECT_FLOAT_EQ(m.colours[i].x, m.positions[i].x);
        EXPECT_FLOAT_EQ(m.colours[i].y, m.positions[i].z);
    }
}

TEST(Mesh, AppendTransformsPositionsAndNormalsAndKeepsMirroredPartsOutward) {
    Mesh m;
    // The scale applies first, then the roll, then the move: x grows from 1 to 2, turns to lie
    // along y, and the centre ends at y = 2.
    m.Append(MeshBuilder::Box({1, 1, 1}), MeshBuilder::At({0, 2, 0}, {0, 0, 90}, {2, 1, 1}));
    const Bounds b = m.ComputeBounds();
    EXPECT_NEAR(b.Center().y, 2.0f, 1e-5f);
    EXPECT_NEAR(b.Size().y, 2.0f, 1e-5f); // the x scale turned up by the roll
    // The uneven scale would change the length of some normals, so Append has to normalise them
    // again.
    for (const glm::vec3& n : m.normals) {
        EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f);
    }

    Mesh mirrored;
    // A mirror reverses the winding, so Append must turn the triangles back or each face would
    // point inward. The sphere is centred on the origin, which makes a + b + d an outward
    // direction.
    mirrored.Append(MeshBuilder::Sphere(1, 8, 4), glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)));
    for (std::size_t i = 0; i < mirrored.indices.size(); i += 3) {
        const glm::vec3 a = mirrored.positions[mirrored.indices[i]];
        const glm::vec3 b = mirrored.positions[mirrored.indices[i + 1]];
        const glm::vec3 d = mirrored.positions[mirrored.indices[i + 2]];
        const glm::vec3 f = glm::cross(b - a, d - a);
        if (glm::length(f) > 1e-9f) {
            EXPECT_GT(glm::dot(f, a + b + d), 0.0f);
        }
    }
}

TEST(Mesh, SanitiseFillsMissingArraysAndDropsBadTriangles) {
    Mesh m;
    m.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    // Seven indices for three vertices: 0, 2, 1 is kept, 0, 1, 7 goes because 7 is past the last
    // vertex 2, and the final 2 starts a triangle that never ends.
    m.indices = {0, 2, 1, 0, 1, 7, 2}; // one good triangle, one out of range, one stray index
    // Taken before the repair, since Sanitise must change the version when it changes the data.
    // The check accepts any different value, not a particular step.
    const auto before = m.Version();
    m.Sanitise();
    EXPECT_EQ(m.normals.size(), 3u);
    EXPECT_EQ(m.colours.size(), 3u);
    EXPECT_EQ(m.uvs.size(), 3u);
    EXPECT_EQ(m.indices, (std::vector<std::uint32_t>{0, 2, 1}));
    EXPECT_NE(m.Version(), before);
}

} // namespace
