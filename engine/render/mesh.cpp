/*
 * Keeps a mesh's bounds and version in step with its arrays, and builds the primitive shapes. The
 * Make functions append vertices through Add and triangles through Face, Quad or RingBody, or
 * insert indices directly. Build then calls MarkChanged, as the Make functions leave the bounds
 * alone, and freezes the result as const. Primitive keeps one such mesh per type and builds it on
 * first request.
 */
#include "engine/render/mesh.h"

#include <array>
#include <cmath>

namespace engine {

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        // With no vertex to start from, the box goes back to the default one instead of keeping
        // stale extents.
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
    // lies away from it.
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::MarkChanged() {
    RecalculateBounds();
    ++version_;
}

namespace {

// Pushes to all three arrays together so that they stay the same length and one index serves
// position, normal and texture coordinate.
uint32_t Add(Mesh& m, const Vector3& p, const Vector3& n, const Vector2& t) {
    m.vertices.push_back(p);
    m.normals.push_back(n);
    m.uv.push_back(t);
    return static_cast<uint32_t>(m.vertices.size() - 1);
}

// Two clockwise triangles for a quad given bottom-left, top-left, top-right, bottom-right as seen
// from the front.
void Quad(Mesh& m, uint32_t bl, uint32_t tl, uint32_t tr, uint32_t br) {
    // Both triangles share the bl-tr diagonal and keep the same winding; swapping two corners
    // would turn the quad's front to the other side.
    m.triangles.insert(m.triangles.end(), {bl, tl, tr, bl, tr, br});
}

// A flat square face of side `size` around `center` facing `normal`, seen with `up` pointing up.
void Face(Mesh& m, const Vector3& center, const Vector3& normal, const Vector3& up, float size) {
    // For normal (0, 0, -1) and up (0, 1, 0) this gives (1, 0, 0). Both inputs must be unit length
    // and perpendicular, or the face would not be a square of the given size.
    Vector3 right = glm::cross(up, -normal);  // what a viewer in front of the face sees as right
    Vector3 r = right * (size * 0.5f), u = up * (size * 0.5f);
    uint32_t bl = Add(m, center - r - u, normal, {0, 0});
    uint32_t tl = Add(m, center - r + u, normal, {0, 1});
    uint32_t tr = Add(m, center + r + u, normal, {1, 1});
    uint32_t br = Add(m, center + r - u, normal, {1, 0});
    Quad(m, bl, tl, tr, br);
}

Mesh MakeCube() {
    Mesh m;
    m.name = "Cube";
    const std::array<std::pair<Vector3, Vector3>, 6> faces = {{
        {{1, 0, 0}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}},
        {{0, -1, 0}, {0, 0, -1}},
        {{0, 0, 1}, {0, 1, 0}},
        {{0, 0, -1}, {0, 1, 0}},
    }};
    // Each face gets four vertices of its own, 24 in all, because corners shared between faces
    // could not hold three different normals.
    for (const auto& [n, up] : faces) Face(m, n * 0.5f, n, up, 1.0f);
    return m;
}

Mesh MakePlane() {
    Mesh m;
    m.name = "Plane";
    const int cells = 10;
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i)
            Add(m, {-5.0f + static_cast<float>(i), 0.0f, -5.0f + static_cast<float>(j)}, {0, 1, 0},
                {static_cast<float>(i) / cells, static_cast<float>(j) / cells});
    // Seen from above, +X is right and +Z is up.
    auto at = [&](int i, int j) { return static_cast<uint32_t>(j * (cells + 1) + i); };
    // There are 11 vertices per row for 10 cells, so at(3, 2) is 2 * 11 + 3 = 25; the 100 cells
    // make 200 triangles.
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) Quad(m, at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
    return m;
}

Mesh MakeQuad() {
    Mesh m;
    m.name = "Quad";
    Face(m, {0, 0, 0}, {0, 0, -1}, {0, 1, 0}, 1.0f);
    return m;
}

// Latitude rings from the south pole up. `yOffset(ring)` lifts a ring (the capsule's two halves).
template <typename Offset>
void RingBody(Mesh& m, int slices, const std::vector<float>& ringTheta, Offset yOffset, float radius) {
    // Indices count from here, so the body may be appended to a mesh that already has vertices.
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    const int rings = static_cast<int>(ringTheta.size());
    for (int i = 0; i < rings; ++i) {
        float theta = ringTheta[static_cast<size_t>(i)];
        // The loop runs to j == slices on purpose: the last vertex repeats the first position with
        // u = 1, so the texture does not run backwards across the seam.
        for (int j = 0; j <= slices; ++j) {
            float phi = 2.0f * Mathf::PI * static_cast<float>(j) / static_cast<float>(slices);
            Vector3 n{std::cos(theta) * std::cos(phi), std::sin(theta), std::cos(theta) * std::sin(phi)};
            Add(m, n * radius + Vector3(0, yOffset(i), 0), n,
                {static_cast<float>(j) / static_cast<float>(slices),
                 static_cast<float>(i) / static_cast<float>(rings - 1)});
        }
    }
    // Going up a ring is up and going round (+phi) is right, seen from outside.
    auto at = [&](int i, int j) { return base + static_cast<uint32_t>(i * (slices + 1) + j); };
    for (int i = 0; i + 1 < rings; ++i)
        for (int j = 0; j < slices; ++j) {
            uint32_t bl = at(i, j), tl = at(i + 1, j), tr = at(i + 1, j + 1), br = at(i, j + 1);
            // The pole rings collapse to a point; skip their degenerate halves.
            if (i + 1 == rings - 1 && ringTheta.back() >= Mathf::PI * 0.5f - 1e-4f) {
                // At the north pole tl and tr coincide, so bl, tr, br is the half with area,
                // written here with tl.
                m.triangles.insert(m.triangles.end(), {bl, tl, br});
            } else if (i == 0 && ringTheta.front() <= -Mathf::PI * 0.5f + 1e-4f) {
                // At the south pole bl and br coincide, which leaves bl, tl, tr as the half with
                // area.
                m.triangles.insert(m.triangles.end(), {bl, tl, tr});
            } else {
                Quad(m, bl, tl, tr, br);
            }
        }
}

