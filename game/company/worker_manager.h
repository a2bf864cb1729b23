#pragma once
// WorkerManager: the hired workers of the business zone. The office's Hire button hires them
// (BuyWorker); the depot's job start sends one out with an accepted job and an owned vehicle
// (GoWorkerWork), which marks the vehicle away ("CarWorkerUsed"); three game days later the pay-day
// pass (CheckWorkersWork) adds the job's pay to the wallet and frees the worker and the vehicle. The
// pass runs on the scene's first frame and on every day the game clock counts
// (TimeController::dayCounted). The running jobs are kept in the save as rows "WorkerWork<Field>" + i
// (game/company/save_keys.h), read and written by the depot's row reader (work_rows.h).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/company/work_item.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// One running worker job.
struct WorkerWork {
    int comeDay = 0;          // "GetDayValue" on the day it was sent
    int usedVehicleType = 0;  // 0 pickup, 1 truck, 2 big truck
    int usedVehicleID = 0;    // index in the category's catalogue list
    WorkItemRef itemWork;     // shared with the depot that handed it over
};

class WorkerManager : public engine::Behaviour {
public:
    // After the wallet, the clock and the catalogues have read the save (a pay-out before the wallet's
    // own read would be lost), before the zone arrival parks the fleet.
    static constexpr int executionOrder = 10;
    static inline engine::Ref<WorkerManager> instance;

    int usedWorkerCount = 0;
    int workerCount = 0;
    int maxWorkerCount = 0;
    int usableWorkers = 0;  // workers free to send, never below 0
    std::vector<WorkerWork> workerWorks;
    engine::Ref<engine::Button> buyWorkerButton;
    engine::Ref<engine::Text> workerCountText;
    int workerCost = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Hires one worker when there is room below the limit and the money covers the price.
    void BuyWorker();
    // Sends a free worker with `getWork` in vehicle (vehicleType, vehicleID). Refuses, with a log line
    // and nothing written, when no worker is free, the vehicle is already away, the job is missing or
    // lacks a catalogue link, or the vehicle pair is outside categories 0-2 and indices 0-9. True when
    // it sent.
    bool GoWorkerWork(const WorkItemRef& getWork, int vehicleType, int vehicleID);
    // The pay-day pass: pays and removes every job whose third day has come, in list order.
    void CheckWorkersWork();
    // Rewrites every row from the list and the count.
    void SaveWorks();

    // Days until job `comeDay` comes back, as the depot's row shows it (2 on the day it was sent, 0 on
    // the last day; negative once due), computed in 64 bits and held in the int range.
    static int DaysLeft(int comeDay, int day);

private:
    void Restore();
    bool restored_ = false;
    bool payPending_ = false;  // a pass found no wallet ready; it runs again once there is one
};

}  // namespace game
