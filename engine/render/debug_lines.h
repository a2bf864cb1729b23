#pragma once
// DebugLines: lines in world space that game code asks the developer overlay (F3) to draw over the
// scene, next to the physics shapes: the links of a way-point graph, a plan view's marks. They stay
// until cleared; the rendering model clears them when a scene is unloaded.
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct DebugLine {
    Vector3 from{0.0f}, to{0.0f};  // metres, world space
    Color color = Color::green();
};

struct DebugLines {
    static void Add(const Vector3& from, const Vector3& to, const Color& color);
    static const std::vector<DebugLine>& all();
    static void Clear();
};

}  // namespace engine
