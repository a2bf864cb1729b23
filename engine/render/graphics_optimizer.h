#pragma once
// GraphicsOptimizer: the automatic graphics-quality optimiser as the game sees it. An optimiser cuts
// the draw distance and the level-of-detail bias when frames get slow, but never below the minimums
// the settings screen gives it. Game code finds it with GraphicsOptimizer::active() (it is optional:
// "no optimiser" is a normal state); the renderer reads the effective values below every frame.
//
// This build measures nothing by itself: `load` is 0 (no cut) unless the window backend lowers the
// quality under pressure by raising it toward 1.
#include "engine/core/component.h"

namespace engine {

class Camera;

class GraphicsOptimizer : public Behaviour {
public:
    float minimumFarClipDistance = 50.0f;  // metres; the cut never brings a camera's far plane below this
    float minimumLodBias = 0.1f;
    // 0 = no cut, 1 = the deepest cut (the minimums).
    float load = 0.0f;

    // The enabled optimiser on an active object, or null.
    static GraphicsOptimizer* active();
};

// The far plane the renderer uses for `camera`: its farClipPlane, cut by the optimiser's load but not
// below the optimiser's minimum (nor above the camera's own far plane).
float EffectiveFarClipPlane(const Camera& camera);
// QualitySettings::lodBias cut the same way, not below the optimiser's minimum.
float EffectiveLodBias();

}  // namespace engine
