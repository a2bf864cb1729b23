#include "game/company/work_rows.h"

#include <algorithm>
#include <array>

#include "engine/core/debug.h"
#include "game/company/company_infos_manager.h"
#include "game/company/load_type_manager.h"
#include "game/company/map_type_manager.h"

namespace game {
using namespace engine;

namespace {
constexpr int kMaxRows = 10000;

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
}  // namespace

int RowCount(const SaveKey& countKey) {
    return std::clamp(SaveStore::GetInt(countKey), 0, kMaxRows);
}

void ReportMissingRows(const SaveKey& countKey, size_t rowsFound) {
    int stored = SaveStore::GetInt(countKey);
    if (stored == static_cast<int>(rowsFound)) return;
    const std::string name(countKey.name);
    Debug::LogOnce("DepoManager:count:" + name + ":" + std::to_string(stored), LogLevel::Error,
                   "depot: '" + name + "' holds " + std::to_string(stored) + " but " +
                       std::to_string(rowsFound) + " rows are stored; the rest do not exist");
}

void DeleteWorkRows(const WorkRowKeys& rows) {
    // The count is read again before every row, as the rows are deleted.
    for (int i = 0; i < RowCount(rows.count); ++i) {
        for (const SaveKeyFamily* f : Cells(rows)) SaveStore::DeleteKey((*f)(i));
    }
}

void WriteWorkRow(const WorkRowKeys& rows, int i, const WorkItem& w) {
    WriteCell(w, rows.specialName, i, w.specialWorkCode);
    WriteCell(w, rows.mapName, i, w.MapKey());
    WriteCell(w, rows.companyName, i, w.companyName);
    WriteCell(w, rows.time, i, w.timeMinute);
    WriteCell(w, rows.profit, i, w.profitValue);
    WriteCell(w, rows.loadType, i, w.LoadTypeValue());
    WriteCell(w, rows.childLoadType, i, w.childLoadTypeValue);
}

WorkItemRef ReadWorkRow(const WorkRowKeys& rows, int i) {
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
        Debug::LogOnce("WorkRows:row:" + rows.specialName(i) + ":" + w->specialWorkCode, LogLevel::Warning,
                       "depot: saved job '" + w->specialWorkCode +
                           "' names a map or cargo the catalogue lacks, or has cells that cannot be read; "
                           "kept as it is");
    }
    return w;
}

}  // namespace game
