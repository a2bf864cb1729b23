#pragma once
// The save's keys the depot and the company's managers own, named once as stored, with kind and
// meaning (the rules are in game/core/save_keys.h). Rows "+ n" run from 0 to their count - 1; rows at
// or above the stored count may stay in the file and are ignored.
#include "game/core/save_keys.h"

namespace game {

// The seven stored fields of one list of depot jobs (offered or accepted) and the list's row count.
struct WorkRowKeys {
    SaveKey count;
    SaveKeyFamily specialName;    // string: the job's id code
    SaveKeyFamily mapName;        // string: the destination's map key
    SaveKeyFamily companyName;    // string: the customer (also finds the logo)
    SaveKeyFamily time;           // int: time limit, minutes
    SaveKeyFamily profit;         // int: pay
    SaveKeyFamily loadType;       // int: main cargo value
    SaveKeyFamily childLoadType;  // int: cargo variant value
};

namespace keys {

// 1 once new jobs have been generated (written 1 at every generation).
inline constexpr SaveKey kCreatedWorks{"CreatedWorks", Int};
// "GetDayValue" at the last generation of new jobs.
inline constexpr SaveKey kGetDayNewWorks{"GetDayNewWorks", Int};

// The jobs on offer at the depot.
inline constexpr WorkRowKeys kNewWorkRows{
    {"NewWorksCount", Int},          {"NewWorkPieceSpecialName", String},
    {"NewWorkPieceMapName", String}, {"NewWorkPieceCompanyName", String},
    {"NewWorkPieceTime", Int},       {"NewWorkPieceProfit", Int},
    {"NewWorkPieceLoadType", Int},   {"NewWorkPieceChildLoadType", Int},
};
// The jobs the player accepted, in order of acceptance.
inline constexpr WorkRowKeys kActiveWorkRows{
    {"ActiveWorksCount", Int},          {"ActiveWorkPieceSpecialName", String},
    {"ActiveWorkPieceMapName", String}, {"ActiveWorkPieceCompanyName", String},
    {"ActiveWorkPieceTime", Int},       {"ActiveWorkPieceProfit", Int},
    {"ActiveWorkPieceLoadType", Int},   {"ActiveWorkPieceChildLoadType", Int},
};
// The game day accepted job n counts from.
inline constexpr SaveKeyFamily kActiveWorkPieceStartDay{"ActiveWorkPieceStartDay", Int};

// ---- the hired workers ----
// Workers hired (never fewer: nobody is dismissed).
inline constexpr SaveKey kWorkerCount{"WorkerCount", Int};
// The workers' running jobs, in the order they were sent; the count is "UsedWorkerCount".
inline constexpr WorkRowKeys kWorkerWorkRows{
    {"UsedWorkerCount", Int},          {"WorkerWorkSpecialName", String}, {"WorkerWorkMapName", String},
    {"WorkerWorkCompanyName", String}, {"WorkerWorkTime", Int},           {"WorkerWorkProfit", Int},
    {"WorkerWorkLoadType", Int},       {"WorkerWorkChildLoadType", Int},
};
// The vehicle running job n went out with: its category (0 pickup, 1 truck, 2 big truck) and its
// index in the category's catalogue list.
inline constexpr SaveKeyFamily kWorkerWorkVehicleType{"WorkerWorkVehicleType", Int};
inline constexpr SaveKeyFamily kWorkerWorkVehicleID{"WorkerWorkVehicleID", Int};
// "GetDayValue" on the day running job n was sent; it is paid when the counter reaches it + 3.
inline constexpr SaveKeyFamily kWorkerWorkComeDay{"WorkerWorkComeDay", Int};

// ---- the job being driven (written by the job start; the destination map and the hub's return read
// them) ----
// The customer company, shown at the delivery.
inline constexpr SaveKey kActiveCompanyName{"ActiveCompanyName", String};
// The job's id code, kActiveSpecialName, is shared with the hub's return and lives in
// game/core/save_keys.h.
// The cargo variant's value; nothing reads it.
inline constexpr SaveKey kActiveLoadChild{"ActiveLoadChild", Int};
// The main cargo value: picks the destination map's finish.
inline constexpr SaveKey kActiveLoadMain{"ActiveLoadMain", Int};
// The pay, whole money units.
inline constexpr SaveKey kActiveProfit{"ActiveProfit", Int};
// The time limit, minutes.
inline constexpr SaveKey kActiveTime{"ActiveTime", Int};

// ---- the company base and its bills ----
// The base's fence level, 0..2 (absent: 0, the starting fence).
inline constexpr SaveKey kBaseFenceLevel{"BaseFenceLevel", Int};
// 1 once the amounts of the bills now due have been drawn; 0 again after they are paid.
inline constexpr SaveKey kInvoiceCreated{"InvoiceCreated", Int};
// The drawn amount of bill type n (kept after a payment, overwritten by the next draw).
inline constexpr SaveKeyFamily kInvoiceValue{"InvoiceValue", Int};

inline constexpr SaveKey kBaseKeys[] = {kBaseFenceLevel, kInvoiceCreated};
inline constexpr SaveKeyFamily kBaseKeyFamilies[] = {kInvoiceValue};

// ---- the office: parking capacity and the private car ----
// Opened parking zones, 1..9 (absent: written 1 at the parking's first frame).
inline constexpr SaveKey kParkZoneCount{"ParkZoneCount", Int};
// The private car's local position on its bay, metres (absent: 0, the bay's anchor). "BuyedCar9"
// (kBuyedCar(9)) says whether it is owned.
inline constexpr SaveKey kPlayerCarTransformX{"PlayerCarTransformX", Float};
inline constexpr SaveKey kPlayerCarTransformY{"PlayerCarTransformY", Float};
inline constexpr SaveKey kPlayerCarTransformZ{"PlayerCarTransformZ", Float};

inline constexpr SaveKey kOfficeKeys[] = {kParkZoneCount, kPlayerCarTransformX, kPlayerCarTransformY,
                                          kPlayerCarTransformZ};

inline constexpr SaveKey kCompanyKeys[] = {
    kCreatedWorks,      kGetDayNewWorks, kNewWorkRows.count,    kActiveWorkRows.count,
    kActiveCompanyName, kActiveLoadMain, kActiveProfit,         kActiveTime,
    kActiveLoadChild,   kWorkerCount,    kWorkerWorkRows.count,
};
inline constexpr SaveKeyFamily kCompanyKeyFamilies[] = {
    kNewWorkRows.specialName,   kNewWorkRows.mapName,
    kNewWorkRows.companyName,   kNewWorkRows.time,
    kNewWorkRows.profit,        kNewWorkRows.loadType,
    kNewWorkRows.childLoadType, kActiveWorkRows.specialName,
    kActiveWorkRows.mapName,    kActiveWorkRows.companyName,
    kActiveWorkRows.time,       kActiveWorkRows.profit,
    kActiveWorkRows.loadType,   kActiveWorkRows.childLoadType,
    kActiveWorkPieceStartDay,   kWorkerWorkRows.specialName,
    kWorkerWorkRows.mapName,    kWorkerWorkRows.companyName,
    kWorkerWorkRows.time,       kWorkerWorkRows.profit,
    kWorkerWorkRows.loadType,   kWorkerWorkRows.childLoadType,
    kWorkerWorkVehicleType,     kWorkerWorkVehicleID,
    kWorkerWorkComeDay,
};

}  // namespace keys
}  // namespace game
