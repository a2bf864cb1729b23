#pragma once
// Light: a light source the window backend shades with. Switch one off with SetEnabled(false) or by
// deactivating its object; CollectRenderFrame lists only lights that are on.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

class Light : public Behaviour {
public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;   // multiplier on colour
    float range = 10.0f;      // metres; point and spot lights reach no further
    float spotAngle = 30.0f;  // degrees, the full cone of a spot light
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    int cullingMask = -1;  // layers it lights
};

}  // namespace engine
