/*
 * Merging runs in two passes. The first sorts mergeable renderers into a map by look, layer and
 * ground cell while growing each batch's world bounds; the second bakes every batch of two or more
 * into one mesh and disables its source renderers. The bounds must be complete before any vertex
 * is baked, because their centre is the origin the vertices are made relative to. Disabled sources
 * fail Mergeable(), so a repeated call does not merge them again.
 */
#include "engine/render/static_batching.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

namespace {

// Renderers that may share a batch: the same look, the same layer, the same cell.
struct BatchKey {
    std::string shader;
    float r, g, b, a;
    // Compared by address: two separate textures with equal pixels end up in different batches,
    // and untextured materials share the null value.
    const Texture* texture;
    int layer;
    long long cellX, cellZ;
    // A field added to the key must be listed here as well, or renderers that differ only in it
    // would count as equal and be merged.
    auto Tie() const { return std::tie(shader, r, g, b, a, texture, layer, cellX, cellZ); }
    bool operator<(const BatchKey& o) const { return Tie() < o.Tie(); }
};

struct Batch {
    std::vector<MeshRenderer*> renderers;
    std::shared_ptr<Material> material;
    Bounds bounds;
    bool hasBounds = false;
};

bool Mergeable(MeshRenderer* r) {
    if (!r->enabled() || !r->gameObject()->activeInHierarchy() || !r->mesh) return false;
    if (r->mesh->vertices.empty() || r->mesh->triangles.empty()) return false;
    // This compares pointers, not shapes, so a separately built mesh of the same shape is not left
    // out.
    if (r->mesh == Mesh::Primitive(PrimitiveType::Plane) || r->mesh == Mesh::Primitive(PrimitiveType::Quad))
        return false;
    // Reads sharedMaterial() rather than material(), which would create a private copy just by
    // being asked.
    if (r->materialCount() != 1 || !r->sharedMaterial()) return false;
    return r->sharedMaterial()->color().a >= 0.999f;
}

}  // namespace

StaticBatchResult StaticBatching::Combine(const std::vector<GameObject*>& objects, float cellSize) {
    // Written as a negated test so that NaN also selects the default, along with zero and negative
    // sizes.
    if (!(cellSize > 0.0f)) cellSize = kDefaultCellSize;
    std::map<BatchKey, Batch> batches;
    for (GameObject* go : objects) {
        if (go == nullptr) continue;
        for (MeshRenderer* r : go->GetComponents<MeshRenderer>()) {
            if (!Mergeable(r)) continue;
            const std::shared_ptr<Material> m = r->sharedMaterial();
            const Bounds b = r->bounds();
            Color c = m->color();
            // The centre of the bounds picks the cell, so a mesh crossing a border goes whole into
            // one batch. Floor matters below zero: with 128 m cells, x = -10 falls in cell -1,
            // whereas a bare cast would put it in cell 0 together with x = 10.
            BatchKey key{m->shader,
                         c.r,
                         c.g,
                         c.b,
                         c.a,
                         m->mainTexture().get(),
                         go->layer,
                         static_cast<long long>(std::floor(b.center.x / cellSize)),
                         static_cast<long long>(std::floor(b.center.z / cellSize))};
            Batch& batch = batches[key];
            if (!batch.material) batch.material = m->Clone();
            if (batch.hasBounds) {
                batch.bounds.Encapsulate(b);
            } else {
                batch.bounds = b;
                batch.hasBounds = true;
            }
            batch.renderers.push_back(r);
        }
    }

    StaticBatchResult result;
    for (auto& [key, batch] : batches) {
        // A lone renderer gains nothing from a copy of its mesh.
        if (batch.renderers.size() < 2) continue;
        auto mesh = std::make_shared<Mesh>();
        mesh->name = "StaticBatch";
        const Vector3 origin = batch.bounds.center;
        const Matrix4x4 toBatch = glm::translate(Matrix4x4(1.0f), -origin);
        for (MeshRenderer* r : batch.renderers) {
            const Mesh& src = *r->mesh;
            const Matrix4x4 model = toBatch * r->transform()->localToWorldMatrix();
            // The inverse transpose keeps normals perpendicular under uneven scale. With scale (2,
            // 1, 1), the normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the
            // surface direction (1, -1, 0), which becomes (2, -1, 0).
            const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
            // A mirrored object (an odd number of negative scales) turns its triangles inside out.
            const bool mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
            // Source indices count from 0 in each mesh. After a first mesh of 24 vertices, index 0
            // of the second must become 24.
            const auto base = static_cast<uint32_t>(mesh->vertices.size());
            for (size_t i = 0; i < src.vertices.size(); ++i) {
                mesh->vertices.push_back(Vector3(model * glm::vec4(src.vertices[i], 1.0f)));
                Vector3 n =
                    i < src.normals.size() ? normalMatrix * src.normals[i] : Vector3(0.0f, 1.0f, 0.0f);
                float len = glm::length(n);
                // A zero or NaN length fails the test and yields an up vector instead of a
                // division that spoils the normal.
                mesh->normals.push_back(len > 0.0f ? n / len : Vector3(0.0f, 1.0f, 0.0f));
                mesh->uv.push_back(i < src.uv.size() ? src.uv[i] : Vector2(0.0f));
            }
            // An incomplete triangle at the end is dropped: 7 indices give two triangles.
            for (size_t t = 0; t + 2 < src.triangles.size(); t += 3) {
                uint32_t a = src.triangles[t], b = src.triangles[t + 1], c = src.triangles[t + 2];
                if (mirrored) std::swap(b, c);
                mesh->triangles.insert(mesh->triangles.end(), {base + a, base + b, base + c});
            }
            r->SetEnabled(false);
        }
        mesh->MarkChanged();
        GameObject* go = GameObject::Create("StaticBatch");
        go->layer = key.layer;
        // Undoes the -origin shift in toBatch, so the merged vertices land where the originals
        // were drawn.
        go->transform()->SetPosition(origin);
        auto* renderer = go->AddComponent<MeshRenderer>();
        renderer->mesh = mesh;
        renderer->SetSharedMaterial(batch.material);
        result.renderersMerged += static_cast<int>(batch.renderers.size());
        ++result.batches;
    }
    return result;
}

}  // namespace engine
