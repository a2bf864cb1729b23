#pragma once
// ParkZones: the company's parking capacity in a walking zone (per-scene singleton). It holds the
// number of opened parking zones (1..9, stored in "ParkZoneCount"), counts the owned dealer trucks
// that need a place and shows the free places, which go negative when the dealer has sold more
// trucks than there are places. The office's parking panel buys one zone at a time for 750; the
// bay marking of each opened zone is shown on the lot (markings are never hidden again). The
// showroom reads `activeZone` before it sells a vehicle and calls ActiveZones after a sale.
//
// A scene without the lot may hold a ParkZones with no markings: it counts but sells no zone.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ParkZones : public engine::Behaviour {
public:
    static inline engine::Ref<ParkZones> instance;
    static constexpr int kZonePrice = 750;
    static constexpr int kMaxZones = 9;

    std::vector<engine::Ref<engine::GameObject>> parkZoneObjects;  // the bay markings, in spot order
    int openedZone = 1;
    int availableZone = 0;  // owned trucks that need a place
    int activeZone = 0;     // free places: openedZone - availableZone, may be negative
    engine::Ref<engine::GameObject> parkZonePanel;
    engine::Ref<engine::Text> parkZoneText;  // a static caption
    engine::Ref<engine::Text> activeZoneText;
    engine::Ref<engine::Button> buyButton;

    void Awake() override;
    // Reads the stored count (written 1 when absent) and shows the opened zones.
    void Start() override;
    void Update() override;

    // Recounts the owned trucks and shows the first `openedZone` markings.
    void ActiveZones();
    // Opens one more zone for 750 when the money covers it and a marking is left below 9 zones.
    void BuyZone();
    void OpenParkZonePanel();
    void CloseParkZonePanel();

    // Whether another zone can be bought here (below 9 and a marking left to show).
    bool CanOpenMore() const;
    // The stored count clamped to 1..9; an absent key is written 1, a wrong value is logged (and left
    // as stored until a purchase rewrites it).
    static int StoredZoneCount();
    // Owned dealer trucks ("VehicleBuyed" + i of the catalogue's trucks, truck 9 excluded).
    static int OwnedTruckCount();

private:
    void Refresh();
    bool started_ = false;
};

}  // namespace game
