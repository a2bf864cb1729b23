// The base's and the bills' data files: what the shipped numbers must make possible, and the
// loaders' refusals.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/company/base_catalogue.h"
#include "game/fleet/vehicle_catalogue.h"
#include "game/scenes/game_data.h"
#include "game/scenes/game_sprites.h"

using namespace game;

// Walks a new game's opening purchase through the shipped data: work out the money left, find
// which buildings it buys, then check that the matching cargo can be carried and has somewhere to
// go. A building's index doubles as its cargo category, so the 1 found in the price loop is the
// same 1 looked up in the cargo lists below.
TEST(BaseData, TheTutorialsMoneyBuysOnlyTheBuildersYardWhoseCargoTheFirstPickupCanCarry) {
    const GameData& d = GameData::Get();
    // A new game's 100, less the first pickup, plus the office's 500 from the tutorial.
    const auto* pickup = d.vehicles.Find(0, 0);
    // Fatal, because the price is read through this pointer on the next line.
    ASSERT_NE(pickup, nullptr);
    const int money = 100 - pickup->price + 500;
    // Pins the pickup's price at 90: 100 - 90 + 500 = 510. A price change stops the test here,
    // before the affordability check runs on a different sum.
    ASSERT_EQ(money, 510);
    std::vector<int> affordable;
    for (size_t i = 0; i < d.base.buildings.size(); ++i)
        if (d.base.buildings[i].price <= money) affordable.push_back(static_cast<int>(i));
    ASSERT_EQ(affordable, std::vector<int>{1}) << "anything else bought there leaves the first job nothing";
    EXPECT_EQ(std::count(kRefrigeratedCargo.begin(), kRefrigeratedCargo.end(), 1), 0);
    EXPECT_EQ(std::count(pickup->dontAllowedLoads.begin(), pickup->dontAllowedLoads.end(), 1), 0);
    std::vector<std::string> destinations;
    for (const MapType& m : d.maps)
        if (std::count(m.availableLoads.begin(), m.availableLoads.end(), 1) > 0)
            destinations.push_back(m.mapTypeName[1]);
    // The comparison is ordered, so swapping these two maps in the data fails it as well as adding
    // or removing one.
    EXPECT_EQ(destinations, (std::vector<std::string>{"Harbour", "Industrial Estate"}));

    // The head office is prestige: its cargo is never offered, and only one map takes it.
    int takesZero = 0;
    // Each comparison adds 0 or 1, so a map that lists cargo 0 twice still counts once.
    for (const MapType& m : d.maps)
        takesZero += std::count(m.availableLoads.begin(), m.availableLoads.end(), 0) > 0;
    EXPECT_EQ(takesZero, 1);
    // A period's bills cost about three jobs' pay.
    int low = 0, high = 0;
    for (const InvoiceTypes& t : d.bills) {
        low += t.minCost;
        // The upper bound is treated as exclusive: a bill with bounds 10 and 20 adds 10 to low and
        // 19 to high.
        high += t.maxCost - 1;
    }
    EXPECT_EQ(low, 840);
    EXPECT_EQ(high, 1475);
}

TEST(BaseData, EveryBuildingAndBillHasItsPicture) {
    const GameData& d = GameData::Get();
    for (const BaseBuildingDesc& b : d.base.buildings) EXPECT_NE(GameSprite(b.image), nullptr) << b.image;
    for (const InvoiceTypes& t : d.bills) EXPECT_NE(GameSprite(t.invoiceSprite), nullptr) << t.invoiceSprite;
}

TEST(BaseData, TheLoadersRefuseWhatTheOfficeCouldNotSell) {
    const std::string building = R"({"name": ["a","b","c","d"], "image": "x", "price": 400})";
    // Unlike the building above, this is a fragment without braces, so each case can append its
    // own cost bounds.
    const std::string bill = R"("invoiceName": ["a","b","c","d"], "invoiceSprite": "x")";
    struct Case {
        bool base;
        std::string json;
        std::string message;
    } cases[] = {
        {true, R"({"buildings": [)" + building + R"(], "fenceCosts": [1, 2]})",
         "field 'buildings': must hold one building per cargo category (2), holds 1"},
        {true,
         R"({"buildings": [)" + building + "," + R"({"name": ["a","b","c","d"], "image": "x", "price": 0}],
                   "fenceCosts": [1, 2]})",
         "buildings[1]: field 'price': must be above 0, is 0"},
        {true, R"({"buildings": [)" + building + "," + building + R"(], "fenceCosts": [1800]})",
         "field 'fenceCosts': must hold the prices of the two fence raises"},
        {true, R"({"buildings": [)" + building + "," + building + R"(], "fenceCosts": [1800, -4]})",
         "field 'fenceCosts': every price must be above 0"},
        {false, R"({"invoiceTypes": []})", "field 'invoiceTypes': needs at least one bill type"},
        {false, R"({"invoiceTypes": [{)" + bill + R"(, "minCost": -1, "maxCost": 5}]})",
         "invoiceTypes[0]: field 'minCost': must not be below 0"},
        {false, R"({"invoiceTypes": [{)" + bill + R"(, "minCost": 10, "maxCost": 9}]})",
         "invoiceTypes[0]: field 'maxCost': 9 is below minCost 10"},
    };
    for (const Case& c : cases) {
        try {
            // The 2 is the number of cargo categories, which the first case's message repeats; the
            // other base cases supply two buildings to get past that check.
            if (c.base)
                LoadBaseCatalogue(CatalogueFile("base.json", c.json), 2);
            else
                LoadInvoiceTypes(CatalogueFile("bills.json", c.json));
            // Reached only when a loader accepts bad data. The failure is non-fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const CatalogueError& e) {
            // A substring match, so the loader may put other text around the message.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // The accepted edge of the two cost rules: a minimum of exactly 0, and a maximum equal to it.
    EXPECT_EQ(LoadInvoiceTypes(CatalogueFile("bills.json", R"({"invoiceTypes": [{)" + bill +
                                                               R"(, "minCost": 0, "maxCost": 0}]})"))
                  .size(),
              1u)
        << "equal bounds are a fixed amount";
}
