#include "game/company/depo_manager.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/save/save_database.h"
#include "game/company/company_infos_manager.h"
#include "game/company/load_type_manager.h"
#include "game/company/map_type_manager.h"
#include "game/company/save_keys.h"
#include "game/company/work_rows.h"
#include "game/core/game_days.h"
#include "game/core/scene_singleton.h"
#include "game/core/time_controller.h"

namespace game {
using namespace engine;

void DepoManager::Awake() {
    TakeInstance(instance, this);
}

void DepoManager::OpenDepoCanvas() {
    if (engine::GameObject* board = depoGameObject.get()) board->SetActive(true);
}

void DepoManager::CloseDepoCanvas() {
    // The walking player comes back first, so its HUD is there the frame the board goes.
    depoClosedEvent.Invoke();
    if (engine::GameObject* board = depoGameObject.get()) board->SetActive(false);
}

void DepoManager::OpenNewWorkPanel() {
    int day = SaveStore::GetInt(keys::kGetDayValue);
    int last = SaveStore::GetInt(keys::kGetDayNewWorks);
    int created = SaveStore::GetInt(keys::kCreatedWorks);
    if (!createdNewWorks) {
        if (fillTiles) fillTiles();
        if (created == 0 || DaysFrom(last, day) >= 1) {
            CreateNewWorks();
        } else {
            LoadNewWorks();
        }
        createdNewWorks = true;
    } else if (DaysFrom(last, day) >= 1 && created == 1) {
        CreateNewWorks();
    } else {
        LoadNewWorks();
    }
    if (showNewWorksPage) showNewWorksPage();
}

WorkItemRef DepoManager::DrawWork() {
    LoadTypeManager* cargo = LoadTypeManager::instance.get();
    MapTypeManager* maps = MapTypeManager::instance.get();
    if (cargo == nullptr || maps == nullptr) {
        Debug::LogOnce("DepoManager:catalogues", LogLevel::Error,
                       "DepoManager: the scene has no cargo or map catalogue; no jobs can be drawn");
        return nullptr;
    }
    auto w = std::make_shared<WorkItem>();
    // The draws keep this order: id parts, pay, time, category, variant, map, customer.
    int a = Random::Range(0, 999999), b = Random::Range(0, 999999), c = Random::Range(0, 999999);
    w->specialWorkCode =
        "WorkItem" + std::to_string(a) + "SpecialCode" + std::to_string(b) + "NetData" + std::to_string(c);
    w->profitValue = Random::Range(250, 500);
    w->timeMinute = Random::Range(12, 25);

    if (cargo->availableLoadTypes.empty()) return nullptr;  // no base building owned yet
    const MainLoads& category = cargo->availableLoadTypes[static_cast<size_t>(
        Random::Range(0, static_cast<int>(cargo->availableLoadTypes.size())))];
    if (category.childTypes.empty()) return nullptr;
    int v = Random::Range(0, static_cast<int>(category.childTypes.size()));
    w->loadsType = category;
    w->savedLoadType = category.loadType;
    w->childLoadTypeValue = v;
    w->childLoadType = category.childTypes[static_cast<size_t>(v)];

    // Every map of the catalogue, once per accepted entry equal to the category: a map that lists the
    // cargo twice is twice as likely.
    std::vector<const MapType*> candidates;
    for (const MapType& m : maps->mapTypes)
        for (int accepted : m.availableLoads)
            if (accepted == category.loadType) candidates.push_back(&m);
    if (candidates.empty()) return nullptr;
    w->maps = *candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];

    if (CompanyInfosManager* companies = CompanyInfosManager::instance.get()) {
        if (auto customer = companies->PickCustomer(category.loadType)) {
            w->companyName = customer->companyName;
            w->companyLogo = customer->companyLogo;
        }
    }
    return w;
}

void DepoManager::CreateNewWorks() {
    int n = Random::Range(2, 4);
    int made = 0;
    for (int i = 0; i < n; ++i) {
        if (WorkItemRef w = DrawWork()) {
            newWorks.push_back(std::move(w));
            ++made;
        }
    }
    if (made > 0) {
        SaveStore::SetInt(keys::kCreatedWorks, 1);
        SaveStore::SetInt(keys::kGetDayNewWorks, SaveStore::GetInt(keys::kGetDayValue));
        DeleteNewWorksItem(newWorks);
    } else {
        // Nothing could be drawn (no building yet): leave the day unstamped so jobs come the same day
        // once a building is bought.
        Debug::LogOnce("DepoManager:nojobs", LogLevel::Info,
                       "depot: no cargo can be offered yet; no new jobs today");
    }
    SpawnWorksPrefabs(0);
}

