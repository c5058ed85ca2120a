#pragma once
// A coarser copy of a mesh for drawing far away: vertices that fall into the same
// cube of `cellSize` metres (and have the same colour, so an eye or a stripe keeps
// its colour) merge into one at their average position with their average normal,
// and triangles that collapse are dropped. Triangles keep their vertices' clusters,
// so a connected surface stays closed: no cracks open between cells. Details
// thinner than a cell fold flat, which is why this is for distances where a cell
// covers about a pixel.

#include "engine/render/Mesh.hpp"

namespace Engine {

// A cellSize of 0 or less returns the mesh as it is (sanitised).
Mesh SimplifyByClustering(const Mesh& mesh, float cellSize);

} // namespace Engine
