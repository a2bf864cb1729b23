#pragma once
// The save's keys that game/core reads or writes, and those several subsystems share, each named once
// as it stands in the file, with the kind of value it holds and what it means. The save is a contract:
// a key's name and kind never change, so old saves keep loading. Code passes these names to SaveStore
// (a SaveKey converts to its name) and never spells a key itself; a family of keys built from a
// prefix and a number is one SaveKeyFamily, called with the number ("BaseBuilding" + 3 is
// keys::kBaseBuilding(3)).
//
// Every key and family here is also listed in kCoreKeys / kCoreKeyFamilies, which the save-key test
// writes through the store and reads back with its kind. A subsystem above the core keeps its own keys
// in its own save_keys.h; a key two subsystems share lives here, where both can reach it.
#include <string>
#include <string_view>

#include "engine/save/save_database.h"

namespace game {

struct SaveKey {
    std::string_view name;
    engine::SaveKind kind;
    constexpr operator std::string_view() const { return name; }
};

// Keys "<prefix><n>", n in decimal with no separator.
struct SaveKeyFamily {
    std::string_view prefix;
    engine::SaveKind kind;
    std::string operator()(int n) const { return std::string(prefix) + std::to_string(n); }
};

namespace keys {

using enum engine::SaveKind;

// ---- start-up and scene flow ----
// Build index the next loading scene (8 or 15) loads.
inline constexpr SaveKey kLoadedLevel{"LoadedLevel", Int};
// Build index the loading scene toward a job's destination (16) loads.
inline constexpr SaveKey kMissionMapGoScene{"MissionMapGoScene", Int};
// Presence marker (1): the first vehicle has been granted.
inline constexpr SaveKey kGarage{"Garage", Int};
// 1 when showroom vehicle n is owned (n = the vehicle id; 9 is the private car).
inline constexpr SaveKeyFamily kBuyedCar{"BuyedCar", Int};
// Arrival state of a walking zone after a scene change; 0 at every launch.
inline constexpr SaveKey kZoneState{"ZoneState", Int};
// Presence marker (1): a company exists, so the main menu offers to continue.
inline constexpr SaveKey kSavedGame{"SavedGame", Int};

// ---- settings ----
// Language: 0 Turkish, 1 English, 2 Arabic, 3 Hindi.
inline constexpr SaveKey kLanguage{"Language", Int};
// Graphics level 0..2 (created as 1).
inline constexpr SaveKey kQualityLevelSettings{"QualityLevelSettings", Int};
// Steering: 0 two buttons, 1 steering wheel.
inline constexpr SaveKey kControlId{"ControlID", Int};
// Look sensitivity of the walking player (created as 0.2).
inline constexpr SaveKey kSensivity{"Sensivity", Float};
// The visual-graphics toggle, 1 on / 0 off.
inline constexpr SaveKey kVisualGraphicsToggle{"VisualGraphicsToggle", Int};

// ---- wallet ----
// The company's money, whole units (100 on a fresh save).
inline constexpr SaveKey kMoney{"Money", Int};

// ---- game clock and weather ----
// Hours of the saved time of day, with minutes and seconds as the fraction.
inline constexpr SaveKey kSavedHour{"SavedHour", Float};
inline constexpr SaveKey kSavedMinute{"SavedMinute", Int};
inline constexpr SaveKey kSavedSecond{"SavedSecond", Int};
inline constexpr SaveKey kSavedDay{"SavedDay", Int};
inline constexpr SaveKey kSavedMonth{"SavedMonth", Int};
inline constexpr SaveKey kSavedYear{"SavedYear", Int};
// The sky's day-to-night blend, 0..1.
inline constexpr SaveKey kSkyboxBlendSave{"SkyboxBlendSave", Float};
// The game-day counter (1 on the first run, +1 for every day counted).
inline constexpr SaveKey kGetDayValue{"GetDayValue", Int};
// The game day the next invoice falls due (15 on the first run).
inline constexpr SaveKey kGetInvoiceDay{"GetInvoiceDay", Int};
// The weather and time preset a mission picked, 0..3; other values keep the scene's own.
inline constexpr SaveKey kWeatherTimeRandom{"WeatherTimeRandom", Int};

// ---- the job vehicle (written by the job start; the drive scenes and the fleet read them) ----
// The job vehicle's category: 0 pickup, 1 truck, 2 big truck with a trailer.
inline constexpr SaveKey kMissionTruckState{"MissionTruckState", Int};
// The job vehicle's index in its category's list of the vehicle catalogue.
inline constexpr SaveKey kMissionEquipTruck{"MissionEquipTruck", Int};
// The job's destination name in the language current at the job start (the highway's exit sign).
inline constexpr SaveKey kActiveMapName{"ActiveMapName", String};
// The id code of the depot job being driven; the hub removes it from the accepted jobs when its truck
// comes back paid.
inline constexpr SaveKey kActiveSpecialName{"ActiveSpecialName", String};
// Seconds left on the depot job being driven (float): the job start writes the limit, every scene
// of the run that shows the countdown writes it each frame, the rewarded continue writes 600.
inline constexpr SaveKey kMissionTimeManagerGetTime{"MissionTimeManagerGetTime", Float};
// The catalogue index of the vehicle last driven into the own-vehicle garage (written by catalogue
// vehicles and hub cars, read by the zone arrival); absent reads 0.
inline constexpr SaveKey kInGarageCar{"InGarageCar", Int};
// 1 while vehicle (category, index) is out on a hired worker's job: "CarWorkerUsed" + category + index,
// each one digit (written by the workers' manager, read by the vehicle's information).
inline constexpr SaveKeyFamily kCarWorkerUsed{"CarWorkerUsed", Int};
inline std::string CarWorkerUsed(int category, int index) {
    return std::string(kCarWorkerUsed.prefix) + std::to_string(category) + std::to_string(index);
}

// ---- the new game: the company and its boss ----
// The company's name; a non-empty one means the company step is done.
inline constexpr SaveKey kCompanyName{"CompanyName", String};
// The company colour's red, green, blue and alpha, 0..1 (absent reads 0).
inline constexpr SaveKey kRCompanyColor{"RCompanyColor", Float};
inline constexpr SaveKey kGCompanyColor{"GCompanyColor", Float};
inline constexpr SaveKey kBCompanyColor{"BCompanyColor", Float};
inline constexpr SaveKey kACompanyColor{"ACompanyColor", Float};
// 1 once the boss character has been created: the set-up is closed for good.
inline constexpr SaveKey kCharacterCustomization{"CharacterCustomization", Int};
// 1 for the male model set, 0 for the female one.
inline constexpr SaveKey kMale{"Male", Int};
// The chosen model's index within its set.
inline constexpr SaveKey kEquipCharacterDesign{"EquipCharacterDesign", Int};
// The boss's clothing option per category; stored for later, read by nothing yet.
inline constexpr SaveKey kCharacterHair{"CharacterHair", Int};
inline constexpr SaveKey kCharacterTop{"CharacterTop", Int};
inline constexpr SaveKey kCharacterBottom{"CharacterBottom", Int};
inline constexpr SaveKey kCharacterShoes{"CharacterShoes", Int};
// The boss's name.
inline constexpr SaveKey kCompanyOwnerName{"CompanyOwnerName", String};

// ---- hub ----
// 1 when hub building n is bought; it unlocks cargo category n and the maps that accept it.
inline constexpr SaveKeyFamily kBaseBuilding{"BaseBuilding", Int};

inline constexpr SaveKey kCoreKeys[] = {
    kLoadedLevel,
    kMissionMapGoScene,
    kGarage,
    kZoneState,
    kSavedGame,
    kLanguage,
    kQualityLevelSettings,
    kControlId,
    kSensivity,
    kVisualGraphicsToggle,
    kMoney,
    kSavedHour,
    kSavedMinute,
    kSavedSecond,
    kSavedDay,
    kSavedMonth,
    kSavedYear,
    kSkyboxBlendSave,
    kGetDayValue,
    kGetInvoiceDay,
    kWeatherTimeRandom,
    kMissionTruckState,
    kMissionEquipTruck,
    kActiveMapName,
    kActiveSpecialName,
    kMissionTimeManagerGetTime,
    kInGarageCar,
    kCompanyName,
    kRCompanyColor,
    kGCompanyColor,
    kBCompanyColor,
    kACompanyColor,
    kCharacterCustomization,
    kMale,
    kEquipCharacterDesign,
    kCharacterHair,
    kCharacterTop,
    kCharacterBottom,
    kCharacterShoes,
    kCompanyOwnerName,
};
inline constexpr SaveKeyFamily kCoreKeyFamilies[] = {kBuyedCar, kBaseBuilding, kCarWorkerUsed};

}  // namespace keys
}  // namespace game