Mesh MakeSphere() {
    Mesh m;
    m.name = "Sphere";
    const int stacks = 16;
    std::vector<float> theta;
    for (int i = 0; i <= stacks; ++i)
        theta.push_back(-Mathf::PI * 0.5f + Mathf::PI * static_cast<float>(i) / stacks);
    // The 17 rings of 25 vertices make 425 vertices; the 14 middle bands give 48 triangles each
    // and the two pole bands 24, 720 in all.
    RingBody(
        m, 24, theta, [](int) { return 0.0f; }, 0.5f);
    return m;
}

Mesh MakeCapsule() {
    Mesh m;
    m.name = "Capsule";
    const int half = 8;
    std::vector<float> theta;
    for (int i = 0; i <= half; ++i)
        theta.push_back(-Mathf::PI * 0.5f + Mathf::PI * 0.5f * static_cast<float>(i) / half);
    // Starts again at 0 so that the equator is listed twice, as rings 8 and 9. Both have
    // horizontal normals, which shades the side between them as a straight wall.
    for (int i = 0; i <= half; ++i) theta.push_back(Mathf::PI * 0.5f * static_cast<float>(i) / half);
    // Rings 0..half are the lower cap (centre y -0.5), the rest the upper; the band between the two
    // equator rings is the straight side.
    RingBody(
        m, 24, theta, [half](int ring) { return ring <= half ? -0.5f : 0.5f; }, 0.5f);
    return m;
}

Mesh MakeCylinder() {
    Mesh m;
    m.name = "Cylinder";
    const int slices = 24;
    const float r = 0.5f;
    auto ring = [&](int j) {
        float phi = 2.0f * Mathf::PI * static_cast<float>(j) / slices;
        return Vector3(std::cos(phi), 0.0f, std::sin(phi));
    };
    const uint32_t side = static_cast<uint32_t>(m.vertices.size());
    for (int j = 0; j <= slices; ++j) {
        Vector3 n = ring(j);
        // Bottom and top vertices alternate, so column j has its bottom at 2 * j and its top right
        // after; for j = 3 the quad uses 6, 7, 9 and 8.
        Add(m, n * r + Vector3(0, -1, 0), n, {static_cast<float>(j) / slices, 0});
        Add(m, n * r + Vector3(0, 1, 0), n, {static_cast<float>(j) / slices, 1});
    }
    for (int j = 0; j < slices; ++j) {
        uint32_t b0 = side + static_cast<uint32_t>(2 * j), t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
        Quad(m, b0, t0, t1, b1);
    }
    for (int cap = 0; cap < 2; ++cap) {
        float y = cap == 0 ? 1.0f : -1.0f;
        Vector3 n{0, y, 0};
        // The caps do not reuse the side's rim vertices, because their normals point along Y while
        // the side's point outward.
        uint32_t c = Add(m, {0, y, 0}, n, {0.5f, 0.5f});
        const uint32_t first = static_cast<uint32_t>(m.vertices.size());
        for (int j = 0; j <= slices; ++j) {
            Vector3 d = ring(j);
            Add(m, d * r + Vector3(0, y, 0), n, {0.5f + d.x * 0.5f, 0.5f + d.z * 0.5f});
        }
        for (int j = 0; j < slices; ++j) {
            uint32_t a = first + static_cast<uint32_t>(j), b = a + 1;
            // The rim runs from +X toward +Z, which is anticlockwise seen from above, so the top
            // cap takes b before a to face up and the bottom cap the reverse to face down.
            if (cap == 0)
                m.triangles.insert(m.triangles.end(), {c, b, a});
            else
                m.triangles.insert(m.triangles.end(), {c, a, b});
        }
    }
    return m;
}

std::shared_ptr<const Mesh> Build(PrimitiveType t) {
    Mesh m;
    switch (t) {
        case PrimitiveType::Cube:
            m = MakeCube();
            break;
        case PrimitiveType::Sphere:
            m = MakeSphere();
            break;
        case PrimitiveType::Cylinder:
            m = MakeCylinder();
            break;
        case PrimitiveType::Capsule:
            m = MakeCapsule();
            break;
        case PrimitiveType::Plane:
            m = MakePlane();
            break;
        case PrimitiveType::Quad:
            m = MakeQuad();
            break;
    }
    m.MarkChanged();
    return std::make_shared<const Mesh>(std::move(m));
}

}  // namespace

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    static std::array<std::shared_ptr<const Mesh>, 6> cache;
    size_t i = static_cast<size_t>(type);
    // A value outside the enum falls back to index 0, the cube. The enum value is the cache index,
    // so a new shape needs a larger array as well as a case in Build.
    if (i >= cache.size()) i = 0;
    if (!cache[i]) cache[i] = Build(static_cast<PrimitiveType>(i));
    return cache[i];
}

}  // namespace engine
