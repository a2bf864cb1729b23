// Static batching: what is merged and what is left alone, and that a merged mesh puts every vertex
// where its object drew it.
#include "engine/render/static_batching.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_model.h"
#include "headless_engine.h"

using namespace engine;
using testing_support::HeadlessEngine;

namespace {

// Each box is coloured through its own renderer's material, so boxes merge because their materials
// match, not because they share one object.
GameObject* Box(const std::string& name, Vector3 p, Color c, Vector3 scale = Vector3(1.0f)) {
    GameObject* go = CreatePrimitive(PrimitiveType::Cube, name);
    go->transform()->SetPosition(p);
    go->transform()->SetLocalScale(scale);
    go->GetComponent<MeshRenderer>()->material()->SetColor(c);
    return go;
}

// Finds batches by object name among the renderers collected for drawing, so a test object called
// "StaticBatch" would be counted too.
std::vector<MeshRenderer*> Batches() {
    std::vector<MeshRenderer*> out;
    for (MeshRenderer* r : CollectRenderFrame().renderers)
        if (r->gameObject()->name == "StaticBatch") out.push_back(r);
    return out;
}

}  // namespace

TEST_F(HeadlessEngine, StaticBatchesMergePerMaterialLayerAndCell) {
    const Color red(1, 0, 0, 1), grey(0.5f, 0.5f, 0.5f, 1);
    std::vector<GameObject*> all;
    // x runs from 0 to 18, well inside one 64-unit cell, so position does not split the ten red
    // boxes.
    for (int i = 0; i < 10; ++i) all.push_back(Box("Red" + std::to_string(i), {2.0f * i, 0, 0}, red));
    for (int i = 0; i < 5; ++i) all.push_back(Box("Grey" + std::to_string(i), {2.0f * i, 0, 5}, grey));
    // Two boxes, 2 units apart, because a box alone in its group has nothing to merge with.
    all.push_back(Box("FarRed", {500, 0, 0}, red));  // another cell
    all.push_back(Box("FarRed2", {502, 0, 0}, red));
    // The two panes match each other, so being alone cannot be why they stay unmerged; their alpha
    // of 0.5 sets them apart from the opaque boxes.
    GameObject* seeThrough = Box("Glass", {0, 0, 10}, Color(1, 1, 1, 0.5f));
    GameObject* seeThrough2 = Box("Glass2", {2, 0, 10}, Color(1, 1, 1, 0.5f));
    GameObject* layered = Box("Layered", {4, 0, 0}, red);
    // Same colour and neighbourhood as the red row, so the layer alone keeps this box out.
    layered->layer = 3;
    GameObject* hidden = Box("Hidden", {6, 0, 0}, red);
    // Inactive, so it is neither merged nor drawn, and it appears in none of the counts below.
    hidden->SetActive(false);
    GameObject* plane = CreatePrimitive(PrimitiveType::Plane, "Ground");
    GameObject* plane2 = CreatePrimitive(PrimitiveType::Plane, "Ground2");
    for (GameObject* g : {seeThrough, seeThrough2, layered, hidden, plane, plane2}) all.push_back(g);

    StaticBatchResult r = StaticBatching::Combine(all, 64.0f);
    EXPECT_EQ(r.batches, 3);  // red near, grey near, red far; the rest stay as they are
    // 10 near red, 5 grey and 2 far red.
    EXPECT_EQ(r.renderersMerged, 17);
    EXPECT_EQ(Batches().size(), 3u);
    // Merged originals are switched off, not destroyed, so their renderers and materials can still
    // be reached, as the recolouring below does.
    EXPECT_FALSE(all[0]->GetComponent<MeshRenderer>()->enabled());
    for (GameObject* g : {seeThrough, layered, plane})
        EXPECT_TRUE(g->GetComponent<MeshRenderer>()->enabled()) << g->name;
    // Of 23 objects, 17 were merged and one is hidden; the other 5 are drawn singly beside the 3
    // batches, which makes 8.
    EXPECT_EQ(CollectRenderFrame().renderers.size(), 3u + 2 + 1 + 2);  // batches, glass, layered, planes

    // The merged material is a copy: recolouring one original later does not repaint the batch.
    all[0]->GetComponent<MeshRenderer>()->material()->SetColor(Color::blue());
    for (MeshRenderer* b : Batches()) EXPECT_NE(b->sharedMaterial()->color(), Color::blue());
}

TEST_F(HeadlessEngine, AMergedMeshKeepsEveryVertexAndNormalInPlace) {
    // The three boxes cover uneven scale, rotation and mirroring, the cases where positions,
    // normals and winding need different handling.
    GameObject* a = Box("A", {3, 1, 2}, Color::red(), {2, 1, 4});
    GameObject* b = Box("B", {6, 0.5f, 1}, Color::red());
    b->transform()->SetEulerAngles({0, 45, 0});
    GameObject* mirrored = Box("M", {1, 2, 8}, Color::red(), {-1, 1, 1});
    std::vector<Matrix4x4> models;
    // Taken before Combine and in the order passed to it, since the vertex check below pairs
    // models[o] with the o-th block of the merged mesh.
    for (GameObject* g : {a, b, mirrored}) models.push_back(g->transform()->localToWorldMatrix());
    ASSERT_EQ(StaticBatching::Combine({a, b, mirrored}).batches, 1);
    MeshRenderer* batch = Batches().at(0);
    const Mesh& cube = *Mesh::Primitive(PrimitiveType::Cube);
    const Mesh& merged = *batch->mesh;
    // Vertices are neither welded nor dropped, which the block indexing below depends on.
    ASSERT_EQ(merged.vertices.size(), cube.vertices.size() * 3);
    ASSERT_EQ(merged.triangles.size(), cube.triangles.size() * 3);
    // The batch may have a transform of its own, so merged vertices are compared in world space.
    const Matrix4x4 toWorld = batch->transform()->localToWorldMatrix();
    for (size_t o = 0; o < 3; ++o) {
        for (size_t i = 0; i < cube.vertices.size(); ++i) {
            Vector3 want = Vector3(models[o] * glm::vec4(cube.vertices[i], 1.0f));
            // Each object's vertices form one block in input order. With N vertices per cube,
            // vertex 1 of B (o = 1) sits at N + 1.
            Vector3 got = Vector3(toWorld * glm::vec4(merged.vertices[o * cube.vertices.size() + i], 1.0f));
            EXPECT_NEAR(glm::distance(want, got), 0.0f, 1e-4f);
        }
    }
    // Every triangle still winds so that its normal points out of the box it came from.
    for (size_t t = 0; t < merged.triangles.size(); t += 3) {
        Vector3 p0 = merged.vertices[merged.triangles[t]], p1 = merged.vertices[merged.triangles[t + 1]],
                p2 = merged.vertices[merged.triangles[t + 2]];
        // The cross product gives the side the winding faces, and it must agree with the stored
        // normal. The -1 scale of "M" reverses winding, so its triangles fail here unless the
        // merge swaps their order back.
        Vector3 face = glm::cross(p1 - p0, p2 - p0);
        EXPECT_GT(glm::dot(face, merged.normals[merged.triangles[t]]), 0.0f) << "triangle " << t / 3;
    }
}
