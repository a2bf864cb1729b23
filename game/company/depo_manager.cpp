#include "game/company/depo_manager.h"

#include "engine/core/debug.h"
#include "engine/core/random.h"
#include "engine/save/save_database.h"
#include "game/company/company_infos_manager.h"
#include "game/company/load_type_manager.h"
#include "game/company/map_type_manager.h"
#include "game/company/save_keys.h"
#include "game/core/scene_singleton.h"
#include "game/core/time_controller.h"

namespace game {
using namespace engine;

namespace {
// A stored row count, bounded: a damaged save holding a count of millions must not stall the game in a
// loop over rows that were never written (the depot never holds more than a few dozen jobs).
constexpr int kMaxRows = 10000;
int RowCount(const SaveKey& countKey) {
    int n = SaveStore::GetInt(countKey);
    if (n > kMaxRows) {
        const std::string name(countKey.name);
        Debug::LogOnce("DepoManager:count:" + name, LogLevel::Error,
                       "depot: '" + name + "' holds " + std::to_string(n) + "; reading the first " +
                           std::to_string(kMaxRows) + " rows");
        return kMaxRows;
    }
    return n;
}

void DeleteRows(const WorkRowKeys& rows) {
    // The count is read again before every row, as the rows are deleted.
    for (int i = 0; i < RowCount(rows.count); ++i) {
        for (const SaveKeyFamily* f : {&rows.specialName, &rows.mapName, &rows.companyName, &rows.time,
                                       &rows.profit, &rows.loadType, &rows.childLoadType})
            SaveStore::DeleteKey((*f)(i));
    }
}

void WriteRow(const WorkRowKeys& rows, int i, const WorkItem& w) {
    SaveStore::SetString(rows.specialName(i), w.specialWorkCode);
    SaveStore::SetString(rows.mapName(i), w.MapKey());
    SaveStore::SetString(rows.companyName(i), w.companyName);
    SaveStore::SetInt(rows.time(i), w.timeMinute);
    SaveStore::SetInt(rows.profit(i), w.profitValue);
    SaveStore::SetInt(rows.loadType(i), w.LoadTypeValue());
    SaveStore::SetInt(rows.childLoadType(i), w.childLoadTypeValue);
}
}  // namespace

void DepoManager::Awake() {
    TakeInstance(instance, this);
}

void DepoManager::OpenNewWorkPanel() {
    int day = SaveStore::GetInt(keys::kGetDayValue);
    int last = SaveStore::GetInt(keys::kGetDayNewWorks);
    int created = SaveStore::GetInt(keys::kCreatedWorks);
    if (!createdNewWorks) {
        if (fillTiles) fillTiles();
        if (created == 0 || day - last >= 1) {
            CreateNewWorks();
        } else {
            LoadNewWorks();
        }
        createdNewWorks = true;
    } else if (day - last >= 1 && created == 1) {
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
    auto w = std::make_shared<WorkItem>();
    w->specialWorkCode = SaveStore::GetString(rows.specialName(i));
    w->mapname = SaveStore::GetString(rows.mapName(i));
    w->companyName = SaveStore::GetString(rows.companyName(i));
    w->timeMinute = SaveStore::GetInt(rows.time(i));
    w->profitValue = SaveStore::GetInt(rows.profit(i));
    w->savedLoadType = SaveStore::GetInt(rows.loadType(i));
    w->childLoadTypeValue = SaveStore::GetInt(rows.childLoadType(i));

    if (const MapTypeManager* maps = MapTypeManager::instance.get()) {
        if (const MapType* m = maps->FindMap(w->mapname)) w->maps = *m;
    }
    if (const LoadTypeManager* cargo = LoadTypeManager::instance.get()) {
        if (const MainLoads* m = cargo->FindCategory(w->savedLoadType)) w->loadsType = *m;
        if (const LoadType* v = cargo->FindVariant(w->savedLoadType, w->childLoadTypeValue))
            w->childLoadType = *v;
    }
    if (const CompanyInfosManager* companies = CompanyInfosManager::instance.get()) {
        if (auto logo = companies->FindLogo(w->companyName)) w->companyLogo = *logo;
    }
    if (!w->IsComplete()) {
        Debug::LogOnce("DepoManager:row:" + rows.specialName(i) + ":" + w->specialWorkCode, LogLevel::Warning,
                       "depot: saved job '" + w->specialWorkCode +
                           "' names a map or cargo the catalogue lacks; kept as it is");
    }
    return w;
}

void DepoManager::LoadNewWorks() {
    newWorks.clear();
    for (int i = 0; i < RowCount(keys::kNewWorkRows.count); ++i)
        newWorks.push_back(LoadRow(keys::kNewWorkRows, i));
    SpawnWorksPrefabs(0);
}

void DepoManager::SaveNewWorks(const std::vector<WorkItemRef>& getData) {
    for (size_t i = 0; i < getData.size(); ++i)
        WriteRow(keys::kNewWorkRows, static_cast<int>(i), *getData[i]);
    SaveStore::SetInt(keys::kNewWorkRows.count, static_cast<int>(newWorks.size()));
}

void DepoManager::DeleteNewWorksItem(const std::vector<WorkItemRef>&) {
    DeleteRows(keys::kNewWorkRows);
    SaveNewWorks(newWorks);
}

void DepoManager::SaveActiveWorks(const std::vector<WorkItemRef>& getData) {
    for (size_t i = 0; i < getData.size(); ++i) {
        WorkItem& w = *getData[i];
        int row = static_cast<int>(i);
        WriteRow(keys::kActiveWorkRows, row, w);
        if (w.startDay == 0) {
            // A job accepted from 19:00 on counts from the next day.
            int hour = 0;
            if (TimeController* clock = TimeController::instance.get()) {
                hour = clock->currentTime.hour();
            } else {
                Debug::LogOnce("DepoManager:clock", LogLevel::Warning,
                               "depot: no game clock in this scene; accepted jobs count from today");
            }
            w.startDay = SaveStore::GetInt(keys::kGetDayValue) + (hour > 18 ? 1 : 0);
        }
        SaveStore::SetInt(keys::kActiveWorkPieceStartDay(row), w.startDay);
    }
    SaveStore::SetInt(keys::kActiveWorkRows.count, static_cast<int>(activeWorks.size()));
}

void DepoManager::DeleteActiveWorkItem(const std::vector<WorkItemRef>&) {
    DeleteRows(keys::kActiveWorkRows);
    SaveActiveWorks(activeWorks);
}

void DepoManager::DeleteActiveWorkItemSingle(const std::vector<WorkItemRef>&,
                                             const std::string& specialCode) {
    DeleteRows(keys::kActiveWorkRows);
    if (!specialCode.empty()) {
        for (auto it = activeWorks.begin(); it != activeWorks.end(); ++it) {
            if ((*it)->specialWorkCode == specialCode) {
                activeWorks.erase(it);
                break;
            }
        }
    }
    SaveActiveWorks(activeWorks);
}

void DepoManager::LoadActiveWorks() {
    activeWorks.clear();
    for (int i = 0; i < RowCount(keys::kActiveWorkRows.count); ++i) {
        WorkItemRef w = LoadRow(keys::kActiveWorkRows, i);
        w->startDay = SaveStore::GetInt(keys::kActiveWorkPieceStartDay(i));
        activeWorks.push_back(std::move(w));
    }
    SpawnWorksPrefabs(1);
}

void DepoManager::SpawnWorksPrefabs(int list) {
    if (spawnWorksPrefabs) spawnWorksPrefabs(list);
}

}  // namespace game
