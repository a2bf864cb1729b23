/*
 * Keeps the opened places and the trucks that fill them in step with the save and the panel. Start
 * or ActiveZones, whichever runs first, loads the opened count; ActiveZones also recounts the
 * trucks. Refresh then derives the free places from those two fields. Update only repeats Refresh,
 * so a newly sold truck counts once ActiveZones is called.
 */
#include "game/company/park_zones.h"

#include <algorithm>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/company/save_keys.h"
#include "game/core/money_manager.h"
#include "game/core/object_shown.h"
#include "game/core/scene_singleton.h"
#include "game/core/sound_manager.h"
#include "game/fleet/save_keys.h"
#include "game/fleet/vehicle_prefabs.h"

namespace game {
using namespace engine;

void ParkZones::Awake() {
    TakeInstance(instance, this);
}

int ParkZones::StoredZoneCount() {
    const SaveKey& key = keys::kParkZoneCount;
    if (!SaveStore::HasKey(key.name)) {
        SaveStore::SetInt(key.name, 1);
        return 1;
    }
    // The name is known to exist by now, so failing this check means the value has another kind.
    if (!SaveStore::HasKey(key.name, key.kind)) {
        Debug::LogOnce("ParkZones:kind", LogLevel::Warning,
                       "ParkZones: \"ParkZoneCount\" is not stored as an integer; the zone opens 1 place");
        return 1;
    }
    int stored = SaveStore::GetInt(key.name);
    // A stored 0 or -3 opens 1 place and a stored 12 opens 9. The stored number is part of the log
    // key, so different bad values are reported separately.
    int count = std::clamp(stored, 1, kMaxZones);
    if (count != stored)
        Debug::LogOnce("ParkZones:count:" + std::to_string(stored), LogLevel::Warning,
                       "ParkZones: stored zone count " + std::to_string(stored) + " is outside 1.." +
                           std::to_string(kMaxZones) + "; the zone opens " + std::to_string(count));
    return count;
}

int ParkZones::OwnedTruckCount() {
    VehiclePrefabs* catalogue = VehiclePrefabs::instance.get();
    if (catalogue == nullptr) {
        Debug::LogOnce("ParkZones:catalogue", LogLevel::Warning,
                       "ParkZones: no VehiclePrefabs in this scene; no truck takes a place");
        // With 0 trucks counted, all the opened places show as free.
        return 0;
    }
    int owned = 0;
    const int trucks = static_cast<int>(catalogue->vehicles.size());
    for (int i = 0; i < trucks; ++i) {
        // Truck 9 is the private car's slot in the catalogue: it never needs a place on the lot.
        if (i == 9) continue;
        if (SaveStore::GetInt(keys::kVehicleBuyed(i)) == 1) ++owned;
    }
    return owned;
}

bool ParkZones::CanOpenMore() const {
    // The smaller limit decides: with 4 markings and 4 opened zones the answer is false although 4
    // is below 9, and without markings it is false from the start.
    return openedZone < kMaxZones && openedZone < static_cast<int>(parkZoneObjects.size());
}

void ParkZones::Start() {
    openedZone = StoredZoneCount();
    // Set before the call, otherwise ActiveZones would read the stored count a second time.
    started_ = true;
    ActiveZones();
}

void ParkZones::ActiveZones() {
    // The showroom may call this before the first frame: the stored count is read then.
    if (!started_) {
        openedZone = StoredZoneCount();
        started_ = true;
    }
    availableZone = OwnedTruckCount();
    // The stored count can exceed this scene's markings. With 5 opened and 3 markings, 3 are
    // shown, yet the free places are still worked out from 5.
    const int shown = std::min(openedZone, static_cast<int>(parkZoneObjects.size()));
    for (int i = 0; i < shown; ++i) SetShown(parkZoneObjects[static_cast<size_t>(i)], true);
    Refresh();
}

void ParkZones::BuyZone() {
    if (!CanOpenMore()) return;
    MoneyManager* wallet = MoneyManager::instance.get();
    if (wallet == nullptr) {
        Debug::LogOnce("ParkZones:wallet", LogLevel::Warning,
                       "ParkZones: no MoneyManager in this scene; no zone is sold");
        return;
    }
    // A refused payment leaves the count, the save and the markings as they were.
    if (!wallet->TryPurchase(kZonePrice)) return;
    ++openedZone;
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(kSoundPurchase);
    SaveStore::SetInt(keys::kParkZoneCount.name, openedZone);
    ActiveZones();
}

void ParkZones::Refresh() {
    // With 3 zones opened and 5 trucks owned this gives -2; buying one zone raises it to -1.
    activeZone = openedZone - availableZone;
    if (activeZoneText) activeZoneText->SetText(std::to_string(activeZone));
    // Money plays no part here: the button stays on for a player who cannot pay, and BuyZone turns
    // the purchase down.
    if (buyButton) buyButton->SetInteractable(CanOpenMore());
}

void ParkZones::Update() {
    Refresh();
}

void ParkZones::OpenParkZonePanel() {
    SetShown(parkZonePanel, true);
}

void ParkZones::CloseParkZonePanel() {
    SetShown(parkZonePanel, false);
}

}  // namespace game
