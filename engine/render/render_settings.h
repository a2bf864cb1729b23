#pragma once
// RenderSettings: the scene-wide look the window backend applies to every camera: fog, the skybox
// material (its "_Blend" float blends day into night) and the ambient light. QualitySettings: the
// graphics level the settings screen picks, by index into its names.
//
// Render settings belong to the scene: they return to their defaults when a scene is unloaded (the
// media modules do it), so each scene's builder sets what it needs.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
    static inline bool fog = false;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline float fogDensity = 0.01f;       // per metre (exponential modes)
    static inline float fogStartDistance = 0.0f;  // metres (linear mode)
    static inline float fogEndDistance = 300.0f;  // metres (linear mode)
    // Null: cameras that clear to the skybox clear to their background colour instead.
    static inline std::shared_ptr<Material> skybox;
    static inline Color ambientLight{0.21f, 0.23f, 0.26f, 1.0f};
    static inline float ambientIntensity = 1.0f;

    // Back to the values above, with a fresh default sky ("Skybox/Blend", "_Blend" 0).
    static void Reset();
    // The sky scenes start with.
    static std::shared_ptr<Material> DefaultSkybox();
};

struct QualitySettings {
    // "Low", "Medium", "High" unless a scene or test sets others.
    static const std::vector<std::string>& names();
    static void SetNames(std::vector<std::string> levelNames);
    static int GetQualityLevel();
    // Clamped to the named levels; also sets lodBias to the level's default (0.7, 1, 1.5 for the
    // three default levels; 1 beyond them).
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    // Distance multiplier for choosing detail levels (higher keeps detail further away).
    static float lodBias();
    static void SetLodBias(float bias);

    // The share of the window's width and height the 3D view is drawn at (0.25..1), stretched to the
    // window afterwards; the UI always draws at full size. SetQualityLevel sets it to 1, unless the
    // backend said it renders in software (a CPU shades every pixel), where the three default levels
    // draw at 0.4, 0.5 and 0.7: the picture reads the same, softer, at about half the frame's cost.
    static float renderScale();
    static void SetRenderScale(float scale);
    // Told by the window backend once it knows its renderer; applies the current level again.
    static void SetSoftwareRenderer(bool software);
    static bool softwareRenderer();
};

}  // namespace engine
