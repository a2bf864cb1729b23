#pragma once
// The passages into and out of the zone's interiors, behind the screen fade: HouseSystem (the city's
// house) and RestaurantManager (the city centre's restaurant), one of each per scene (static
// `instance`). The walking player's act on a door face calls GoFunction: 0 takes the player out to
// `outDoorPos`, anything else in to `housePos`. The body stands still under the darkening screen;
// a second later it takes the pose, position and heading, and inside the waypoint markers and the
// minimap are hidden, outside shown again. Leaving the house reports the tutorial's step while the
// tutorial runs; the restaurant reports none.
//
// A move needs the walking player and the fade; without either it does nothing, so the walk is never
// left frozen. Missing markers or minimap are logged once and the move goes on.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
}

namespace game {

class InteriorPassage : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> housePos;    // where the player stands inside
    engine::Ref<engine::Transform> outDoorPos;  // where the player stands outside
    engine::Ref<engine::Transform> activePos;   // the target of the move in progress
    engine::Event<> completeHouse;

    void Awake() override;
    void GoFunction(int id);
    // The fade's completion: the player takes `activePos`.
    void CompleteFadeGoHouse();

protected:
    // Whether leaving reports the tutorial's leave-the-house step.
    virtual bool ReportsLeaving() const { return false; }
    virtual const char* what() const = 0;
    virtual bool TakeOwnInstance() = 0;

private:
    void Missing(const std::string& part, const std::string& consequence) const;
};

class HouseSystem : public InteriorPassage {
public:
    static inline engine::Ref<HouseSystem> instance;

protected:
    bool ReportsLeaving() const override { return true; }
    const char* what() const override { return "house"; }
    bool TakeOwnInstance() override;
};

class RestaurantManager : public InteriorPassage {
public:
    static inline engine::Ref<RestaurantManager> instance;

protected:
    const char* what() const override { return "restaurant"; }
    bool TakeOwnInstance() override;
};

}  // namespace game
