/*
 * Builds the triangle data of the built-in shapes as vertex and index lists. BuildPrimitive picks
 * the shape and its fineness, and the helpers append to one MeshData: flat faces through Quad,
 * round walls through Revolve, flat round ends through Disc. The helpers offset their indices by
 * the vertices already present, so several can be combined in one mesh. The bounding radius is
 * written out by hand for a shape and has to follow its dimensions.
 */
#include "platform/window/primitive_meshes.h"

#include <cmath>

namespace platform {

namespace {

constexpr float kPi = 3.14159265358979f;

void Add(MeshData& m, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    m.vertices.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}});
}

// A quad from its corners bottom-left, bottom-right, top-right, top-left as a viewer in front sees
// them; emitted clockwise for that viewer. Textures are stored bottom row first, so v = 0 is the
// bottom edge.
void Quad(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n) {
    uint32_t base = static_cast<uint32_t>(m.vertices.size());
    Add(m, a, n, {0, 0});
    Add(m, b, n, {1, 0});
    Add(m, c, n, {1, 1});
    Add(m, d, n, {0, 1});
    for (uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) m.indices.push_back(base + i);
}

// A face is its centre plus half steps along u, the viewer's right, and v, the viewer's up. For +X
// the centre is (0.5, 0, 0) and the first corner (0.5, -0.5, -0.5). Faces share no vertices,
// because a shared corner could carry only one normal.
void Cube(MeshData& m) {
    const float h = 0.5f;
    // Each face: corners counter-clockwise seen from outside along -normal, in world terms.
    struct Face {
        glm::vec3 n, u, v;
    };
    const Face faces[] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const Face& f : faces) {
        glm::vec3 c = f.n * h;
        Quad(m, c - f.u * h - f.v * h, c + f.u * h - f.v * h, c + f.u * h + f.v * h, c - f.u * h + f.v * h,
             f.n);
    }
    // Half the cube's diagonal, about 0.866: the corners are the farthest points.
    m.boundingRadius = std::sqrt(3.0f) * h;
}

// A surface of revolution around +Y from a profile of (radius, height, normal) points, bottom to top.
struct ProfilePoint {
    float radius, y;
    glm::vec2 normal;  // (outward, up)
    float v;
};

// A profile point becomes a row of segments + 1 vertices. The last one repeats the first position
// with u = 1, so the texture doesn't run backwards across the seam; 20 segments make rows of 21.
// Neighbouring rows are joined by two triangles per segment.
void Revolve(MeshData& m, const std::vector<ProfilePoint>& profile, int segments) {
    uint32_t base = static_cast<uint32_t>(m.vertices.size());
    for (const ProfilePoint& p : profile) {
        for (int s = 0; s <= segments; ++s) {
            float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            glm::vec3 dir(std::sin(a), 0, std::cos(a));
            // The tiny offset keeps normalize from dividing by zero if a profile normal is (0, 0).
            glm::vec3 n = glm::normalize(dir * p.normal.x + glm::vec3(0, p.normal.y, 0) + glm::vec3(1e-9f));
            Add(m, dir * p.radius + glm::vec3(0, p.y, 0), n,
                {static_cast<float>(s) / static_cast<float>(segments), p.v});
        }
    }
    uint32_t row = static_cast<uint32_t>(segments + 1);
    // Written as r + 1 < size so that an empty profile ends the loop at once; size - 1 would wrap
    // around.
    for (uint32_t r = 0; r + 1 < profile.size(); ++r) {
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            uint32_t a = base + r * row + s, b = a + 1, c = a + row, d = c + 1;
            // Walking around +Y from +Z toward +X moves leftward for a viewer outside, so (a, b, c)
            // is clockwise as that viewer sees it.
            for (uint32_t i : {a, b, c, b, d, c}) m.indices.push_back(i);
        }
    }
}

// A fan around a centre vertex, with its own rim vertices so the edge to the wall stays sharp. The
// order flips with the side it faces, because a ring that runs clockwise from above runs
// counter-clockwise from below.
void Disc(MeshData& m, float y, float radius, bool up, int segments) {
    uint32_t center = static_cast<uint32_t>(m.vertices.size());
    glm::vec3 n(0, up ? 1 : -1, 0);
    Add(m, {0, y, 0}, n, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
        Add(m, {std::sin(a) * radius, y, std::cos(a) * radius}, n,
            {0.5f + std::sin(a) * 0.5f, 0.5f + std::cos(a) * 0.5f});
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
        uint32_t a = center + 1 + s, b = a + 1;
        if (up) {
            for (uint32_t i : {center, a, b}) m.indices.push_back(i);
        } else {
            for (uint32_t i : {center, b, a}) m.indices.push_back(i);
        }
    }
}

}  // namespace

