#include "game/hub/way_point_script.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game {
using namespace engine;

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
    for (const auto& p : randomPoints)
        if (p) return true;
    Debug::LogOnce(
        "waypoint.noBranches:" + std::to_string(id().index) + ":" + std::to_string(id().generation),
        LogLevel::Warning,
        "Waypoint '" + gameObject()->name +
            "' is a random junction without branches; cars treat it as an ordinary node");
    return false;
}

Vector3 WayPointScript::position() const {
    return transform()->position();
}

}  // namespace game
