#pragma once
// Material: how a renderer's surface looks, as data: a shader name, a main colour ("_Color"), named
// float, colour and texture properties. The window backend picks its shader by `shader` and reads
// the properties it knows; unknown ones are kept and ignored.
//
// Materials are shared by std::shared_ptr. A MeshRenderer's material() hands out its own copy the
// first time it is asked, so a change to one car's paint does not repaint every car of the model.
//
// Shaders the renderer knows: "Standard" (lit; "_Color", "_MainTex", "_Metallic", "_Glossiness",
// "_EmissionColor"), "Unlit" ("_Color", "_MainTex") and "Skybox/Blend" (the sky: "_Tint", "_Tint2",
// "_Tex", "_Tex2" cube maps and "_Blend", 0 shows the first set and 1 the second).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class Material {
public:
    explicit Material(std::string name = "Material", std::string shader = "Standard");

    std::string name;
    std::string shader;

    // The main colour, "_Color" (white when never set).
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

    void SetFloat(std::string_view property, float value);
    // 0 when the property was never set ("_Color" and colours read white).
    float GetFloat(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    Color GetColor(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
    const std::map<std::string, std::shared_ptr<Texture>, std::less<>>& textures() const { return textures_; }

    // Bumped by every change, so the renderer can cache what it derives from the material.
    uint64_t version() const { return version_; }
    std::shared_ptr<Material> Clone() const;

private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    uint64_t version_ = 1;
};

}  // namespace engine
