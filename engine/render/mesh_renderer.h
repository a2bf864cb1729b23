#pragma once
// MeshRenderer: draws a mesh at its object's transform with one material per slot. The window
// backend draws every enabled renderer on an object active in the hierarchy whose layer is in the
// camera's culling mask (CollectRenderFrame lists them).
//
// Materials: sharedMaterials are the assets the scene gave (possibly shared by many renderers);
// material()/materials() copy a slot into this renderer's own instance the first time they are asked,
// so writes through them change this renderer only. SetSharedMaterial and SetMaterials replace slots.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshRenderer : public Behaviour {
public:
    std::shared_ptr<const Mesh> mesh;
    bool castShadows = true;
    bool receiveShadows = true;

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    // Slot 0, or null when the renderer has no slot.
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> m);
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> slots);

    // This renderer's own copy of slot 0 (created on first use, named "<name> (Instance)"). A renderer
    // without slots gets one holding a copy of the default material.
    Material* material();
    std::vector<Material*> materials();
    // Puts `slots` in as this renderer's own materials (no further copy is made).
    void SetMaterials(std::vector<std::shared_ptr<Material>> slots);
    int materialCount() const { return static_cast<int>(materials_.size()); }

    // World-space box around the mesh at the object's current pose; empty at the position without a
    // mesh.
    Bounds bounds() const;

    // The white "Default-Material" new renderers start with.
    static std::shared_ptr<Material> DefaultMaterial();

private:
    Material* Instance(size_t slot);
    std::vector<std::shared_ptr<Material>> materials_{DefaultMaterial()};
    std::vector<bool> instanced_{false};
};

// A new object with a MeshRenderer of the primitive shape (named after the shape unless given).
// Colliders belong to physics: add one yourself when the shape should be solid.
GameObject* CreatePrimitive(PrimitiveType type, std::string name = "", Transform* parent = nullptr);

}  // namespace engine
