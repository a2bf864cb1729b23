#pragma once
// BusManager: the zone's bus stop (one per walking zone that has one, static `instance`). The walking
// player's act on the stop's sign opens `busStopPanel`, whose buttons call GoBus with the build index
// of a destination zone and CloseBusPanel.
//
// A ride costs kFare: the fare is taken, the bus sound plays and the screen darkens; behind the dark
// screen (CompleteGoBus) the save's "BusStop" flag tells the destination to place the player at its
// stop, and the destination loads directly, not through the loading scene. The stop refuses, without
// a word, a ride it can't pay, the current zone, a zone it doesn't serve, and any ride while one is
// already on its way (one fare, the first destination).
#include <set>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace game {

class BusManager : public engine::Behaviour {
public:
    static inline engine::Ref<BusManager> instance;
    static constexpr int kFare = 5;

    engine::Ref<engine::GameObject> busStopPanel;
    engine::Event<> completeBusEvent;
    int goID = 0;                   // the build index of the ride on its way
    std::vector<int> destinations;  // the zones this stop serves, by build index

    void Awake() override;
    // The act on the stop's sign.
    void OpenBusPanel();
    void GoBus(int id);
    void CloseBusPanel();
    // The fade's completion: the ride arrives.
    void CompleteGoBus();
    bool pending() const { return pending_; }

private:
    void Missing(const std::string& what);
    bool pending_ = false;
    std::set<std::string> warned_;
};

}  // namespace game
