/*
 * Finds the first enabled optimiser and blends the far plane and the detail bias toward its
 * minimums by load. The optimiser is looked up on each call, so a change to it shows at once.
 */
#include "engine/render/graphics_optimizer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"

namespace engine {

GraphicsOptimizer* GraphicsOptimizer::active() {
    for (GraphicsOptimizer* g : FindObjectsOfType<GraphicsOptimizer>())
        if (g->enabled()) return g;
    return nullptr;
}

float EffectiveFarClipPlane(const Camera& camera) {
    GraphicsOptimizer* g = GraphicsOptimizer::active();
    if (g == nullptr) return camera.farClipPlane;
    float cut = Mathf::Lerp(camera.farClipPlane, g->minimumFarClipDistance, Mathf::Clamp01(g->load));
    // At load 0.5, far 1000 and minimum 50 give 525. The outer min comes last so that a camera
    // with far 30 stays at 30 instead of being pushed out to 50.
    return std::min(camera.farClipPlane, std::max(cut, g->minimumFarClipDistance));
}

float EffectiveLodBias() {
    float bias = QualitySettings::lodBias();
    GraphicsOptimizer* g = GraphicsOptimizer::active();
    if (g == nullptr) return bias;
    float cut = Mathf::Lerp(bias, g->minimumLodBias, Mathf::Clamp01(g->load));
    return std::min(bias, std::max(cut, g->minimumLodBias));
}

}  // namespace engine
