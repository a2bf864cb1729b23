/*
 * Collects the waypoint scripts of the object's direct children at start, then links them in the
 * order collected. The linking works from the list alone, so collecting has to come first.
 */
#include "game/hub/way_point_manager.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game {
using namespace engine;

void WayPointManager::Start() {
    const std::vector<Transform*>& children = transform()->children();
    const int n = static_cast<int>(children.size());
    for (int i = 0; i < n; ++i) {
        // With four children, `mirror` visits 3, 2, 1, 0 instead of 0, 1, 2, 3.
        Transform* child = children[static_cast<size_t>(mirror ? n - 1 - i : i)];
        auto* node = child->gameObject()->GetComponent<WayPointScript>();
        if (node == nullptr) {
            Debug::LogWarning("WayPointManager '" + gameObject()->name + "': child '" +
                              child->gameObject()->name +
                              "' has no WayPointScript and is left out of the chain");
            continue;
        }
        node->started = true;
        wayPoints.emplace_back(node);
    }
    WayPointCheck();
}

void WayPointManager::WayPointCheck() {
    const size_t n = wayPoints.size();
    for (size_t i = 0; i < n; ++i) {
        WayPointScript* node = wayPoints[i].get();
        if (node == nullptr || node->isFinish) continue;
        // The remainder closes the loop: of three nodes, index 2 links to (2 + 1) % 3 = 0. A lone
        // node links to itself.
        node->nextPoint = wayPoints[(i + 1) % n];
    }
}

}  // namespace game