MeshData BuildPrimitive(PrimitiveMesh mesh, int detail) {
    MeshData m;
    // Only the round shapes get coarser; the cube, plane and quad are the same at both details.
    const bool coarse = detail > 0;
    const int segments = coarse ? 8 : 20;
    switch (mesh) {
        case PrimitiveMesh::Cube:
            Cube(m);
            break;
        case PrimitiveMesh::Sphere: {
            std::vector<ProfilePoint> p;
            const int rings = coarse ? 5 : 12;
            for (int r = 0; r <= rings; ++r) {
                float t = static_cast<float>(r) / rings;
                // Runs from the bottom pole at -90 degrees to the top pole. With 12 rings, r = 6
                // gives a = 0, the equator at radius 0.5.
                float a = -kPi / 2 + kPi * t;
                p.push_back({0.5f * std::cos(a), 0.5f * std::sin(a), {std::cos(a), std::sin(a)}, t});
            }
            Revolve(m, p, segments);
            m.boundingRadius = 0.5f;
            break;
        }
        case PrimitiveMesh::Cylinder:
            Revolve(m, {{0.5f, -1, {1, 0}, 0}, {0.5f, 1, {1, 0}, 1}}, segments);
            Disc(m, 1, 0.5f, true, segments);
            Disc(m, -1, 0.5f, false, segments);
            // The rim is farthest from the origin: 0.5 out and 1 up, so the square root of 0.25 +
            // 1.
            m.boundingRadius = std::sqrt(1.25f);
            break;
        case PrimitiveMesh::Capsule: {
            std::vector<ProfilePoint> p;
            const int cap = coarse ? 2 : 6;
            for (int r = 0; r <= cap; ++r) {  // bottom hemisphere, centred 0.5 m below the middle
                float a = -kPi / 2 + (kPi / 2) * static_cast<float>(r) / cap;
                p.push_back({0.5f * std::cos(a),
                             -0.5f + 0.5f * std::sin(a),
                             {std::cos(a), std::sin(a)},
                             0.25f * static_cast<float>(r) / cap});
            }
            // The top cap starts with its own equator row at y = 0.5. Revolve joins it to the
            // bottom cap's last row at y = -0.5, and that strip is the straight wall, with v from
            // 0.25 to 0.75.
            for (int r = 0; r <= cap; ++r) {
                float a = (kPi / 2) * static_cast<float>(r) / cap;
                p.push_back({0.5f * std::cos(a),
                             0.5f + 0.5f * std::sin(a),
                             {std::cos(a), std::sin(a)},
                             0.75f + 0.25f * static_cast<float>(r) / cap});
            }
            Revolve(m, p, segments);
            m.boundingRadius = 1.0f;
            break;
        }
        case PrimitiveMesh::Plane: {
            // 10 x 10 cells, so vertex lighting and fog have points to work with.
            const int cells = 10;
            for (int z = 0; z <= cells; ++z)
                for (int x = 0; x <= cells; ++x)
                    Add(m, {-5.0f + static_cast<float>(x), 0, -5.0f + static_cast<float>(z)}, {0, 1, 0},
                        {static_cast<float>(x) / cells, static_cast<float>(z) / cells});
            for (uint32_t z = 0; z < cells; ++z)
                for (uint32_t x = 0; x < cells; ++x) {
                    // Rows are 11 vertices long, so the cell at x = 2, z = 1 has a = 13, b = 14, c
                    // = 24, d = 25.
                    uint32_t a = z * (cells + 1) + x, b = a + 1, c = a + cells + 1, d = c + 1;
                    for (uint32_t i : {a, c, b, b, c, d}) m.indices.push_back(i);
                }
            m.boundingRadius = std::sqrt(50.0f);
            break;
        }
        case PrimitiveMesh::Quad:
            // The normal points to -Z, so the front is what a viewer looking along +Z sees.
            Quad(m, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
            m.boundingRadius = std::sqrt(0.5f);
            break;
        case PrimitiveMesh::Count:
            break;
    }
    return m;
}

}  // namespace platform
