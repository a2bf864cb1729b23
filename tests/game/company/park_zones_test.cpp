// The parking capacity: which owned vehicles take a place, the stored count at the first frame, and
// buying a zone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/company/save_keys.h"
#include "game/core/save_keys.h"
#include "game/fleet/save_keys.h"
#include "office_fixture.h"

namespace {
using namespace engine;
using testing_support::OfficeScene;

// Checks how many parking places are open, how many owned trucks use them, and what buying another
// place costs. Save keys are written before the lot is built, because its first frame turns the
// stored count into an opened count and shows that many markings. Free places are the opened count
// less the owned trucks. Cases that share a test rebuild the lot each time, after removing the
// previous one and letting a frame pass.
class ParkZonesTest : public OfficeScene {};

TEST_F(ParkZonesTest, OnlyTheDealersTrucksButTruckNineTakeAPlace) {
    struct Case {
        const char* what;
        std::vector<std::string> ownedKeys;
        int value;
        int expected;
    };
    // Ten trucks are in the catalogue, 0 to 9, and slot 9 is left out of the count. Ownership
    // needs the value 1 exactly, so a stored 2 counts as not owned.
    const Case cases[] = {
        {"none", {}, 1, 0},
        {"trucks 0 and 3", {"VehicleBuyed0", "VehicleBuyed3"}, 1, 2},
        {"truck 9, the private car's slot", {"VehicleBuyed9"}, 1, 0},
        {"a pickup, a big truck, a showroom car",
         {"VehiclePickupBuyed0", "VehicleTruckBuyed1", "BuyedCar3"},
         1,
         0},
        {"a key reading 2 is no ownership", {"VehicleBuyed2"}, 2, 0},
    };
    for (const Case& c : cases) {
        SaveStore::DeleteAll();
        for (const std::string& k : c.ownedKeys) SaveStore::SetInt(k, c.value);
        // Without a catalogue the count is 0 even though the ownership keys are already stored,
        // which is why the catalogue is destroyed at the end of each pass.
        EXPECT_EQ(game::ParkZones::OwnedTruckCount(), 0) << "no catalogue yet: " << c.what;
        BuildParking(9);
        Frames(1);
        EXPECT_EQ(zones->availableZone, c.expected) << c.what;
        Destroy(zones->gameObject());
        Destroy(GameObject::Find("VehiclePrefabs"));
        Frames(1);
    }
}

TEST_F(ParkZonesTest, FirstFrameReadsTheStoredCountClamped) {
    struct Case {
        const char* what;
        int kind;  // 0 absent, 1 int, 2 float
        int stored;
        int opened;
        int keyAfter;
    };
    // The opened count is held between 1 and the nine markings: 0 and -5 open one, 12 opens nine.
    // A float is not read as a count, so 3.0 opens one, not three. The last column's -100 marks
    // the case where the key's kind is checked instead of its value.
    const Case cases[] = {
        {"absent", 0, 0, 1, 1}, {"4", 1, 4, 4, 4},    {"0", 1, 0, 1, 0},
        {"-5", 1, -5, 1, -5},   {"12", 1, 12, 9, 12}, {"a float", 2, 3, 1, -100},
    };
    for (const Case& c : cases) {
        SaveStore::DeleteAll();
        if (c.kind == 1) SaveStore::SetInt(game::keys::kParkZoneCount.name, c.stored);
        if (c.kind == 2) SaveStore::SetFloat(game::keys::kParkZoneCount.name, 3.0f);
        BuildParking(9);
        Frames(1);
        EXPECT_EQ(zones->openedZone, c.opened) << c.what;
        EXPECT_EQ(ShownMarkings(), c.opened) << c.what;
        // A wrong value stays stored until a purchase rewrites it.
        if (c.keyAfter != -100)
            EXPECT_EQ(SaveStore::GetInt(game::keys::kParkZoneCount.name), c.keyAfter) << c.what;
        else
            EXPECT_TRUE(SaveStore::HasKey(game::keys::kParkZoneCount.name, SaveKind::Float)) << c.what;
        Destroy(zones->gameObject());
        Frames(1);
        // The old markings are not destroyed with the lot, and building appends to this list. Left
        // in, the one shown by the first case would make the second count 1 + 4 = 5.
        markings.clear();
    }
}

TEST_F(ParkZonesTest, BuyingAZone) {
    struct Case {
        int money, opened, markingCount;
        int moneyAfter, openedAfter;
        bool buyOnAfter;
    };
    // A place costs 750: 749 buys nothing, 750 leaves 0. The button goes off only when no marking
    // is left to open, not when money is short, and the limit follows the number of markings,
    // three in the last case.
    const Case cases[] = {
        {749, 1, 9, 749, 1, true},
        {750, 1, 9, 0, 2, true},
        {9000, 9, 9, 9000, 9, false},
        {9000, 3, 3, 9000, 3, false},  // no marking left to show
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("money " + std::to_string(c.money) + ", opened " + std::to_string(c.opened));
        SaveStore::DeleteAll();
        SaveStore::SetInt(game::keys::kParkZoneCount.name, c.opened);
        BuildParking(c.markingCount);
        Frames(1);
        wallet().moneyValue = c.money;
        zones->BuyZone();
        Frames(1);
        EXPECT_EQ(wallet().moneyValue, c.moneyAfter);
        EXPECT_EQ(zones->openedZone, c.openedAfter);
        EXPECT_EQ(SaveStore::GetInt(game::keys::kParkZoneCount.name), c.openedAfter);
        EXPECT_EQ(ShownMarkings(), c.openedAfter);
        EXPECT_EQ(zones->buyButton->interactable(), c.buyOnAfter);
        Destroy(zones->gameObject());
        Frames(1);
        markings.clear();
    }
}

TEST_F(ParkZonesTest, EightBuysFillTheLotAndOneClickBuysOnce) {
    BuildParking(9);
    Frames(1);
    // Exactly eight places at 750 each, taking the lot from 1 to 9. The loop tries ten times, so
    // the last two attempts must change nothing.
    wallet().moneyValue = 6000;
    for (int i = 0; i < 10; ++i) {
        zones->BuyZone();
        Frames(1);
    }
    EXPECT_EQ(zones->openedZone, 9);
    EXPECT_EQ(wallet().moneyValue, 0);
    EXPECT_EQ(ShownMarkings(), 9);
    EXPECT_FALSE(zones->buyButton->interactable());

    // The purchases above left 9 in the save, so the count goes back to 1 before the second lot
    // reads it.
    SaveStore::SetInt(game::keys::kParkZoneCount.name, 1);
    Destroy(zones->gameObject());
    Frames(1);
    markings.clear();
    BuildParking(9);
    Frames(1);
    wallet().moneyValue = 750;
    zones->BuyZone();
    // No frame passes between the two calls. The first must already have taken the 750, leaving
    // nothing for the second.
    zones->BuyZone();
    EXPECT_EQ(zones->openedZone, 2);
    EXPECT_EQ(wallet().moneyValue, 0);
}

TEST_F(ParkZonesTest, MoreTrucksThanPlacesShowANegativeCount) {
    for (int t : {0, 1, 2}) SaveStore::SetInt(game::keys::kVehicleBuyed(t), 1);
    BuildParking(9);
    Frames(1);
    // One place is open by default and three trucks are owned: 1 - 3 = -2, shown with its sign and
    // not cut off at 0.
    EXPECT_EQ(zones->activeZone, -2);
    EXPECT_EQ(zones->activeZoneText->text(), "-2");
}

TEST_F(ParkZonesTest, ACountAskedForBeforeTheFirstFrameUsesTheStoredCount) {
    SaveStore::SetInt(game::keys::kParkZoneCount.name, 4);
    BuildParking(9);
    zones->ActiveZones();  // the showroom's call, ahead of the parking's own first frame
    // No truck is owned, so all 4 stored places are free. The call has to read the save itself,
    // and the first frame afterwards must arrive at the same count.
    EXPECT_EQ(zones->activeZone, 4);
    Frames(1);
    EXPECT_EQ(zones->openedZone, 4);
}

}  // namespace
