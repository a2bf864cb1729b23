/*
 * Keeps the list of running worker jobs in step with the save store and settles those that are
 * due. A send appends a row and marks its vehicle; the pay pass frees vehicles, pays the wallet,
 * drops finished jobs and rewrites the rows. List position is row index, so the list must be
 * restored before a send or a pass uses it, and Start, GoWorkerWork and CheckWorkersWork each see
 * to that. A pass that finds no started wallet is put off, and Update tries it again.
 */
#include "game/company/worker_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/debug.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/company/save_keys.h"
#include "game/company/work_rows.h"
#include "game/core/money_manager.h"
#include "game/core/scene_singleton.h"
#include "game/core/sound_manager.h"
#include "game/core/time_controller.h"

namespace game {
using namespace engine;

namespace {
// The vehicle pairs a "CarWorkerUsed" key can name: one digit each, three categories.
bool VehiclePairValid(int type, int id) {
    // Checked before a key is built from the pair, both on sending and on return: 2/9 passes, 3/0
    // and 1/10 do not.
    return type >= 0 && type <= 2 && id >= 0 && id <= 9;
}

// The reason is part of the LogOnce key, so one kind of refusal does not use up the key of
// another.
void Refuse(const std::string& why) {
    Debug::LogOnce("WorkerManager:refused:" + why, LogLevel::Warning, "workers: no worker sent: " + why);
}
}  // namespace

int WorkerManager::DaysLeft(int comeDay, int day) {
    // The subtraction needs 64 bits because a damaged save can hold any int: comeDay 2147483647 on
    // day 0 gives 2147483649, which is then clamped to 2147483647 instead of overflowing.
    const int64_t left = int64_t{comeDay} - day + 2;
    return static_cast<int>(
        std::clamp<int64_t>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void WorkerManager::Awake() {
    // A manager that does not get the instance slot adds no listener, so the clock starts no pay
    // pass on it.
    if (!TakeInstance(instance, this)) return;
    TimeController::dayCounted.AddListener(this, [this] { CheckWorkersWork(); });
}

void WorkerManager::Start() {
    if (!restored_) Restore();
    CheckWorkersWork();
}

void WorkerManager::Restore() {
    restored_ = true;
    // A negative stored count is taken as no workers hired.
    workerCount = std::max(0, SaveStore::GetInt(keys::kWorkerCount));
    workerWorks.clear();
    const WorkRowKeys& rows = keys::kWorkerWorkRows;
    for (int i = 0; i < RowCount(rows.count); ++i) {
        WorkItemRef job = ReadWorkRow(rows, i);
        // A row that yields no job is skipped, so later jobs move up in the list and the next
        // SaveWorks stores them at lower indices.
        if (!job) continue;
        WorkerWork w;
        w.usedVehicleType = ReadCell<int>(*job, keys::kWorkerWorkVehicleType, i);
        w.usedVehicleID = ReadCell<int>(*job, keys::kWorkerWorkVehicleID, i);
        w.comeDay = ReadCell<int>(*job, keys::kWorkerWorkComeDay, i);
        // Moved last: the ReadCell calls above still need the job through this reference.
        w.itemWork = std::move(job);
        workerWorks.push_back(std::move(w));
    }
    ReportMissingRows(rows.count, workerWorks.size());
    usedWorkerCount = static_cast<int>(workerWorks.size());
}

void WorkerManager::Update() {
    // The postponed pass goes first, so the counts below already leave out the jobs it settles.
    if (payPending_) CheckWorkersWork();
    usedWorkerCount = static_cast<int>(workerWorks.size());
    // More running jobs than hired workers can come out of a save; 2 hired with 3 out shows 0
    // free, not -1.
    usableWorkers = std::max(0, workerCount - usedWorkerCount);
    if (Text* t = workerCountText.get())
        t->SetText(std::to_string(workerCount) + "/" + std::to_string(maxWorkerCount));
    if (Button* b = buyWorkerButton.get()) b->SetInteractable(workerCount < maxWorkerCount);
}

void WorkerManager::BuyWorker() {
    if (workerCount >= maxWorkerCount) return;  // the button is off; a stray call changes nothing
    MoneyManager* wallet = MoneyManager::instance.get();
    if (wallet == nullptr) {
        Debug::LogOnce("WorkerManager:wallet:hire", LogLevel::Error,
                       "workers: the scene has no wallet; nobody can be hired");
        return;
    }
    // The last step that can refuse. The limit and the wallet are checked before it, so a
    // successful purchase is always followed by the hire.
    if (!wallet->TryPurchase(workerCost)) return;  // too little money: nothing, as at every shop
    if (SoundManager* s = SoundManager::instance.get()) s->PlaySound(kSoundPurchase);
    ++workerCount;
    SaveStore::SetInt(keys::kWorkerCount, workerCount);
}

bool WorkerManager::GoWorkerWork(const WorkItemRef& getWork, int vehicleType, int vehicleID) {
    if (!restored_) Restore();
    // Counts from the list, not from usableWorkers, which BuyWorker leaves unchanged until the
    // next Update.
    if (workerCount - static_cast<int>(workerWorks.size()) <= 0) {
        Refuse("every hired worker is out");
        return false;
    }
    if (!getWork || !getWork->IsComplete()) {
        Refuse("the job is missing or names a map or cargo the catalogue lacks");
        return false;
    }
    if (!VehiclePairValid(vehicleType, vehicleID)) {
        Refuse("vehicle " + std::to_string(vehicleType) + "/" + std::to_string(vehicleID) +
               " is no vehicle of the fleet");
        return false;
    }
    const std::string away = keys::CarWorkerUsed(vehicleType, vehicleID);
    if (SaveStore::GetInt(away) == 1) {
        Refuse("vehicle " + away + " is already away with a worker");
        return false;
    }
    // The new job goes behind the running ones: with two out, i is 2, the job takes row 2 and the
    // stored count becomes 3.
    const int i = static_cast<int>(workerWorks.size());
    const int day = SaveStore::GetInt(keys::kGetDayValue);
    WriteWorkRow(keys::kWorkerWorkRows, i, *getWork);
    WriteCell(*getWork, keys::kWorkerWorkVehicleType, i, vehicleType);
    WriteCell(*getWork, keys::kWorkerWorkVehicleID, i, vehicleID);
    workerWorks.push_back({day, vehicleType, vehicleID, getWork});
    usedWorkerCount = i + 1;
    SaveStore::SetInt(keys::kWorkerWorkRows.count, usedWorkerCount);
    SaveStore::SetInt(away, 1);
    WriteCell(*getWork, keys::kWorkerWorkComeDay, i, day);
    usableWorkers = std::max(0, workerCount - usedWorkerCount);
    return true;
}

void WorkerManager::CheckWorkersWork() {
    // The clock may count a day before this manager's first frame: the rows come first, or the pass
    // would store an empty list over every running job.
    if (!restored_) Restore();
    MoneyManager* wallet = MoneyManager::instance.get();
    if (wallet == nullptr || !wallet->started()) {
        if (wallet == nullptr)
            Debug::LogOnce("WorkerManager:wallet:pay", LogLevel::Warning,
                           "workers: no wallet in this scene yet; the workers' pay waits for one");
        // Nothing is paid or removed on this path. The retry reads the day afresh, so jobs that
        // fall due while waiting are settled too.
        payPending_ = true;
        return;
    }
    payPending_ = false;
    const int day = SaveStore::GetInt(keys::kGetDayValue);
    for (WorkerWork& w : workerWorks) {
        // A damaged row dated after today would hold its worker and vehicle for good: it counts from
        // today instead.
        if (w.comeDay > day) {
            Debug::LogOnce("WorkerManager:future:" + std::to_string(w.comeDay), LogLevel::Warning,
                           "workers: a running job is dated day " + std::to_string(w.comeDay) +
                               ", after today (" + std::to_string(day) + "); it counts from today");
            w.comeDay = day;
            w.itemWork->unreadCells.erase(std::string(keys::kWorkerWorkComeDay.prefix));
        }
    }
    // One test with one fixed day serves both the payment loop and the removal, so the jobs paid
    // are exactly the jobs erased. A job sent on day 10 gives 0 on day 12 and stays; on day 13 it
    // gives -1 and is settled.
    auto done = [day](const WorkerWork& w) { return DaysLeft(w.comeDay, day) < 0; };
    for (const WorkerWork& w : workerWorks) {
        if (!done(w)) continue;
        if (VehiclePairValid(w.usedVehicleType, w.usedVehicleID)) {
            SaveStore::SetInt(keys::CarWorkerUsed(w.usedVehicleType, w.usedVehicleID), 0);
        } else {
            Debug::LogOnce("WorkerManager:pair:" + std::to_string(w.usedVehicleType) + ":" +
                               std::to_string(w.usedVehicleID),
                           LogLevel::Warning,
                           "workers: a returning job names vehicle " + std::to_string(w.usedVehicleType) +
                               "/" + std::to_string(w.usedVehicleID) +
                               ", which no vehicle is; paid, no vehicle freed");
        }
        // A negative profit pays nothing and takes nothing from the wallet.
        wallet->AddMoney(std::max(0, w.itemWork->profitValue));
    }
    // Stable: the jobs left keep their order, and so their rows.
    std::erase_if(workerWorks, done);
    usedWorkerCount = static_cast<int>(workerWorks.size());
    SaveWorks();
}

// Rows move up when a job ends: if the middle one of three is done, the job in row 2 is written to
// row 1 and the count becomes 2. Old row 2 is not cleared; it just lies beyond the count.
void WorkerManager::SaveWorks() {
    for (size_t n = 0; n < workerWorks.size(); ++n) {
        const WorkerWork& w = workerWorks[n];
        const int i = static_cast<int>(n);
        WriteWorkRow(keys::kWorkerWorkRows, i, *w.itemWork);
        WriteCell(*w.itemWork, keys::kWorkerWorkVehicleType, i, w.usedVehicleType);
        WriteCell(*w.itemWork, keys::kWorkerWorkVehicleID, i, w.usedVehicleID);
        WriteCell(*w.itemWork, keys::kWorkerWorkComeDay, i, w.comeDay);
    }
    SaveStore::SetInt(keys::kWorkerWorkRows.count, static_cast<int>(workerWorks.size()));
}

}  // namespace game
