#pragma once
// StaticBatching: merges the meshes of objects that never move into a few large meshes, one per
// (material, layer, cell of the ground grid), so a zone of a thousand boxes costs a handful of
// draws. Each batch is a new root object "StaticBatch" at the middle of what it holds, with vertices
// local to it, so the renderer's distance and frustum culling still works per cell.
//
// The level loader calls it once a level is built; the originals keep their objects, transforms
// and colliders, only their MeshRenderers are disabled. What is merged must then stay put: a
// merged object that is moved, recoloured or deactivated later does not change the picture.
//
// Left out: renderers already disabled or on inactive objects, meshes with several material slots,
// see-through materials (they must be sorted per object) and the two-sided plane and quad.
#include <vector>

namespace engine {

class GameObject;

struct StaticBatchResult {
    int renderersMerged = 0;
    int batches = 0;
};

struct StaticBatching {
    // Metres along X and Z. Larger cells mean fewer draws; smaller ones cull closer and keep each
    // batch's lamp list short (bench/level_bench.cpp weighs the two).
    static constexpr float kDefaultCellSize = 128.0f;
    // Merges the renderers on `objects` (their own, not their children's).
    static StaticBatchResult Combine(const std::vector<GameObject*>& objects,
                                     float cellSize = kDefaultCellSize);
};

}  // namespace engine
