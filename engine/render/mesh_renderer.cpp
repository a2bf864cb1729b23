/*
 * Keeps two parallel vectors, the slots in materials_ and the flags in instanced_, where a set
 * flag means the slot counts as this renderer's own. The shared setters clear the flags,
 * SetMaterials sets them, and Instance() clones a slot when it is first asked for and hands back
 * the stored copy afterwards. Code that changes the number of slots must resize both vectors
 * together, because Instance() indexes them with the same number.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"

namespace engine {

std::shared_ptr<Material> MeshRenderer::DefaultMaterial() {
    static std::shared_ptr<Material> m = std::make_shared<Material>("Default-Material", "Standard");
    return m;
}

std::shared_ptr<Material> MeshRenderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_[0];
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) {
        materials_.push_back(std::move(m));
        instanced_.push_back(false);
        return;
    }
    materials_[0] = std::move(m);
    instanced_[0] = false;
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> slots) {
    materials_ = std::move(slots);
    instanced_.assign(materials_.size(), false);
}

void MeshRenderer::SetMaterials(std::vector<std::shared_ptr<Material>> slots) {
    materials_ = std::move(slots);
    instanced_.assign(materials_.size(), true);
}

// The caller must pass a slot below materials_.size(). An unflagged null slot is filled with a
// copy of the default material, so the shared default itself is not handed out for writing.
Material* MeshRenderer::Instance(size_t slot) {
    if (!instanced_[slot]) {
        std::shared_ptr<Material> source = materials_[slot] ? materials_[slot] : DefaultMaterial();
        std::shared_ptr<Material> copy = source->Clone();
        copy->name = source->name + " (Instance)";
        materials_[slot] = std::move(copy);
        instanced_[slot] = true;
    }
    return materials_[slot].get();
}

Material* MeshRenderer::material() {
    if (materials_.empty()) {
        materials_.push_back(DefaultMaterial());
        instanced_.push_back(false);
    }
    return Instance(0);
}

std::vector<Material*> MeshRenderer::materials() {
    std::vector<Material*> out;
    for (size_t i = 0; i < materials_.size(); ++i) out.push_back(Instance(i));
    return out;
}

Bounds MeshRenderer::bounds() const {
    Matrix4x4 m = transform()->localToWorldMatrix();
    if (!mesh) return Bounds(Vector3(m[3]), Vector3(0.0f));
    Bounds local = mesh->bounds();
    // Starts from the transformed centre because a box started at the world origin would always
    // include it. The bits of i pick the corner: i = 5 (binary 101) takes hi.x, lo.y, hi.z. All
    // eight are needed since a rotation can make any of them the outermost.
    Bounds out(Vector3(m * Vector4(local.center, 1.0f)), Vector3(0.0f));
    Vector3 lo = local.min(), hi = local.max();
    for (int i = 0; i < 8; ++i) {
        Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        out.Encapsulate(Vector3(m * Vector4(corner, 1.0f)));
    }
    return out;
}

GameObject* CreatePrimitive(PrimitiveType type, std::string name, Transform* parent) {
    std::shared_ptr<const Mesh> mesh = Mesh::Primitive(type);
    GameObject* go = GameObject::Create(name.empty() ? mesh->name : std::move(name), parent);
    go->AddComponent<MeshRenderer>()->mesh = mesh;
    return go;
}

}  // namespace engine
