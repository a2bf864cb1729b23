#pragma once
// OcclusionPortal: marks an opening (a doorway) that the renderer may one day use to cull what lies
// behind it while it is shut. For now it only holds the flag: the renderer draws everything either
// way, and the door that owns the opening keeps `open` in step with its leaf.
#include "engine/core/component.h"

namespace engine {

class OcclusionPortal : public Behaviour {
public:
    bool open = true;  // the opening lets sight through
};

}  // namespace engine
