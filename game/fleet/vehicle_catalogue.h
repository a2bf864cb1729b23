#pragma once
// The company fleet's catalogue as data: the optional part types and, per vehicle category, the
// vehicles the dealer sells, read from data/vehicles.json at start. A vehicle is known everywhere by
// its category (0 pickup, 1 truck, 2 big truck with a trailer) and its index in that category's list.
//
// Limits that the saved keys impose: at most 10 vehicles per category and 10 part types, because
// "VehiclePartSave" + category + index + part and the garage's colour keys join their numbers
// without a separator, so a two-digit index or part would collide with another key.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/core/catalogue_file.h"

namespace game {

inline constexpr int kVehicleCategoryCount = 3;  // 0 pickups, 1 vehicles (trucks), 2 bigTrucks
inline constexpr int kMaxCatalogueVehicles = 10;
inline constexpr int kMaxPartTypes = 10;
// The refrigeration unit: the depot requires it for the refrigerated cargo categories.
inline constexpr int kRefrigerationPart = 0;
inline constexpr std::array<int, 2> kRefrigeratedCargo{4, 6};

struct PartType {
    LocalizedText name;
    std::string icon;  // sprite name
};

// The trailer a big truck pulls, and the suspension its tractor switches to with and without it.
struct TrailerSpec {
    engine::Vector3 bodySize{2.5f, 2.5f, 11.0f};  // metres
    float mass = 6000.0f;                         // kg
    engine::Color color = engine::Color::white();
    float springAttached = 100000.0f;  // N/m
    float springDetached = 100000.0f;
    float damperAttached = 10000.0f;  // N·s/m
    float damperDetached = 10000.0f;
};

struct VehicleSpec {
    std::string model;               // an id for logs and tests; players see the category and number
    std::string blueprint;           // "pickup", "truck" (rigid) or "tractor" (pulls a trailer)
    engine::Vector3 bodySize{1.0f};  // the load bed or box behind the cab, metres
    float mass = 1500.0f;            // kg, empty
    engine::Color color = engine::Color::white();
    int price = 0;
    float brakeValue = 0.0f;    // rating 0..100
    float speedValue = 0.0f;    // top speed, km/h
    float drivingValue = 0.0f;  // rating 0..100
    float loadValue = 0.0f;     // payload, tonnes
    std::vector<int> dontAllowedLoads;
    int missionMoneyBonus = 0;
    // Entry p: the price of part p, or none when part p is not fitted to this vehicle.
    std::vector<std::optional<int>> partsPrices;
    engine::Vector3 cargoSize{1.0f};  // the cargo object's box, metres
    engine::Color cargoColor = engine::Color::white();
    std::optional<TrailerSpec> trailer;  // exactly the big trucks have one
};

struct VehicleCatalogue {
    std::vector<PartType> partTypes;
    std::array<std::vector<VehicleSpec>, kVehicleCategoryCount> categories;  // by category number

    // The entry, or null for a category or index outside the catalogue.
    const VehicleSpec* Find(int category, int index) const;
};

// Throws CatalogueError naming the file, entry and field of the first problem. `cargoCategoryCount`
// bounds the cargo values a vehicle may refuse.
VehicleCatalogue LoadVehicleCatalogue(const CatalogueFile& file, int cargoCategoryCount);

// The list names in the file and in VehiclePrefabs, by category.
const char* CategoryListName(int category);

}  // namespace game
