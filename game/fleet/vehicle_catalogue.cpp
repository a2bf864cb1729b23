/*
 * Turns the catalogue file into checked vehicle specs and looks them up by category and index.
 * LoadVehicleCatalogue reads the part types first, because their number limits the price lists,
 * then passes the entries of the three category lists to ReadVehicle. The small readers check one
 * field each and report a bad value through Fail with the field's name. The code after a Fail
 * relies on it not returning.
 */
#include "game/fleet/vehicle_catalogue.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace game {

namespace {

// Indexed by category number, and used both as the file's array names and in messages, so the
// order must stay 0 pickups, 1 trucks, 2 big trucks.
constexpr std::array<const char*, kVehicleCategoryCount> kListNames{"pickups", "vehicles", "bigTrucks"};

engine::Vector3 ReadSize(const CatalogueEntry& e, const std::string& field) {
    std::vector<float> v = e.Floats(field);
    // The count is settled before the values are indexed; with two numbers, v[2] would lie past
    // the end.
    if (v.size() != 3) e.Fail(field, "must hold 3 numbers (width, height, length in metres)");
    // NaN compares false with both limits and would slip through them, so isfinite is tested as
    // well.
    for (float f : v)
        if (!std::isfinite(f) || f <= 0.0f || f > 30.0f)
            e.Fail(field, "each size must be above 0 and at most 30 m");
    return {v[0], v[1], v[2]};
}

engine::Color ReadColor(const CatalogueEntry& e, const std::string& field) {
    std::vector<float> v = e.Floats(field);
    if (v.size() != 3) e.Fail(field, "must hold 3 numbers (red, green, blue, 0..1)");
    for (float f : v)
        if (!(f >= 0.0f && f <= 1.0f)) e.Fail(field, "each channel must lie in 0..1");
    return {v[0], v[1], v[2], 1.0f};
}

// The range is written as a negated "inside" test, so NaN, which fails both comparisons, is
// refused too. The message shows the limit as a whole number: a max of 2.5 would read as 2.
float ReadPositive(const CatalogueEntry& e, const std::string& field, float max) {
    float f = e.Float(field);
    if (!(f > 0.0f && f <= max))
        e.Fail(field, "must be above 0 and at most " + std::to_string(static_cast<int>(max)));
    return f;
}

float ReadRating(const CatalogueEntry& e, const std::string& field) {
    float f = e.Float(field);
    if (!(f >= 0.0f && f <= 100.0f)) e.Fail(field, "must lie in 0..100");
    return f;
}

// Spring and damper values come in pairs, for the trailer attached and detached, from a nested
// "suspension" object. Springs may reach 2000000 and dampers 200000.
TrailerSpec ReadTrailer(const CatalogueEntry& t) {
    TrailerSpec s;
    s.bodySize = ReadSize(t, "bodySize");
    s.mass = ReadPositive(t, "mass", 40000.0f);
    s.color = ReadColor(t, "color");
    CatalogueEntry susp = t.Object("suspension");
    s.springAttached = ReadPositive(susp, "springAttached", 2.0e6f);
    s.springDetached = ReadPositive(susp, "springDetached", 2.0e6f);
    s.damperAttached = ReadPositive(susp, "damperAttached", 2.0e5f);
    s.damperDetached = ReadPositive(susp, "damperDetached", 2.0e5f);
    return s;
}

VehicleSpec ReadVehicle(const CatalogueEntry& e, int category, int partTypeCount, int cargoCategoryCount) {
    VehicleSpec v;
    v.model = e.String("model");
    if (v.model.empty()) e.Fail("model", "must not be empty; logs name the vehicle by it");
    v.blueprint = e.String("blueprint");
    // The blueprint follows from the category, so an entry placed in the wrong list is refused
    // here instead of being built on another base.
    const char* expected = category == 0 ? "pickup" : category == 1 ? "truck" : "tractor";
    if (v.blueprint != expected)
        e.Fail("blueprint", "'" + v.blueprint + "': the " + CategoryListName(category) + " are built on '" +
                                expected + "'");
    v.bodySize = ReadSize(e, "bodySize");
    v.mass = ReadPositive(e, "mass", 40000.0f);
    v.color = ReadColor(e, "color");
    v.price = e.Int("price");
    if (v.price <= 0) e.Fail("price", "must be above 0");
    v.brakeValue = ReadRating(e, "brakeValue");
    v.speedValue = ReadPositive(e, "speedValue", 250.0f);
    v.drivingValue = ReadRating(e, "drivingValue");
    v.loadValue = ReadPositive(e, "loadValue", 60.0f);
    v.dontAllowedLoads = e.Ints("dontAllowedLoads");
    // Collects the refused cargo while checking for duplicates; the refrigeration rule further
    // down reads the same set, so this loop has to run first. With 8 cargo categories, 0 to 7 are
    // accepted and 8 is refused.
    std::set<int> seen;
    for (int load : v.dontAllowedLoads) {
        if (load < 0 || load >= cargoCategoryCount)
            e.Fail("dontAllowedLoads", "names cargo category " + std::to_string(load) +
                                           ", but the cargo catalogue has " +
                                           std::to_string(cargoCategoryCount) + " (0.." +
                                           std::to_string(cargoCategoryCount - 1) + ")");
        if (!seen.insert(load).second)
            e.Fail("dontAllowedLoads", "names cargo category " + std::to_string(load) + " twice");
    }
    v.missionMoneyBonus = e.Int("missionMoneyBonus");
    if (v.missionMoneyBonus < 0) e.Fail("missionMoneyBonus", "must not be negative");
    v.partsPrices = e.OptionalInts("partsPrices");
    // A price's position is its part number, and an empty entry is a part the vehicle does not
    // fit. Prices of 500, none, 800 fit parts 0 and 2; a list shorter than the part types leaves
    // the remaining parts unfitted.
    if (static_cast<int>(v.partsPrices.size()) > partTypeCount)
        e.Fail("partsPrices", "has " + std::to_string(v.partsPrices.size()) + " prices, but there are only " +
                                  std::to_string(partTypeCount) + " part types");
    for (size_t p = 0; p < v.partsPrices.size(); ++p)
        if (v.partsPrices[p] && *v.partsPrices[p] <= 0)
            e.Fail("partsPrices[" + std::to_string(p) + "]", "a fitted part's price must be above 0");
    // Without a refrigeration unit to buy, the vehicle could be sent out with frozen or fresh food.
    const bool coolable = !v.partsPrices.empty() && v.partsPrices[kRefrigerationPart].has_value();
    if (!coolable) {
        for (int cool : kRefrigeratedCargo)
            if (!seen.count(cool))
                e.Fail("dontAllowedLoads", "must list refrigerated cargo " + std::to_string(cool) +
                                               ": the vehicle offers no refrigeration unit");
    }
    CatalogueEntry cargo = e.Object("cargo");
    v.cargoSize = ReadSize(cargo, "size");
    v.cargoColor = ReadColor(cargo, "color");
    // The trailer is tied to the category both ways: a big truck must have one, and a pickup or
    // truck must not.
    if (e.Has("trailer")) {
        if (category != 2) e.Fail("trailer", "only the big trucks pull a trailer");
        v.trailer = ReadTrailer(e.Object("trailer"));
    } else if (category == 2) {
        e.Fail("trailer", "is missing: a big truck pulls a trailer");
    }
    return v;
}

}  // namespace

