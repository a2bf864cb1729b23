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

MeshData BuildPrimitive(PrimitiveMesh mesh);

}  // namespace platform
