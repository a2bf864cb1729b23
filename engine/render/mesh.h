#pragma once
// Mesh: triangle geometry as data (positions, normals, texture coordinates, indices), and the built-in
// primitive shapes scenes are made of. The window backend uploads a mesh once per version().
//
// Primitive sizes, in metres, centred on the origin: Cube 1 x 1 x 1; Sphere 1 across; Cylinder and
// Capsule 1 across and 2 tall along Y; Plane 10 x 10 in XZ facing +Y; Quad 1 x 1 in XY facing -Z (a
// camera looking along +Z sees its front). Triangles wind clockwise seen from the front, which in the
// engine's left-handed space means cross(b - a, c - a) points out of the surface.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class PrimitiveType { Cube, Sphere, Cylinder, Capsule, Plane, Quad };

class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<uint32_t> triangles;  // three indices per triangle

    // The box around all vertices (local space).
    Bounds bounds() const { return bounds_; }
    void RecalculateBounds();
    uint64_t version() const { return version_; }
    // Call after editing the arrays: recomputes bounds and bumps the version.
    void MarkChanged();

    // The shared, immutable mesh of a primitive shape.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);

private:
    Bounds bounds_;
    uint64_t version_ = 1;
};

}  // namespace engine
