/*
 * Sorts a node into a kind by its flags, tells whether it can serve as a random junction, and
 * draws it once at start as a ring with lines to its branches.
 */
#include "game/hub/way_point_script.h"

#include <cmath>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/debug_lines.h"

namespace game {
using namespace engine;

// The order of the tests decides when several flags are set: a node with both `isRotate` and
// `isRandom` is drawn as a turn, though ActsAsRandomJunction can still be true for it.
WayPointScript::Kind WayPointScript::kind() const {
    if (isRotate || isDestroy) return Kind::TurnOrDestroy;
    if (isRandom) return Kind::RandomJunction;
    if (sideWalk) return Kind::SideWalk;
    return Kind::Other;
}

Color WayPointScript::KindColour(Kind k) {
    switch (k) {
        case Kind::TurnOrDestroy:
            return {1.0f, 0.3f, 0.2f, 0.5f};
        case Kind::RandomJunction:
            return {0.8f, 0.3f, 1.0f, 0.5f};
        case Kind::SideWalk:
            return {0.2f, 0.9f, 0.9f, 0.5f};
        case Kind::Other:
            break;
    }
    return {0.3f, 1.0f, 0.3f, 0.5f};
}

bool WayPointScript::ActsAsRandomJunction() const {
    if (!isRandom) return false;
    // One live branch is enough; empty references do not count.
    for (const auto& p : randomPoints)
        if (p) return true;
    // Index and generation in the key give each node its own warning instead of one for the whole
    // scene.
    Debug::LogOnce(
        "waypoint.noBranches:" + std::to_string(id().index) + ":" + std::to_string(id().generation),
        LogLevel::Warning,
        "Waypoint '" + gameObject()->name +
            "' is a random junction without branches; cars treat it as an ordinary node");
    return false;
}

void WayPointScript::Start() {
    auto* sphere = GetComponent<SphereCollider>();
    // A node without a sphere collider is drawn with a radius of 1.
    const float r = sphere != nullptr ? sphere->radius() : 1.0f;
    const Vector3 c = position();
    const Color colour = KindColour(kind());
    constexpr int kSegments = 16;
    // Sixteen chords of 22.5 degrees make a flat horizontal ring; the last one ends at 360 degrees
    // and closes it.
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = 2.0f * Mathf::PI * static_cast<float>(i) / kSegments;
        const float a1 = 2.0f * Mathf::PI * static_cast<float>(i + 1) / kSegments;
        DebugLines::Add(c + Vector3(std::cos(a0), 0.0f, std::sin(a0)) * r,
                        c + Vector3(std::cos(a1), 0.0f, std::sin(a1)) * r, colour);
    }
    for (const auto& branch : randomPoints)
        if (branch) DebugLines::Add(c, branch->position(), colour);
}

Vector3 WayPointScript::position() const {
    return transform()->position();
}

}  // namespace game
