#pragma once
// Vertex data of the built-in meshes (PrimitiveMesh), generated on the CPU once; the scene renderer
// uploads them. Triangles wind clockwise seen from outside, the front-face rule of a left-handed world.
#include <cstdint>
#include <vector>

#include "platform/window/draw_list.h"

namespace platform {

struct MeshVertex {
    float position[3];
    float normal[3];
    float uv[2];
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    float boundingRadius = 0;  // metres from the origin, for culling
};

// `detail` 0 is the full mesh; 1 is a coarse one for objects that cover few pixels (the software
// rasteriser CI uses shades vertices on one thread, so distant crowds must be cheap).
MeshData BuildPrimitive(PrimitiveMesh mesh, int detail = 0);
inline constexpr int kPrimitiveDetailLevels = 2;

}  // namespace platform
