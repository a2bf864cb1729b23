#pragma once
// WayPoint: a node of a route graph placed in a level (traffic lanes, pedestrian paths, highway
// lanes). Its next nodes come from the level file's "next" paths, wired once the level is built;
// the systems that walk the graph read them.
#include <vector>

#include "engine/core/component.h"

namespace game {

class WayPoint : public engine::Behaviour {
public:
    std::vector<engine::Ref<WayPoint>> nextNodes;
};

}  // namespace game
