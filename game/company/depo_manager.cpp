#include "game/company/depo_manager.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/save/save_database.h"
#include "game/company/company_infos_manager.h"
#include "game/company/load_type_manager.h"
#include "game/company/map_type_manager.h"
#include "game/company/save_keys.h"
#include "game/core/game_days.h"
#include "game/core/scene_singleton.h"
#include "game/core/time_controller.h"

namespace game {
using namespace engine;

namespace {
// A stored row count, bounded: a damaged save holding a count of millions must not stall the game in a
// loop over rows that were never written (the depot never holds more than a few dozen jobs).
constexpr int kMaxRows = 10000;
int RowCount(const SaveKey& countKey) {
    return std::clamp(SaveStore::GetInt(countKey), 0, kMaxRows);
}

std::array<const SaveKeyFamily*, 7> Cells(const WorkRowKeys& rows) {
    return {&rows.specialName, &rows.mapName,  &rows.companyName,  &rows.time,
            &rows.profit,      &rows.loadType, &rows.childLoadType};
}

// A row none of whose seven cells is stored was never written (the count is damaged): it is no job.
bool RowStored(const WorkRowKeys& rows, int i) {
    for (const SaveKeyFamily* f : Cells(rows))
        if (SaveStore::KindOf((*f)(i))) return true;
    return false;
}

// One line when the stored count names rows that are not there, for each damaged value.
void ReportMissingRows(const SaveKey& countKey, size_t rowsFound) {
    int stored = SaveStore::GetInt(countKey);
    if (stored == static_cast<int>(rowsFound)) return;
    const std::string name(countKey.name);
    Debug::LogOnce("DepoManager:count:" + name + ":" + std::to_string(stored), LogLevel::Error,
                   "depot: '" + name + "' holds " + std::to_string(stored) + " but " +
                       std::to_string(rowsFound) + " rows are stored; the rest do not exist");
}

// Reads cell i of `family` when it holds the family's kind. Otherwise the cell goes into the job's
// unread cells as the file holds it (absent included), under the family's name, and the field keeps
// its empty value.
template <typename T>
T ReadCell(WorkItem& w, const SaveKeyFamily& family, int i) {
    const std::string key = family(i);
    std::optional<SaveKind> kind = SaveStore::KindOf(key);
    if (kind == family.kind) {
        if constexpr (std::is_same_v<T, int>) {
            return SaveStore::GetInt(key);
        } else {
            return SaveStore::GetString(key);
        }
    }
    SavedCell& cell = w.unreadCells[std::string(family.prefix)];
    if (kind == SaveKind::Int) {
        cell = SaveStore::GetInt(key);
    } else if (kind == SaveKind::Float) {
        cell = SaveStore::GetFloat(key);
    } else if (kind == SaveKind::String) {
        cell = SaveStore::GetString(key);
    }
    return T{};
}

// Writes cell i of `family`: what the job holds, or the cell as it was read when the game could not
// read it (an absent cell stays absent).
template <typename T>
void WriteCell(const WorkItem& w, const SaveKeyFamily& family, int i, const T& value) {
    const std::string key = family(i);
    auto it = w.unreadCells.find(std::string(family.prefix));
    if (it == w.unreadCells.end()) {
        if constexpr (std::is_same_v<T, int>) {
            SaveStore::SetInt(key, value);
        } else {
            SaveStore::SetString(key, value);
        }
        return;
    }
    const SavedCell& cell = it->second;
    if (const int* n = std::get_if<int>(&cell)) {
        SaveStore::SetInt(key, *n);
    } else if (const float* f = std::get_if<float>(&cell)) {
        SaveStore::SetFloat(key, *f);
    } else if (const std::string* s = std::get_if<std::string>(&cell)) {
        SaveStore::SetString(key, *s);
    } else {
        SaveStore::DeleteKey(key);  // a stale key from an old, longer list must not fill it
    }
}

void DeleteRows(const WorkRowKeys& rows) {
    // The count is read again before every row, as the rows are deleted.
    for (int i = 0; i < RowCount(rows.count); ++i) {
        for (const SaveKeyFamily* f : Cells(rows)) SaveStore::DeleteKey((*f)(i));
    }
}

void WriteRow(const WorkRowKeys& rows, int i, const WorkItem& w) {
    WriteCell(w, rows.specialName, i, w.specialWorkCode);
    WriteCell(w, rows.mapName, i, w.MapKey());
    WriteCell(w, rows.companyName, i, w.companyName);
    WriteCell(w, rows.time, i, w.timeMinute);
    WriteCell(w, rows.profit, i, w.profitValue);
    WriteCell(w, rows.loadType, i, w.LoadTypeValue());
    WriteCell(w, rows.childLoadType, i, w.childLoadTypeValue);
}
}  // namespace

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
    if (!RowStored(rows, i)) return nullptr;
    auto w = std::make_shared<WorkItem>();
    w->specialWorkCode = ReadCell<std::string>(*w, rows.specialName, i);
    w->mapname = ReadCell<std::string>(*w, rows.mapName, i);
    w->companyName = ReadCell<std::string>(*w, rows.companyName, i);
    w->timeMinute = ReadCell<int>(*w, rows.time, i);
    w->profitValue = ReadCell<int>(*w, rows.profit, i);
    w->savedLoadType = ReadCell<int>(*w, rows.loadType, i);
    w->childLoadTypeValue = ReadCell<int>(*w, rows.childLoadType, i);

    // A scene without the catalogues (the hub, where a job's truck comes back) leaves the links empty
    // as a matter of course; only a catalogue that lacks what a row names, or a cell that cannot be
    // read, is worth a line.
    bool missing = !w->unreadCells.empty();
    if (const MapTypeManager* maps = MapTypeManager::instance.get()) {
        if (const MapType* m = maps->FindMap(w->mapname)) w->maps = *m;
        missing = missing || !w->maps;
    }
    if (const LoadTypeManager* cargo = LoadTypeManager::instance.get()) {
        if (const MainLoads* m = cargo->FindCategory(w->savedLoadType)) w->loadsType = *m;
        if (const LoadType* v = cargo->FindVariant(w->savedLoadType, w->childLoadTypeValue))
            w->childLoadType = *v;
        missing = missing || !w->loadsType || !w->childLoadType;
    }
    if (const CompanyInfosManager* companies = CompanyInfosManager::instance.get()) {
        if (auto logo = companies->FindLogo(w->companyName)) w->companyLogo = *logo;
    }
    if (missing) {
        Debug::LogOnce("DepoManager:row:" + rows.specialName(i) + ":" + w->specialWorkCode, LogLevel::Warning,
                       "depot: saved job '" + w->specialWorkCode +
                           "' names a map or cargo the catalogue lacks, or has cells that cannot be read; "
                           "kept as it is");
    }
    return w;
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
    DeleteRows(keys::kActiveWorkRows);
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
    DeleteRows(keys::kActiveWorkRows);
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