const char* CategoryListName(int category) {
    if (category < 0 || category >= kVehicleCategoryCount) return "?";
    return kListNames[static_cast<size_t>(category)];
}

// Returns null for a category or index out of range. The pointer leads into the catalogue's own
// list, so it holds only while the catalogue lives and that list is unchanged.
const VehicleSpec* VehicleCatalogue::Find(int category, int index) const {
    if (category < 0 || category >= kVehicleCategoryCount) return nullptr;
    const auto& list = categories[static_cast<size_t>(category)];
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

VehicleCatalogue LoadVehicleCatalogue(const CatalogueFile& file, int cargoCategoryCount) {
    VehicleCatalogue c;
    for (const CatalogueEntry& e : file.Array("partTypes")) {
        PartType p;
        p.name = e.Texts("name");
        p.icon = e.String("icon");
        c.partTypes.push_back(std::move(p));
    }
    if (c.partTypes.empty() || c.partTypes.size() > static_cast<size_t>(kMaxPartTypes))
        file.root().Fail("partTypes", "must hold 1 to " + std::to_string(kMaxPartTypes) +
                                          " part types (part 0 is the refrigeration unit)");
    const int parts = static_cast<int>(c.partTypes.size());
    // A vehicle's place in its list becomes its index, and saved ownership is keyed by that index.
    // Inserting a vehicle at place 1 would move the old 1 to 2 and leave its saved keys to the
    // newcomer; adding at the end keeps existing saves matched.
    for (int cat = 0; cat < kVehicleCategoryCount; ++cat) {
        const std::string list = CategoryListName(cat);
        std::vector<CatalogueEntry> entries = file.Array(list);
        if (entries.empty() || entries.size() > static_cast<size_t>(kMaxCatalogueVehicles))
            file.root().Fail(list, "must hold 1 to " + std::to_string(kMaxCatalogueVehicles) +
                                       " vehicles (saved keys join the index as one digit)");
        for (const CatalogueEntry& e : entries)
            c.categories[static_cast<size_t>(cat)].push_back(ReadVehicle(e, cat, parts, cargoCategoryCount));
    }
    return c;
}

}  // namespace game
