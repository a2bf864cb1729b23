// Cargo, map and customer catalogues: numbering, availability, lookups, the customer draw, and the
// shipped data files.
#include "depot_fixture.h"
#include "game/core/catalogue_file.h"
#include "game/scenes/game_data.h"

using namespace game;
using namespace engine;
using testing_support::DepotScene;
using testing_support::Map;

namespace {
// Reduces the categories to their numbers, in list order, so that a plain comparison also checks
// the order.
std::vector<int> Values(const std::vector<MainLoads>& v) {
    std::vector<int> out;
    for (const auto& m : v) out.push_back(m.loadType);
    return out;
}
// Takes the name at index 0, the same text FindMap is given below.
std::vector<std::string> Keys(const std::vector<MapType>& v) {
    std::vector<std::string> out;
    for (const auto& m : v) out.push_back(m.mapTypeName[0]);
    return out;
}
}  // namespace

// Building n opens cargo category n, except that 0 is never on offer. A map opens when at least
// one of its cargoes has its building: M23 appears for {1, 3} and for {2}, yet not when nothing is
// owned. The maps keep their catalogue order and appear once.
TEST_F(DepotScene, AvailabilityFollowsTheOwnedBuildings) {
    struct Case {
        std::vector<int> owned;
        std::vector<int> categories;
        std::vector<std::string> maps;
    };
    for (const Case& c : std::vector<Case>{
             {{}, {}, {}},
             {{0}, {}, {}},  // category 0 is never offered; no map here accepts 0
             {{1, 3}, {1, 3}, {"M23", "M33", "M1"}},
             {{2}, {2}, {"M23", "M2"}},
         }) {
        // Ownership lives in the save, so the buildings of the previous case would otherwise still
        // count.
        SaveStore::DeleteAll();
        Build(c.owned);
        EXPECT_EQ(Values(LoadTypeManager::instance->availableLoadTypes), c.categories);
        EXPECT_EQ(Keys(MapTypeManager::instance->availableMaps), c.maps);
    }
}

// Maps are matched against the owned buildings, not against the cargo on offer: building 0 offers
// no cargo and still opens a map that accepts 0.
TEST_F(DepotScene, MapAcceptingZeroOpensWithBuildingZero) {
    // Added before Build, so that the scene is created with the extra map in its catalogue.
    catalogue.maps.push_back(Map("M0", {0}));
    Build({0});
    EXPECT_TRUE(LoadTypeManager::instance->availableLoadTypes.empty());
    EXPECT_EQ(Keys(MapTypeManager::instance->availableMaps), std::vector<std::string>{"M0"});
}

TEST_F(DepotScene, CreationNumbersCategoriesAndVariantsByPosition) {
    Build({});
    const auto& cats = LoadTypeManager::instance->mainloadTypes;
    // A number has to equal its position, because the lookups by number, such as FindVariant(2,
    // 2), depend on it. Reordering a catalogue therefore changes what the numbers mean.
    for (size_t i = 0; i < cats.size(); ++i) {
        EXPECT_EQ(cats[i].loadType, static_cast<int>(i));
        for (size_t j = 0; j < cats[i].childTypes.size(); ++j)
            EXPECT_EQ(cats[i].childTypes[j].childLoadType, static_cast<int>(j));
    }
}

// The draw and the logo search go opposite ways: a customer comes from the first group that lists
// the cargo, while a logo comes from the last group that holds the name.
TEST_F(DepotScene, CustomerComesFromTheFirstGroupListingTheCargo) {
    Build({});
    const CompanyInfosManager& c = *CompanyInfosManager::instance;
    std::vector<std::pair<int, int>> draws;
    Random::Override(
        [&](int lo, int hi) {
            // Records the bounds and returns the highest index allowed. For cargo 3 the bounds are
            // 0 and 2, so index 1 is taken, which is Beta.
            draws.emplace_back(lo, hi);
            return hi - 1;
        },
        nullptr);
    EXPECT_EQ(c.PickCustomer(3)->companyName, "Beta") << "group 0 lists 3 before group 1";
    EXPECT_EQ(draws, (std::vector<std::pair<int, int>>{{0, 2}}));
    draws.clear();
    // No customer is an ordinary result here, so callers have to test for it before using one.
    EXPECT_FALSE(c.PickCustomer(0));
    EXPECT_TRUE(draws.empty()) << "no group lists 0: no draw is made";
    // Saved rows find the logo by name; a later group's match wins.
    EXPECT_EQ(c.FindLogo("Beta"), std::optional<std::string>("logoB2"));
    EXPECT_EQ(c.FindLogo("Gamma"), std::optional<std::string>("logoC"));
    EXPECT_FALSE(c.FindLogo("Nobody"));
    EXPECT_FALSE(c.FindLogo(""));
}

