// The vehicle catalogue file: the shipped data/vehicles.json, and one small bad file per load rule,
// each stopping with a message that names the file, the entry and the field.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/fleet/save_keys.h"
#include "game/fleet/vehicle_catalogue.h"

using namespace game;

namespace {

// Cargo categories run from 0 to 7, so the 8 used in a case below is the first number out of
// range.
constexpr int kCargoCategories = 8;

// Writes n equal part types, with a comma before each one but the first. The broken cases ask for
// 2 and for 11.
std::string PartTypes(int n = 5) {
    std::string s = "\"partTypes\": [";
    for (int i = 0; i < n; ++i)
        s += std::string(i ? "," : "") + "{\"name\": [\"a\", \"b\", \"c\", \"d\"], \"icon\": \"p\"}";
    return s + "]";
}

// One vehicle entry; `extra` replaces or adds fields (a later duplicate key wins in the parser).
std::string Vehicle(const std::string& blueprint, const std::string& extra = "") {
    // The plain entry is valid as it stands. Its single part price fills slot 0, the refrigeration
    // unit, so it need not refuse refrigerated cargo. Without extra fields the trailer comes last
    // in a tractor's entry, and the cases below that cut the text at the trailer count on that.
    return "{\"model\": \"m\", \"blueprint\": \"" + blueprint +
           "\", \"bodySize\": [2, 1, 3], \"mass\": 2000, \"color\": [0.5, 0.5, 0.5], \"price\": 100, "
           "\"brakeValue\": 50, \"speedValue\": 120, \"drivingValue\": 50, \"loadValue\": 1, "
           "\"dontAllowedLoads\": [3], \"missionMoneyBonus\": 0, \"partsPrices\": [100], "
           "\"cargo\": {\"size\": [1, 1, 1], \"color\": [0.5, 0.4, 0.3]}" +
           (blueprint == "tractor"
                ? std::string(", \"trailer\": {\"bodySize\": [2.5, 2.5, 11], \"mass\": 6000, "
                              "\"color\": [1, 1, 1], \"suspension\": {\"springAttached\": 1, "
                              "\"springDetached\": 1, \"damperAttached\": 1, \"damperDetached\": 1}}")
                : std::string()) +
           (extra.empty() ? "" : ", " + extra) + "}";
}

std::string File(const std::string& pickups, const std::string& vehicles, const std::string& bigTrucks,
                 int partTypes = 5) {
    // The lists are pasted in as text, so an empty string gives an empty JSON list.
    return "{" + PartTypes(partTypes) + ", \"pickups\": [" + pickups + "], \"vehicles\": [" + vehicles +
           "], \"bigTrucks\": [" + bigTrucks + "]}";
}

std::string LoadError(const std::string& text) {
    try {
        // The text stands in for the file's content, while the name still appears in the message.
        // A load that succeeds gives an empty string; an exception of another type is not caught
        // here and fails the test.
        LoadVehicleCatalogue(CatalogueFile("vehicles.json", text), kCargoCategories);
    } catch (const CatalogueError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(VehicleCatalogue, ShippedFileHoldsTheFleet) {
    // Without a text argument the shipped file itself is read, and a broken rule in it would throw
    // here and fail the test.
    VehicleCatalogue c = LoadVehicleCatalogue(CatalogueFile("vehicles.json"), kCargoCategories);
    ASSERT_EQ(c.partTypes.size(), 5u);
    EXPECT_EQ(c.partTypes[0].name[1], "Refrigeration Unit");
    ASSERT_EQ(c.categories[0].size(), 4u);
    ASSERT_EQ(c.categories[1].size(), 9u);  // index 9 stays free: the parked fleet skips it
    ASSERT_EQ(c.categories[2].size(), 5u);
    // The tutorial's first purchase comes out of the starting 100 and carries its first job.
    const VehicleSpec& first = c.categories[0][0];
    EXPECT_EQ(first.price, 90);
    EXPECT_EQ(first.dontAllowedLoads, (std::vector<int>{3, 7}));
    EXPECT_EQ(c.categories[1][5].model, "12 t tanker");
    // That leaves only cargo 0 and 3. Categories 4 and 6 have to be on the list, because the
    // tanker has no parts and so no refrigeration unit.
    EXPECT_EQ(c.categories[1][5].dontAllowedLoads, (std::vector<int>{1, 2, 4, 5, 6, 7}));
    EXPECT_TRUE(c.categories[1][5].partsPrices.empty());
    EXPECT_EQ(c.categories[2][4].price, 48000);
    EXPECT_EQ(c.categories[2][4].missionMoneyBonus, 220);
    const auto& reefer = c.categories[2][3].partsPrices;
    // One entry per part type. An entry without a value, such as slot 2 here, is a part this
    // vehicle does not fit, which is not the same as a price of 0.
    ASSERT_EQ(reefer.size(), 5u);
    EXPECT_EQ(reefer[0], 1500);
    EXPECT_FALSE(reefer[2].has_value());
    EXPECT_EQ(reefer[4], 520);
    // Five big trucks have indices 0 to 4, so 5 is the first past the end. A category outside 0 to
    // 2 gives null too.
    EXPECT_EQ(c.Find(2, 5), nullptr);
    EXPECT_EQ(c.Find(3, 0), nullptr);
    EXPECT_EQ(c.Find(-1, 0), nullptr);

    // The saved part keys join their numbers without separators; within the limits they never clash.
    std::set<std::string> keys;
    // With at most ten vehicles and ten part types each number is a single digit. Otherwise
    // vehicle 1 with part 10 and vehicle 11 with part 0 would both join to 110. insert reports
    // false for a key seen before. The set may share its name with the namespace, since a name
    // before :: is never taken for a variable.
    for (int cat = 0; cat < kVehicleCategoryCount; ++cat)
        for (size_t i = 0; i < c.categories[static_cast<size_t>(cat)].size(); ++i)
            for (size_t p = 0; p < c.partTypes.size(); ++p)
                EXPECT_TRUE(
                    keys.insert(keys::VehiclePartSave(cat, static_cast<int>(i), static_cast<int>(p))).second);
}

TEST(VehicleCatalogue, EachBrokenRuleStopsTheLoadNamingEntryAndField) {
    // Three good entries; each case spoils one thing, so the error can only come from that.
    const std::string p = Vehicle("pickup"), t = Vehicle("truck"), b = Vehicle("tractor");
    std::string eleven;
    for (int i = 0; i < 11; ++i) eleven += std::string(i ? "," : "") + t;
    struct Case {
        const char* what;
        std::string file;
        const char* expected;
    };
    // The trailer case drops the truck's closing brace and adds the tractor's text from its
    // trailer on, brace included; the opposite case cuts there and closes the entry itself. In the
    // fresh produce case slot 1 has a price but slot 0 is null, so there is no unit, and listing
    // only 4 still leaves 6 to be refused.
    const Case cases[] = {
        {"an empty list", File(p, "", b),
         "data/vehicles.json: top level: field 'vehicles': must hold 1 to 10"},
        {"eleven vehicles", File(p, eleven, b), "field 'vehicles': must hold 1 to 10"},
        {"a free vehicle", File(p, Vehicle("truck", "\"price\": 0"), b),
         "vehicles[0]: field 'price': must be above 0"},
        {"a negative price", File(Vehicle("pickup", "\"price\": -5"), t, b), "pickups[0]: field 'price'"},
        {"an unknown cargo", File(p, t, Vehicle("tractor", "\"dontAllowedLoads\": [8]")),
         "bigTrucks[0]: field 'dontAllowedLoads': names cargo category 8"},
        {"a repeated cargo", File(p, Vehicle("truck", "\"dontAllowedLoads\": [3, 3]"), b),
         "vehicles[0]: field 'dontAllowedLoads': names cargo category 3 twice"},
        {"more prices than parts", File(p, Vehicle("truck", "\"partsPrices\": [1, 2, 3]"), b, 2),
         "vehicles[0]: field 'partsPrices': has 3 prices, but there are only 2 part types"},
        {"a trailer on a truck", File(p, t.substr(0, t.size() - 1) + b.substr(b.find(", \"trailer\"")), b),
         "vehicles[0]: field 'trailer': only the big trucks"},
        {"a big truck without trailer", File(p, t, b.substr(0, b.find(", \"trailer\"")) + "}"),
         "bigTrucks[0]: field 'trailer': is missing"},
        {"no parts and refrigerated cargo allowed", File(p, Vehicle("truck", "\"partsPrices\": []"), b),
         "vehicles[0]: field 'dontAllowedLoads': must list refrigerated cargo 4"},
        {"no unit and fresh produce allowed",
         File(p, Vehicle("truck", "\"partsPrices\": [null, 5], \"dontAllowedLoads\": [4]"), b),
         "must list refrigerated cargo 6"},
        {"too many part types", File(p, t, b, 11), "field 'partTypes': must hold 1 to 10"},
        {"a pickup on the truck blueprint", File(Vehicle("truck"), t, b), "pickups[0]: field 'blueprint'"},
    };
    for (const Case& c : cases) {
        // If the load wrongly succeeds the error is empty, the search finds nothing and the case
        // fails.
        std::string error = LoadError(c.file);
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": got '" << error << "'";
    }
    EXPECT_EQ(LoadError(File(p, t, b)), "") << "the fixture itself must load";
    // The counterpart of the refrigeration cases: a truck without parts loads once it refuses both
    // 4 and 6.
    EXPECT_EQ(LoadError(File(p, Vehicle("truck", "\"partsPrices\": [], \"dontAllowedLoads\": [4, 6]"), b)),
              "");
}
