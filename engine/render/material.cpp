/*
 * Keeps float, colour and texture properties in three separate maps, so one name may exist in
 * several of them. Each setter bumps the version, even when the value is unchanged, and the
 * getters return a default without adding an entry.
 */
#include "engine/render/material.h"

namespace engine {

Material::Material(std::string n, std::string s) : name(std::move(n)), shader(std::move(s)) {}

void Material::SetFloat(std::string_view property, float value) {
    floats_.insert_or_assign(std::string(property), value);
    ++version_;
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetColor(std::string_view property, const Color& value) {
    colors_.insert_or_assign(std::string(property), value);
    ++version_;
}

Color Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::white() : it->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    textures_.insert_or_assign(std::string(property), std::move(texture));
    ++version_;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

bool Material::HasProperty(std::string_view property) const {
    // A texture set to null still counts as present, although GetTexture returns null for it.
    return floats_.count(property) != 0 || colors_.count(property) != 0 || textures_.count(property) != 0;
}

std::shared_ptr<Material> Material::Clone() const {
    auto m = std::make_shared<Material>(*this);
    // The copy counts its own changes from 1; its texture pointers still refer to the same
    // textures.
    m->version_ = 1;
    return m;
}

}  // namespace engine