// Numbers and names from a save may not match the catalogue, so a lookup that fails returns null
// instead of reading out of bounds.
TEST_F(DepotScene, SavedRowLookupsAreBoundsChecked) {
    Build({});
    const LoadTypeManager& cargo = *LoadTypeManager::instance;
    EXPECT_EQ(cargo.FindCategory(2)->loadTypeName[1], "c2-en");
    EXPECT_EQ(cargo.FindCategory(99), nullptr);
    EXPECT_EQ(cargo.FindCategory(-1), nullptr);
    // Variant 2 is the last one of category 2, so 3 is the first number past the end.
    EXPECT_EQ(cargo.FindVariant(2, 2)->loadTypeName[1], "c22-en");
    EXPECT_EQ(cargo.FindVariant(2, 3), nullptr);
    // The category is checked as well as the variant: variant 0 of a category that does not exist
    // must give null too.
    EXPECT_EQ(cargo.FindVariant(99, 0), nullptr);
    EXPECT_EQ(cargo.FindVariant(-5, 0), nullptr);
    EXPECT_EQ(MapTypeManager::instance->FindMap("M2")->availableLoads, std::vector<int>{2});
    EXPECT_EQ(MapTypeManager::instance->FindMap("gone"), nullptr);
    EXPECT_EQ(MapTypeManager::instance->FindMap(""), nullptr);
}

// Guards the data files against edits that would leave the depot with cargo it cannot send
// anywhere or find a customer for. The sizes are lower limits, so adding entries does not break
// the test.
TEST(GameDataFiles, TheShippedCataloguesLoadAndHoldWhatTheDepotNeeds) {
    const GameData& d = GameData::Get();
    ASSERT_GE(d.cargo.mainloadTypes.size(), 7u);
    ASSERT_GE(d.cargo.loadTypes.size(), 7u);
    ASSERT_GE(d.maps.size(), 4u);
    // Every category the depot can offer has a map and a customer group.
    for (size_t c = 1; c < d.cargo.mainloadTypes.size(); ++c) {
        bool mapped = false, served = false;
        for (const MapType& m : d.maps)
            for (int v : m.availableLoads) mapped = mapped || v == static_cast<int>(c);
        // A group without companies does not count, since there would be nobody in it to draw.
        for (const CompanyLoadTypes& g : d.companies)
            for (int v : g.loadTypes) served = served || (v == static_cast<int>(c) && !g.companys.empty());
        EXPECT_TRUE(mapped) << "category " << c;
        EXPECT_TRUE(served) << "category " << c;
    }
    ASSERT_GT(d.strings.size(), 188u);
    // Entries are optional, so a table that is long enough can still have a hole at this index.
    EXPECT_TRUE(d.strings[185].has_value());
}

// A message has to lead whoever edits the data to the spot: file, entry index, field, then what is
// wrong with it.
TEST(CatalogueFileErrors, NameTheFileTheEntryAndTheField) {
    struct Case {
        std::string json;
        std::string message;
    };
    auto mapsOf = [](const std::string& text) {
        return LoadMapCatalogue(CatalogueFile("maps.json", text), 8, IsMapSceneIndex);
    };
    // The fields that are correct in most cases, shared so that each of those entries has a single
    // mistake. In the duplicate case the scene codes differ, leaving the repeated name as the only
    // clash.
    const std::string names = R"("mapTypeName": ["A","A","A","A"], "mapTypeImage": "x")";
    for (
        const Case& c : std::vector<Case>{
            {"{", "data/maps.json: is not valid JSON"},
            {"[]", "data/maps.json: the top level must be an object"},
            {R"({"mapTypes": [{"mapTypeImage": "x", "sceneCode": 2, "availableLoads": []}]})",
             "data/maps.json: mapTypes[0]: field 'mapTypeName': is missing"},
            {R"({"mapTypes": [{"mapTypeName": ["A","B"], "mapTypeImage": "x", "sceneCode": 2, "availableLoads": []}]})",
             "mapTypes[0]: field 'mapTypeName': must hold 4 texts"},
            {R"({"mapTypes": [{)" + names + R"(, "sceneCode": 2, "availableLoads": []}, {)" + names +
                 R"(, "sceneCode": 5, "availableLoads": []}]})",
             "mapTypes[1]: field 'mapTypeName[0]': 'A' is used by an earlier map"},
            {R"({"mapTypes": [{)" + names + R"(, "sceneCode": 8, "availableLoads": []}]})",
             "field 'sceneCode': 8 is a build index the scene list uses"},
            {R"({"mapTypes": [{)" + names + R"(, "sceneCode": 2, "availableLoads": [1, 9]}]})",
             "field 'availableLoads': names cargo category 9"},
            {R"({"mapTypes": [{)" + names + R"(, "sceneCode": "two", "availableLoads": []}]})",
             "field 'sceneCode': must be an integer, is a string"},
        }) {
        try {
            mapsOf(c.json);
            // Reached only if the loader accepted the bad text without throwing.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const CatalogueError& e) {
            // The expected text may be just a part of the message, which is why some cases leave
            // out the file or the entry.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // Two rows share id 1. The loader must refuse the table rather than let one row replace the
    // other; only the type of the error is checked here.
    EXPECT_THROW(LoadStringsTable(CatalogueFile("strings.json",
                                                R"({"rows": [{"id": 1, "strings": ["a","b","c","d"]},
                                                             {"id": 1, "strings": ["a","b","c","d"]}]})")),
                 CatalogueError);
}