WorkItemRef DepoManager::LoadRow(const WorkRowKeys& rows, int i) const {
    return ReadWorkRow(rows, i);
}

void DepoManager::LoadNewWorks() {
    newWorks.clear();
    for (int i = 0; i < RowCount(keys::kNewWorkRows.count); ++i)
        if (WorkItemRef w = LoadRow(keys::kNewWorkRows, i)) newWorks.push_back(std::move(w));
    ReportMissingRows(keys::kNewWorkRows.count, newWorks.size());
    SpawnWorksPrefabs(0);
}

void DepoManager::SaveNewWorks(const std::vector<WorkItemRef>& getData) {
    for (size_t i = 0; i < getData.size(); ++i)
        WriteWorkRow(keys::kNewWorkRows, static_cast<int>(i), *getData[i]);
    SaveStore::SetInt(keys::kNewWorkRows.count, static_cast<int>(newWorks.size()));
}

void DepoManager::DeleteNewWorksItem(const std::vector<WorkItemRef>&) {
    DeleteWorkRows(keys::kNewWorkRows);
    SaveNewWorks(newWorks);
}

void DepoManager::SaveActiveWorks(const std::vector<WorkItemRef>& getData) {
    for (size_t i = 0; i < getData.size(); ++i) {
        WorkItem& w = *getData[i];
        int row = static_cast<int>(i);
        WriteWorkRow(keys::kActiveWorkRows, row, w);
        // A start day that could not be read is kept as it was, not stamped anew.
        if (w.startDay == 0 && !w.unreadCells.contains(std::string(keys::kActiveWorkPieceStartDay.prefix))) {
            // A job accepted from 19:00 on counts from the next day.
            int hour = 0;
            if (TimeController* clock = TimeController::instance.get()) {
                hour = clock->currentTime.hour();
            } else {
                Debug::LogOnce("DepoManager:clock", LogLevel::Warning,
                               "depot: no game clock in this scene; accepted jobs count from today");
            }
            w.startDay = AddDays(SaveStore::GetInt(keys::kGetDayValue), hour > 18 ? 1 : 0);
        }
        WriteCell(w, keys::kActiveWorkPieceStartDay, row, w.startDay);
    }
    SaveStore::SetInt(keys::kActiveWorkRows.count, static_cast<int>(activeWorks.size()));
}

void DepoManager::DeleteActiveWorkItem(const std::vector<WorkItemRef>&) {
    DeleteWorkRows(keys::kActiveWorkRows);
    SaveActiveWorks(activeWorks);
}

void DepoManager::DeleteActiveWorkItemSingle(const std::vector<WorkItemRef>&,
                                             const std::string& specialCode) {
    // A scene that never loaded the accepted list (the hub, where the job's truck comes back) holds it
    // empty, and saving that would wipe every accepted row: the stored rows come first.
    if (!activeWorksLoaded_) ReadActiveWorks();
    auto it = std::find_if(activeWorks.begin(), activeWorks.end(), [&specialCode](const WorkItemRef& w) {
        return !specialCode.empty() && w->specialWorkCode == specialCode;
    });
    if (it == activeWorks.end()) return;  // an id nobody has changes nothing
    DeleteWorkRows(keys::kActiveWorkRows);
    activeWorks.erase(it);
    SaveActiveWorks(activeWorks);
}

void DepoManager::ReadActiveWorks() {
    activeWorks.clear();
    for (int i = 0; i < RowCount(keys::kActiveWorkRows.count); ++i) {
        WorkItemRef w = LoadRow(keys::kActiveWorkRows, i);
        if (!w) continue;
        w->startDay = ReadCell<int>(*w, keys::kActiveWorkPieceStartDay, i);
        activeWorks.push_back(std::move(w));
    }
    ReportMissingRows(keys::kActiveWorkRows.count, activeWorks.size());
    activeWorksLoaded_ = true;
}

void DepoManager::LoadActiveWorks() {
    ReadActiveWorks();
    SpawnWorksPrefabs(1);
}

void DepoManager::SpawnWorksPrefabs(int list) {
    if (spawnWorksPrefabs) spawnWorksPrefabs(list);
}

}  // namespace game
